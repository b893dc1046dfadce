#pragma once
// Internals shared by the sources of the JSON model (not for use outside framework/json).

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace Framework {

namespace Detail {
// A long text: the header is followed by `size` bytes and a terminating zero.
struct JStringHeap : JHeap {
  std::size_t size = 0;
  char* Data() noexcept { return reinterpret_cast<char*>(this + 1); }
  std::string_view View() noexcept { return {Data(), size}; }
};
}  // namespace Detail

struct JTokenAccess {
  using Kind = JToken::Kind;
  static Kind KindOf(const JToken& token) noexcept { return token.rep_.v.kind; }
  static Detail::JObjectRep* Object(const JToken& token) noexcept { return token.ObjectRep(); }
  static Detail::JArrayRep* Array(const JToken& token) noexcept { return token.ArrayRep(); }
  // Both take over one reference.
  static JObject AdoptObject(Detail::JObjectRep* rep) noexcept { return JObject(rep); }
  static JArray AdoptArray(Detail::JArrayRep* rep) noexcept { return JArray(rep); }

  static Detail::JStringHeap* NewStringHeap(std::string_view text);
  // Position of the member, or -1.
  static int FindMember(const Detail::JObjectRep& rep, std::string_view name) noexcept;
  // Adds or replaces in place and names a collection value. `value` must not be none.
  static void SetMember(Detail::JObjectRep& rep, std::string_view name, JToken&& value);
  static void RebuildIndex(Detail::JObjectRep& rep);
  // Records `name` on a collection stored under it.
  static void SetCollectionName(const JToken& value, std::string_view name);
};

}  // namespace Framework

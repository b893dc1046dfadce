#pragma once
// Internals shared by the sources of the JSON model (not for use outside framework/json).

#include <cstddef>
#include <cstring>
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
// The nodes of one parsed text share a few large blocks instead of one allocation each. The
// arena lives while any of its nodes does: `refs` counts them (plus the parse while it runs).
struct JArena {
  int refs = 1;
  struct Block {
    Block* next;
    std::size_t size;
  };
  Block* blocks = nullptr;
  char* cursor = nullptr;
  char* limit = nullptr;

  // 8-byte aligned room for `bytes`; the caller counts the node with Retain().
  void* Allocate(std::size_t bytes);
  void Retain() noexcept { __atomic_add_fetch(&refs, 1, __ATOMIC_RELAXED); }
  static void Release(JArena* arena) noexcept;
};

// Whether two member names are equal. Names of one size mostly differ in their first letter:
// that test spares most compares.
inline bool SameName(std::string_view a, std::string_view b) noexcept {
  return a.size() == b.size() && (a.empty() || a[0] == b[0]) &&
         std::memcmp(a.data(), b.data(), a.size()) == 0;
}

void* AllocateNode(std::size_t bytes, JArena* arena);
void FreeNode(JHeap* node) noexcept;  // after its destructor ran

}  // namespace Detail


struct JTokenAccess {
  using Kind = JToken::Kind;
  // Objects up to this many members are searched linearly; larger ones get a hash index.
  static constexpr std::size_t kLinearMembers = 8;
  static Kind KindOf(const JToken& token) noexcept { return token.rep_.v.kind; }
  static Detail::JObjectRep* Object(const JToken& token) noexcept { return token.ObjectRep(); }
  static Detail::JArrayRep* Array(const JToken& token) noexcept { return token.ArrayRep(); }
  // Both take over one reference.
  static JObject AdoptObject(Detail::JObjectRep* rep) noexcept { return JObject(rep); }
  static JArray AdoptArray(Detail::JArrayRep* rep) noexcept { return JArray(rep); }

  static Detail::JStringHeap* NewStringHeap(std::string_view text, Detail::JArena* arena = nullptr);
  // A text node (inline when short), its heap part in `arena`.
  static JToken MakeText(std::string_view text, Detail::JArena* arena);
  // Position of the member, or -1.
  static int FindMember(const Detail::JObjectRep& rep, std::string_view name) noexcept;
  // Adds or replaces in place and names a collection value (that name's text in `arena` when
  // given). `value` must not be none.
  static void SetMember(Detail::JObjectRep& rep, std::string_view name, JToken&& value,
                        Detail::JArena* arena = nullptr);
  // Sizes the member index for `count` members up front (no-op for small objects).
  static void ReserveIndex(Detail::JObjectRep& rep, std::size_t count);
  static void RebuildIndex(Detail::JObjectRep& rep);
  // Records `name` on a collection stored under it.
  static void SetCollectionName(const JToken& value, std::string_view name,
                                Detail::JArena* arena = nullptr);
};

}  // namespace Framework

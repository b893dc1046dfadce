// JToken: storage, kind tests, the three reader strengths, member access, copy and equality.
//
// Index
//   1. Exceptions and kind names
//   2. Storage: texts and reference counts
//   3. Readers (As / Get / Opt)
//   4. Members and elements, Get(path)
//   5. Copy, equality, hash

#include "framework/json/JToken.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>

#include "engine/core/NumberCast.h"
#include "framework/json/JNumber.h"
#include "framework/json/JTokenDetail.h"

namespace Framework {

// ---- 1. Exceptions and kind names -------------------------------------------------------------

const char* JTypeName(JType type) {
  // JType has int as its fixed underlying type, so a cast number can match none of the cases; such
  // a value falls past the switch to "Unknown".
  switch (type) {
    case JType::None: return "None";
    case JType::Null: return "Null";
    case JType::Bool: return "Bool";
    case JType::Number: return "Number";
    case JType::String: return "String";
    case JType::Object: return "Object";
    case JType::Array: return "Array";
  }
  return "Unknown";
}

JInvalidTypeException JInvalidTypeException::Operation(std::string_view operation, JType type,
                                                       std::string_view name) {
  // Calling AsInt() on a boolean token gives: Try to do AsInt() on Bool token! (name=""). The name
  // stays empty for plain values because Name() has one to give for None tokens, objects and
  // arrays alone.
  std::string message = "Try to do ";
  message.append(operation).append("() on ").append(JTypeName(type)).append(" token! (name=\"");
  message.append(name).append("\")");
  return JInvalidTypeException(message);
}

JInvalidTypeException JInvalidTypeException::Cast(std::string_view from, std::string_view to) {
  std::string message = "Can not cast from ";
  message.append(from).append(" to ").append(to).append("!");
  return JInvalidTypeException(message);
}

JIndexOutOfRangeException::JIndexOutOfRangeException(long long index, int count,
                                                     std::string_view name)
    : JException("Index " + std::to_string(index) + " out of array range! (count=" +
                 std::to_string(count) + ",name=\"" + std::string(name) + "\")") {}

// ---- 2. Storage ---------------------------------------------------------------------------------

Detail::JStringHeap* JTokenAccess::NewStringHeap(std::string_view text, Detail::JArena* arena) {
  // Header, characters and the closing zero share one block, so the size is the struct plus the
  // text plus one byte. Both callers come here only with text longer than kShortTextMax; shorter
  // text lives inside the token itself.
  void* memory = Detail::AllocateNode(sizeof(Detail::JStringHeap) + text.size() + 1, arena);
  auto* heap = new (memory) Detail::JStringHeap();
  heap->arena = arena;
  heap->size = text.size();
  std::memcpy(heap->Data(), text.data(), text.size());
  heap->Data()[text.size()] = '\0';
  return heap;
}

JToken JTokenAccess::MakeText(std::string_view text, Detail::JArena* arena) {
  // At exactly kShortTextMax characters the text still fits in the token, and the arena is then
  // not used. SetText draws the line at the same length.
  if (text.size() <= JToken::kShortTextMax) return JToken(text);
  return JToken(JToken::Kind::LongString, NewStringHeap(text, arena));
}

JToken::JToken(const char* text) : rep_{} {
  if (text == nullptr) {
    // A null pointer becomes a Null token, while "" becomes a String token of length 0; the two do
    // not compare equal.
    rep_.v.kind = Kind::Null;
  } else {
    SetText(Kind::ShortString, text);
  }
}

JToken JToken::None(std::string_view name) {
  JToken token;
  // The token remembers the name that was looked up, so an error raised later on the missing value
  // can say which member it was.
  token.SetText(Kind::None, name);
  return token;
}

void JToken::SetText(Kind shortKind, std::string_view text) {
  // This overwrites the storage without releasing what was there, so call it only on a token that
  // holds no heap node, as the constructor and None() do.
  if (text.size() <= kShortTextMax) {
    rep_.s.kind = shortKind;
    rep_.s.len = static_cast<uint8_t>(text.size());
    // An empty view may carry a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!text.empty()) std::memcpy(rep_.s.text, text.data(), text.size());
  } else {
    // The caller passes just the short kind: None maps to NoneLongName and anything else to
    // LongString. TextOf(), Equals() and HashCode() treat both members of a pair alike.
    rep_.v.kind = shortKind == Kind::None ? Kind::NoneLongName : Kind::LongString;
    rep_.v.payload.heap = JTokenAccess::NewStringHeap(text);
  }
}

std::string_view JToken::TextOf() const noexcept {
  // For the short kinds the view points into this token, so it dies with the token or when the
  // token is overwritten. For the long kinds it points into the counted heap node. A None token
  // yields its lookup name here, which is why StringView() tests for a string first.
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::ShortString: return {rep_.s.text, rep_.s.len};
    case Kind::NoneLongName:
    case Kind::LongString: return static_cast<Detail::JStringHeap*>(rep_.v.payload.heap)->View();
    default: return {};
  }
}

void JToken::ReleaseHeap() noexcept {
  // Call this only when the kind is one that keeps a heap node, since the pointer is followed
  // before the kind is looked at. If two holders let go at once, both may load 2; both then
  // subtract, and the one that reaches 0 goes on to free the node. The acquire ordering makes the
  // other holders' earlier writes visible before the node is destroyed.
  Detail::JHeap* heap = rep_.v.payload.heap;
  // The last holder needs no atomic step: nobody else can reach the node to change the count.
  if (__atomic_load_n(&heap->refs, __ATOMIC_ACQUIRE) != 1 &&
      __atomic_sub_fetch(&heap->refs, 1, __ATOMIC_ACQ_REL) != 0) {
    return;
  }
  switch (rep_.v.kind) {
    case Kind::NoneLongName:
    case Kind::LongString: {
      auto* text = static_cast<Detail::JStringHeap*>(heap);
      // The node was built with placement new in raw memory, so its destructor is run by hand and
      // the memory is then given back separately.
      text->~JStringHeap();
      Detail::FreeNode(text);
      break;
    }
    case Kind::Object: Detail::DeleteRep(static_cast<Detail::JObjectRep*>(heap)); break;
    case Kind::Array: Detail::DeleteRep(static_cast<Detail::JArrayRep*>(heap)); break;
    default: break;
  }
}

std::string JToken::Name() const {
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::NoneLongName: return std::string(TextOf());
    case Kind::Object: return std::string(ObjectRep()->name.StringView());
    case Kind::Array: return std::string(ArrayRep()->name.StringView());
    // A string token's text is not a name, so strings end up here too and give an empty one.
    default: return {};
  }
}

void JToken::ThrowType(std::string_view operation) const {
  // This always throws, which is why the accessors below can end with a call to it and have no
  // return after it.
  throw JInvalidTypeException::Operation(operation, Type(), Name());
}

std::string_view JToken::StringView() const noexcept {
  return IsString() ? TextOf() : std::string_view();
}

// ---- 3. Readers
// -----------------------------------------------------------------------------------

namespace {

// A cast that truncates toward zero; NaN and values out of the target's range give none: a
// number the asked type cannot hold (2^32 for GetInt, 1e300 for GetLong) is no value of it,
// never its low bits or a limit. Saves are read through GameClient::SaveReader, which clamps
// and logs.
template <typename T, typename F>
std::optional<T> TruncateTo(F value) {
  // Widening a float to double is exact, so one checked cast from double serves both sources: 2.9
  // gives 2 and -2.9 gives -2.
  return Engine::CheckedCast<T>(static_cast<double>(value));
}

}  // namespace

std::optional<bool> JToken::GetBool() const noexcept {
  // Numbers are not taken as booleans: an Int of 1 gives nullopt.
  if (rep_.v.kind == Kind::Bool) return rep_.v.payload.b;
  return std::nullopt;
}

std::optional<int32_t> JToken::GetInt() const noexcept {
  switch (rep_.v.kind) {
    case Kind::Int: return rep_.v.payload.i;
    case Kind::Long:  // a number a 32-bit value cannot hold is none, never its low bits
      // Both limits are included: 2147483647 passes, 2147483648 gives nullopt. Text such as "12"
      // is refused by the default case below; OptInt() is the reader that parses it.
      if (rep_.v.payload.l < std::numeric_limits<int32_t>::min() ||
          rep_.v.payload.l > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return static_cast<int32_t>(rep_.v.payload.l);
    case Kind::Float: return TruncateTo<int32_t>(rep_.v.payload.f);
    case Kind::Double: return TruncateTo<int32_t>(rep_.v.payload.d);
    default: return std::nullopt;
  }
}

std::optional<int64_t> JToken::GetLong() const noexcept {
  switch (rep_.v.kind) {
    case Kind::Int: return rep_.v.payload.i;
    case Kind::Long: return rep_.v.payload.l;
    case Kind::Float: return TruncateTo<int64_t>(rep_.v.payload.f);
    case Kind::Double: return TruncateTo<int64_t>(rep_.v.payload.d);
    default: return std::nullopt;
  }
}

std::optional<float> JToken::GetFloat() const noexcept {
  switch (rep_.v.kind) {
    // Range is not the concern here but precision is: above 2^24 a float cannot hold every
    // integer, so 16777217 comes back as 16777216.
    case Kind::Int: return static_cast<float>(rep_.v.payload.i);
    case Kind::Long: return static_cast<float>(rep_.v.payload.l);
    case Kind::Float: return rep_.v.payload.f;
    case Kind::Double: return static_cast<float>(rep_.v.payload.d);
    default: return std::nullopt;
  }
}

std::optional<double> JToken::GetDouble() const noexcept {
  switch (rep_.v.kind) {
    case Kind::Int: return static_cast<double>(rep_.v.payload.i);
    case Kind::Long: return static_cast<double>(rep_.v.payload.l);
    // The widened value is the float's exact one, so a stored 0.1f reads as about
    // 0.100000001490116 and does not equal the double 0.1.
    case Kind::Float: return static_cast<double>(rep_.v.payload.f);
    case Kind::Double: return rep_.v.payload.d;
    default: return std::nullopt;
  }
}

std::optional<std::string> JToken::GetString() const {
  if (IsString()) return std::string(TextOf());
  return std::nullopt;
}

std::optional<JObject> JToken::GetObject() const noexcept {
  // The kind is tested first so that AsObject() does not throw inside this noexcept method. The
  // handle returned shares this token's node; it is no copy of the members.
  if (IsObject()) return AsObject();
  return std::nullopt;
}

std::optional<JArray> JToken::GetArray() const noexcept {
  if (IsArray()) return AsArray();
  return std::nullopt;
}

std::optional<JToken> JToken::GetCollection() const noexcept {
  if (IsCollection()) return *this;
  return std::nullopt;
}

bool JToken::AsBool() const {
  if (auto value = GetBool()) return *value;
  ThrowType("AsBool");
}
int32_t JToken::AsInt() const {
  // The As readers fail wherever the matching Get reader gives nothing, so a number too large for
  // 32 bits also raises JInvalidTypeException, with "Number" as the type in the message.
  if (auto value = GetInt()) return *value;
  ThrowType("AsInt");
}
int64_t JToken::AsLong() const {
  if (auto value = GetLong()) return *value;
  ThrowType("AsLong");
}
float JToken::AsFloat() const {
  if (auto value = GetFloat()) return *value;
  ThrowType("AsFloat");
}
double JToken::AsDouble() const {
  if (auto value = GetDouble()) return *value;
  ThrowType("AsDouble");
}
std::string JToken::AsString() const {
  if (IsString()) return std::string(TextOf());
  ThrowType("AsString");
}
JObject JToken::AsObject() const {
  if (!IsObject()) ThrowType("AsObject");
  // The handle built on the next line adopts a reference instead of adding one, so it must be
  // taken here. Without it, the handle's release would drop the count that this token still relies
  // on.
  Retain();
  return JObject(ObjectRep());
}
JArray JToken::AsArray() const {
  if (!IsArray()) ThrowType("AsArray");
  Retain();
  return JArray(ArrayRep());
}
JToken JToken::AsCollection() const {
  if (!IsCollection()) ThrowType("AsCollection");
  return *this;
}

bool JToken::OptBool(bool def) const noexcept {
  if (rep_.v.kind == Kind::Bool) return rep_.v.payload.b;
  // Text is accepted in any case and with white space around it, so " TRUE " gives true. A number
  // gives the default, even 0 or 1.
  if (IsString()) return JNumber::ParseBool(TextOf()).value_or(def);
  return def;
}

int32_t JToken::OptInt(int32_t def) const noexcept {
  // Text has to be handled first because GetInt() refuses strings. The two routes differ on
  // fractions: a Double of 2.9 gives 2, while the text "2.9" does not parse as an integer and
  // gives the default.
  if (IsString()) return JNumber::ParseInt(TextOf()).value_or(def);
  return GetInt().value_or(def);
}

int64_t JToken::OptLong(int64_t def) const noexcept {
  if (IsString()) return JNumber::ParseLong(TextOf()).value_or(def);
  return GetLong().value_or(def);
}

float JToken::OptFloat(float def) const noexcept {
  // Exponents are accepted, so "2.5e3" gives 2500; words such as "inf" and "nan" are rejected by
  // the parser and give the default.
  if (IsString()) return JNumber::ParseFloat(TextOf()).value_or(def);
  return GetFloat().value_or(def);
}

double JToken::OptDouble(double def) const noexcept {
  if (IsString()) return JNumber::ParseDouble(TextOf()).value_or(def);
  return GetDouble().value_or(def);
}

std::string JToken::OptString(std::string_view def) const {
  switch (rep_.v.kind) {
    case Kind::ShortString:
    case Kind::LongString: return std::string(TextOf());
    // The capitalised words differ from JSON's own true and false, but OptBool() ignores case and
    // reads them back. Null, None, objects and arrays give the default.
    case Kind::Bool: return rep_.v.payload.b ? "True" : "False";
    case Kind::Int:
    case Kind::Long:
    case Kind::Float:
    case Kind::Double: return ToString();
    default: return std::string(def);
  }
}

JObject JToken::OptObject(const JObject& def) const { return IsObject() ? AsObject() : def; }
// The fallback object belongs to the caller alone, so members set on it do not show up in this
// token. When the token is an object, the result shares its node and changes do show.
JObject JToken::OptObject() const { return IsObject() ? AsObject() : JObject(); }
JArray JToken::OptArray(const JArray& def) const { return IsArray() ? AsArray() : def; }
JArray JToken::OptArray() const { return IsArray() ? AsArray() : JArray(); }
JToken JToken::OptCollection(const JToken& def) const { return IsCollection() ? *this : def; }
JToken JToken::OptCollection() const { return IsCollection() ? *this : JToken(JArray()); }

// ---- 4. Members and elements ------------------------------------------------------------------

namespace {

// A whole decimal integer (the index form of a text); nullopt otherwise.
std::optional<int> ParseIndex(std::string_view text) {
  // Unlike the Opt readers this does not trim, so " 5" is no index, and neither is "5x" or a
  // number beyond int. "+5" and "007" are accepted. "-1" parses as well and is left to the range
  // check of the caller.
  int value = 0;
  if (text.empty()) return std::nullopt;
  const char* begin = text.data();
  if (*begin == '+') ++begin;
  auto result = std::from_chars(begin, text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

JToken JToken::operator[](std::string_view name) const {
  if (IsObject()) {
    const auto& rep = *ObjectRep();
    int position = JTokenAccess::FindMember(rep, name);
    // A missing member is no error at this step, but going on from it is: with no member "a",
    // token["a"]["b"] throws from the second lookup, and the message names "a" because the None
    // token carries it.
    return position >= 0 ? rep.members[position].Value : None(name);
  }
  if (IsArray()) {
    auto index = ParseIndex(name);
    // ThrowType() does not return, so the index holds a value below.
    if (!index) ThrowType("Get[string]");
    return (*this)[*index];
  }
  ThrowType("Get[string]");
}

JToken JToken::operator[](int index) const {
  if (IsArray()) {
    const auto& rep = *ArrayRep();
    // An empty array refuses even index 0, with count=0 in the message. At() is the variant that
    // does not throw.
    if (index < 0 || static_cast<std::size_t>(index) >= rep.items.size()) {
      throw JIndexOutOfRangeException(index, static_cast<int>(rep.items.size()),
                                      rep.name.StringView());
    }
    return rep.items[index];
  }
  // An object takes the number as a member name, so 3 looks up "3". The temporary string lives
  // until the lookup has finished, and the result keeps no view of it.
  if (IsObject()) return (*this)[std::string_view(std::to_string(index))];
  ThrowType("Get[int]");
}

JToken JToken::At(int index) const noexcept {
  // A wrong kind, a negative index and one past the end all give the same default token, so
  // callers cannot tell them apart. Objects are not searched by number here, unlike operator[].
  if (!IsArray()) return JToken();
  const auto& items = ArrayRep()->items;
  return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[index] : JToken();
}

JToken JToken::Get(std::string_view path) const {
  // When the start itself cannot be searched, the None token carries the whole path; further down
  // it carries just the part that failed.
  if (!IsCollection()) return None(path);
  JToken current = *this;
  std::size_t start = 0;
  while (true) {
    // On {"a":{"b":5}}, the path "a.b" finds the dot at 1, looks up "a", moves start to 2, finds
    // no further dot and returns the 5 under "b". Since each dot splits, a member whose name
    // contains one cannot be reached this way. An empty path or a trailing dot looks up the empty
    // name.
    std::size_t dot = path.find('.', start);
    std::string_view part =
        path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // A plain value in mid-path gives None instead of the exception operator[] would raise:
    // "a.b.c" with a equal to 1 gives None named "b". Arrays are stricter, as a part that is no
    // index or is out of range still throws.
    if (!current.IsCollection()) return None(part);
    // The lookup returns a token of its own before the assignment lets go of the parent, so the
    // child outlives it.
    current = current[part];
    if (dot == std::string_view::npos) return current;
    start = dot + 1;
  }
}

void JToken::Set(std::string_view name, JToken value) {
  if (IsObject()) {
    // A None token marks absence and is not stored as a member: setting one writes an explicit
    // Null, and the name remains in the object.
    JTokenAccess::SetMember(*ObjectRep(), name,
                            value.IsNone() ? JToken(nullptr) : std::move(value));
    return;
  }
  if (IsArray()) {
    auto index = ParseIndex(name);
    if (!index) ThrowType("Set[string]");
    Set(*index, std::move(value));
    return;
  }
  ThrowType("Set[string]");
}

void JToken::Set(int index, JToken value) {
  if (IsArray()) {
    // The temporary handle gives up one reference when it goes out of scope; this call pays for
    // it, so the count is unchanged after Set().
    Retain();
    JArray array(ArrayRep());  // adopts the reference taken above
    array.Set(index, std::move(value));
    return;
  }
  if (IsObject()) {
    Set(std::string_view(std::to_string(index)), std::move(value));
    return;
  }
  ThrowType("Set[int]");
}

int JToken::Count() const {
  if (IsObject()) return static_cast<int>(ObjectRep()->members.size());
  if (IsArray()) return static_cast<int>(ArrayRep()->items.size());
  // Text and None tokens have no count: they throw here instead of giving a length or 0.
  ThrowType("Count");
}

// ---- 5. Copy, equality, hash -------------------------------------------------------------------

JToken JToken::Copy() const {
  switch (rep_.v.kind) {
    case Kind::None:
    // The copy of a missing value drops the lookup name that the original carried.
    case Kind::NoneLongName: return JToken();
    case Kind::Object: return AsObject().Copy();
    case Kind::Array: return AsArray().Copy();
    default: return *this;  // values are immutable; texts are shared safely
  }
}

bool JToken::Equals(const JToken& other) const noexcept {
  // Kinds must match exactly for numbers, so an Int 1, a Long 1 and a Double 1.0 are all unequal.
  // None tokens are equal whatever their names, and texts are compared by content.
  Kind a = rep_.v.kind;
  Kind b = other.rep_.v.kind;
  switch (a) {
    case Kind::None:
    case Kind::NoneLongName: return b == Kind::None || b == Kind::NoneLongName;
    case Kind::ShortString:
    case Kind::LongString:
      return (b == Kind::ShortString || b == Kind::LongString) && TextOf() == other.TextOf();
    case Kind::Null: return b == Kind::Null;
    case Kind::Bool: return b == a && rep_.v.payload.b == other.rep_.v.payload.b;
    case Kind::Int: return b == a && rep_.v.payload.i == other.rep_.v.payload.i;
    case Kind::Long: return b == a && rep_.v.payload.l == other.rep_.v.payload.l;
    case Kind::Float: {
      float x = rep_.v.payload.f, y = other.rep_.v.payload.f;
      // NaN counts as equal to NaN here, unlike with plain ==, so a token holding it still equals
      // itself. The other payload is read before the kinds are compared, but its value matters
      // only when they match.
      return b == a && (x == y || (std::isnan(x) && std::isnan(y)));
    }
    case Kind::Double: {
      double x = rep_.v.payload.d, y = other.rep_.v.payload.d;
      return b == a && (x == y || (std::isnan(x) && std::isnan(y)));
    }
    case Kind::Object:
    // Collections compare by identity: two handles on one node are equal, two separately built
    // arrays with the same items are not.
    case Kind::Array: return b == a && rep_.v.payload.heap == other.rep_.v.payload.heap;
  }
  return false;
}

std::size_t JToken::HashCode() const noexcept {
  // Tokens that Equals() treats as the same must hash alike, so None ignores its name, texts hash
  // their content and collections hash the node address. Change both methods together. The reverse
  // need not hold: true and an Int of 1 both give 1, and Equals() tells them apart.
  switch (rep_.v.kind) {
    case Kind::None:
    case Kind::NoneLongName: return 0x4e6f6e65u;
    case Kind::Null: return 0x4e756c6cu;
    case Kind::Bool: return rep_.v.payload.b ? 1 : 0;
    // Going through uint32_t keeps a negative number from being sign-extended: -1 hashes to
    // 4294967295.
    case Kind::Int: return static_cast<std::size_t>(static_cast<uint32_t>(rep_.v.payload.i));
    case Kind::Long: return std::hash<int64_t>()(rep_.v.payload.l);
    case Kind::Float: return std::hash<float>()(rep_.v.payload.f);
    case Kind::Double: return std::hash<double>()(rep_.v.payload.d);
    case Kind::ShortString:
    case Kind::LongString: return std::hash<std::string_view>()(TextOf());
    case Kind::Object:
    case Kind::Array: return std::hash<const void*>()(rep_.v.payload.heap);
  }
  return 0;
}

}  // namespace Framework

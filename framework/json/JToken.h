#pragma once
// The JSON document model: JToken and its collections JObject and JArray.
//
// Index
//   1. JType and the node kinds
//   2. JToken: a 16-byte handle. Booleans, numbers, texts of up to 14 bytes and missing-member
//      markers live inside the handle; longer texts, objects and arrays live on the heap,
//      reference-counted.
//   3. JMember, JObject (members in insertion order), JArray
//   4. Inline definitions
//
// Sharing: copying a handle shares the collection it names (storing one object in two places
// stores one object), as does AsObject()/AsArray(). Copy() makes a deep copy. Handles may be
// passed between threads; one tree must not be changed by two threads at once.
//
// Node kinds (the class names of the model) and what holds them:
//   JNone   missing member; carries the looked-up name      JType::None
//   JNull   the literal null                                 JType::Null
//   JBool                                                     JType::Bool
//   JInt (int32), JLong (int64), JFloat, JDouble             JType::Number
//   JString (UTF-8 text)                                      JType::String
//   JObject, JArray                                           JType::Object / JType::Array
// Two numbers are equal only when they are of the same kind: JInt 1 != JLong 1.
//
// Readers come in three strengths: AsInt() throws JInvalidTypeException, GetInt() gives an
// empty optional, OptInt(def) gives def. Only the Opt readers parse texts ("12" -> 12).
//
//   JToken root = JToken::Parse(text);
//   int level = root.Get("ModPlayer.Level").OptInt(1);     // missing steps give JNone
//   JObject save;
//   save.Set("Level", 3).Set("Name", "Archer");
//   JArray list{1, 2, 3};
//   list.Add(save);

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/json/JException.h"

namespace Framework {

enum class JType : int {
  None = 0,
  Null = 1,
  Bool = 2,
  Number = 3,
  String = 4,
  Object = 5,
  Array = 6
};

// "None", "Null", "Bool", "Number", "String", "Object", "Array".
const char* JTypeName(JType type);

class JObject;
class JArray;
class JsonWriter;

namespace Detail {
struct JHeap;
struct JObjectRep;
struct JArrayRep;
}  // namespace Detail

class JToken {
 public:
  // ---- Construction -----------------------------------------------------------------------
  JToken() noexcept : rep_{} {}  // JNone without a name
  JToken(std::nullptr_t) noexcept : rep_{} { rep_.v.kind = Kind::Null; }
  JToken(bool value) noexcept : rep_{} {
    rep_.v.kind = Kind::Bool;
    rep_.v.payload.b = value;
  }
  // Integers: 32-bit signed and smaller give JInt; wider or unsigned 32-bit give JLong.
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
      JToken(T value)
  noexcept : rep_{} {
    if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
      SetInt(static_cast<int32_t>(value));
    } else {
      SetLong(static_cast<int64_t>(value));
    }
  }
  JToken(float value) noexcept : rep_{} {
    rep_.v.kind = Kind::Float;
    rep_.v.payload.f = value;
  }
  JToken(double value) noexcept : rep_{} {
    rep_.v.kind = Kind::Double;
    rep_.v.payload.d = value;
  }
  JToken(const char* text);  // nullptr gives JNull
  JToken(std::string_view text) : rep_{} { SetText(Kind::ShortString, text); }
  JToken(const std::string& text) : JToken(std::string_view(text)) {}
  template <typename T>
  JToken(const std::optional<T>& value) : JToken(nullptr) {
    if (value) *this = JToken(*value);
  }

  JToken(const JToken& other) noexcept : rep_(other.rep_) { Retain(); }
  JToken(JToken&& other) noexcept : rep_(other.rep_) { other.rep_ = Rep{}; }
  JToken& operator=(const JToken& other) noexcept;
  JToken& operator=(JToken&& other) noexcept;
  ~JToken() { Release(); }

  // A JNone that remembers the name that was looked up (shown in error messages).
  static JToken None(std::string_view name = {});
  static JToken Null() { return JToken(nullptr); }

  // ---- Kind tests -------------------------------------------------------------------------
  JType Type() const noexcept;
  bool Is(JType type) const noexcept { return Type() == type; }
  bool IsNone() const noexcept { return Type() == JType::None; }
  bool IsNull() const noexcept { return rep_.v.kind == Kind::Null; }
  bool IsValid() const noexcept {
    return static_cast<int>(Type()) > 1;
  }  // neither missing nor null
  bool IsBool() const noexcept { return rep_.v.kind == Kind::Bool; }
  bool IsNumber() const noexcept { return Type() == JType::Number; }
  bool IsString() const noexcept { return Type() == JType::String; }
  bool IsObject() const noexcept { return rep_.v.kind == Kind::Object; }
  bool IsArray() const noexcept { return rep_.v.kind == Kind::Array; }
  bool IsCollection() const noexcept { return IsObject() || IsArray(); }
  bool IsValue() const noexcept { return IsBool() || IsNumber() || IsString(); }
  // The exact number kind.
  bool IsInt() const noexcept { return rep_.v.kind == Kind::Int; }
  bool IsLong() const noexcept { return rep_.v.kind == Kind::Long; }
  bool IsFloat() const noexcept { return rep_.v.kind == Kind::Float; }
  bool IsDouble() const noexcept { return rep_.v.kind == Kind::Double; }

  // The member name under which a collection was last stored in an object, or the name a
  // JNone was looked up by; empty for values.
  std::string Name() const;

  // ---- Readers ------------------------------------------------------------------------------
  bool AsBool() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  JObject AsObject() const;
  JArray AsArray() const;
  JToken AsCollection() const;

  std::optional<bool> GetBool() const noexcept;
  std::optional<int32_t> GetInt() const noexcept;
  std::optional<int64_t> GetLong() const noexcept;
  std::optional<float> GetFloat() const noexcept;
  std::optional<double> GetDouble() const noexcept;
  std::optional<std::string> GetString() const;
  std::optional<JObject> GetObject() const noexcept;
  std::optional<JArray> GetArray() const noexcept;
  std::optional<JToken> GetCollection() const noexcept;

  // Texts are parsed here (invariant form: "." decimal point, white space around allowed).
  bool OptBool(bool def) const noexcept;
  int32_t OptInt(int32_t def) const noexcept;
  int64_t OptLong(int64_t def) const noexcept;
  float OptFloat(float def) const noexcept;
  double OptDouble(double def) const noexcept;
  // Booleans give "True"/"False", numbers their text; anything else gives def.
  std::string OptString(std::string_view def) const;
  std::string OptString() const { return OptString(std::string_view()); }
  JObject OptObject(const JObject& def) const;
  JObject OptObject() const;  // a new empty object when this is none
  JArray OptArray(const JArray& def) const;
  JArray OptArray() const;  // a new empty array when this is none
  JToken OptCollection(const JToken& def) const;
  JToken OptCollection() const;

  template <typename E>
  E AsEnum() const {
    return static_cast<E>(AsInt());
  }
  template <typename E>
  E OptEnum(E def) const {
    return static_cast<E>(OptInt(static_cast<int32_t>(def)));
  }

  // The text of a JString without a copy (valid while this handle lives); empty otherwise.
  std::string_view StringView() const noexcept;

  // ---- Members and elements ------------------------------------------------------------------
  // Object: the member or a JNone named `name`. Array: `name` is parsed as a decimal index.
  // Throws JInvalidTypeException ("Get[string]") on any other kind, so chaining two lookups
  // throws when the first member is missing; use Get(path) for deep reads.
  JToken operator[](std::string_view name) const;
  JToken operator[](const char* name) const { return (*this)[std::string_view(name)]; }
  JToken operator[](const std::string& name) const { return (*this)[std::string_view(name)]; }
  // Array: the element (JIndexOutOfRangeException when out of range). Object: the member
  // named by the decimal text of `index`.
  JToken operator[](int index) const;
  // Array element, or JNone when out of range or when this is not an array. Never throws.
  JToken At(int index) const noexcept;
  // Dotted path ("ModGame.GameData.Day"): walks while the node is a collection; where the walk
  // stops the result is a JNone named after the part. Numeric parts index arrays.
  JToken Get(std::string_view path) const;
  // Object member or array element by index text / integer. A none value is stored as JNull.
  void Set(std::string_view name, JToken value);
  void Set(int index, JToken value);
  // Members or elements; throws JInvalidTypeException ("Count") on other kinds.
  int Count() const;

  // Deep copy (a copied JNone has no name).
  JToken Copy() const;

  // ---- Text -----------------------------------------------------------------------------------
  // Collections, JNull and JNone: compact JSON ("null" for the last two). Values: their own text
  // (texts unquoted, "True"/"False", numbers in short form).
  std::string ToString() const;
  // The indented JSON form.
  std::string ToFormatString() const;
  void Write(JsonWriter& writer) const;

  // The first value of the text (the top level must be an object or an array); JNone when the
  // text holds no token. Throws JsonException on malformed text.
  static JToken Parse(std::string_view text);
  // `def` when parsing fails for any reason.
  static JToken OptParse(std::string_view text, const JToken& def = JToken());

  // Values: same kind and equal value. JNull equals JNull, JNone equals JNone. Collections:
  // identity (the same shared object).
  friend bool operator==(const JToken& a, const JToken& b) noexcept { return a.Equals(b); }
  bool Equals(const JToken& other) const noexcept;
  std::size_t HashCode() const noexcept;

 protected:
  enum class Kind : uint8_t {
    None,
    NoneLongName,
    Null,
    Bool,
    Int,
    Long,
    Float,
    Double,
    ShortString,
    LongString,
    Object,
    Array
  };
  static constexpr std::size_t kShortTextMax = 14;

  union Payload {
    bool b;
    int32_t i;
    int64_t l;
    float f;
    double d;
    Detail::JHeap* heap;
  };
  struct ShortRep {
    Kind kind;
    uint8_t len;
    char text[kShortTextMax];
  };
  struct ValueRep {
    Kind kind;
    uint8_t pad[7];
    Payload payload;
  };
  union Rep {
    ShortRep s;
    ValueRep v;
  };

  // Takes over one reference to `heap` (an object or array rep).
  JToken(Kind kind, Detail::JHeap* heap) noexcept : rep_{} {
    rep_.v.kind = kind;
    rep_.v.payload.heap = heap;
  }
  void SetInt(int32_t value) noexcept {
    rep_.v.kind = Kind::Int;
    rep_.v.payload.i = value;
  }
  void SetLong(int64_t value) noexcept {
    rep_.v.kind = Kind::Long;
    rep_.v.payload.l = value;
  }
  // `shortKind` is ShortString or None (for a JNone's name).
  void SetText(Kind shortKind, std::string_view text);
  std::string_view TextOf() const noexcept;  // text of a string or the name of a JNone
  // Appends the compact JSON text (what a JsonWriter writes, without its checks: a tree is
  // always well formed).
  void AppendCompact(std::string& out) const;
  // About the compact text's length, from the tree alone (texts as they stand, numbers at a
  // typical width): the text is then made in one buffer rather than grown.
  std::size_t CompactLengthGuess() const noexcept;
  bool HasHeap() const noexcept {
    return rep_.v.kind == Kind::LongString || rep_.v.kind == Kind::NoneLongName ||
           rep_.v.kind == Kind::Object || rep_.v.kind == Kind::Array;
  }
  void Retain() const noexcept;
  void Release() noexcept {
    if (HasHeap()) ReleaseHeap();
  }
  void ReleaseHeap() noexcept;
  Detail::JObjectRep* ObjectRep() const noexcept;
  Detail::JArrayRep* ArrayRep() const noexcept;
  [[noreturn]] void ThrowType(std::string_view operation) const;

  Rep rep_;

  friend class JObject;
  friend class JArray;
  friend struct JTokenAccess;
};

// One member of an object, as enumerated: `for (const JMember& m : obj) m.Name, m.Value`.
struct JMember {
  std::string Name;
  JToken Value;
};

class JObject : public JToken {
 public:
  JObject();  // a new empty object
  JObject(std::initializer_list<std::pair<std::string_view, JToken>> members);

  // The object the text holds; nullopt when the text holds no token or an array. Throws
  // JsonException on malformed text.
  static std::optional<JObject> Parse(std::string_view text);
  // The object, or a new empty object when the text is not a JSON object (never throws).
  static JObject OptParse(std::string_view text);
  // The object, or `def` (which may be nullopt).
  static std::optional<JObject> OptParse(std::string_view text, std::optional<JObject> def);

  int Count() const noexcept;
  // The member, or a JNone named `name` (the object is not changed).
  JToken operator[](std::string_view name) const;
  JToken operator[](const char* name) const { return (*this)[std::string_view(name)]; }
  JToken operator[](const std::string& name) const { return (*this)[std::string_view(name)]; }
  JToken operator[](int index) const;  // the member named by the decimal text of index
  // Adds or replaces (in place) the member; a none value is stored as JNull. Returns *this.
  JObject& Set(std::string_view name, JToken value);
  JObject& Add(std::string_view name, JToken value) { return Set(name, std::move(value)); }
  bool Contains(std::string_view name) const noexcept;
  bool Remove(std::string_view name);
  void Clear();
  void Reserve(int count);
  std::vector<std::string> Keys() const;

  using const_iterator = const JMember*;
  const_iterator begin() const noexcept;
  const_iterator end() const noexcept;

  JObject Copy() const;
  // Members of `other` in order: object into object and array into array recursively, anything
  // else replaced by a copy. Merging an object with itself does nothing. Returns *this.
  JObject& Merge(const JObject& other);
  JObject ToJson() const { return *this; }

 private:
  friend class JToken;
  friend struct JTokenAccess;
  explicit JObject(Detail::JObjectRep* rep) noexcept;  // takes over one reference
  Detail::JObjectRep* Rep() const noexcept { return ObjectRep(); }
};

class JArray : public JToken {
 public:
  JArray();  // a new empty array
  JArray(std::initializer_list<JToken> items);
  // Any range of values convertible to JToken.
  template <std::ranges::input_range R>
  requires std::is_convertible_v<std::ranges::range_reference_t<R>, JToken>
  static JArray From(const R& range) {
    JArray array;
    array.AddRange(range);
    return array;
  }

  static std::optional<JArray> Parse(std::string_view text);
  static JArray OptParse(std::string_view text);
  static std::optional<JArray> OptParse(std::string_view text, std::optional<JArray> def);

  int Count() const noexcept;
  // Throws JIndexOutOfRangeException when index < 0 or index >= Count().
  JToken operator[](int index) const;
  // The index as decimal text; JInvalidTypeException ("Get[string]") when it is not one.
  JToken operator[](std::string_view index) const;
  JToken At(int index) const noexcept;  // JNone when out of range
  void Set(int index, JToken value);    // throws like operator[]
  // A none value is stored as JNull. Returns *this.
  JArray& Add(JToken value);
  template <std::ranges::input_range R>
  requires std::is_convertible_v<std::ranges::range_reference_t<R>, JToken> JArray& AddRange(
      const R& range) {
    for (auto&& item : range) Add(JToken(item));
    return *this;
  }
  void Insert(int index, JToken value);  // 0 <= index <= Count()
  bool Remove(const JToken& value);      // the first equal element
  void RemoveAt(int index);
  void Clear();
  void Reserve(int count);
  int IndexOf(const JToken& value) const noexcept;  // -1 when absent
  bool Contains(const JToken& value) const noexcept { return IndexOf(value) >= 0; }
  JToken First() const noexcept;  // JNone when empty
  JToken Last() const noexcept;

  using const_iterator = const JToken*;
  const_iterator begin() const noexcept;
  const_iterator end() const noexcept;

  JArray Copy() const;
  // Element-wise merge as JObject::Merge; elements beyond Count() are appended as copies.
  JArray& Merge(const JArray& other);

 private:
  friend class JToken;
  friend struct JTokenAccess;
  explicit JArray(Detail::JArrayRep* rep) noexcept;  // takes over one reference
  Detail::JArrayRep* Rep() const noexcept { return ArrayRep(); }
};

// ---- Inline definitions ------------------------------------------------------------------------

namespace Detail {

struct JArena;

struct JHeap {
  mutable int refs = 1;     // changed with atomic builtins (handles may cross threads)
  JArena* arena = nullptr;  // the block it was parsed into, or nullptr for its own allocation
};

// The elements of a collection. A parsed collection keeps them right behind its header, in
// the same allocation; a list that grows past that moves them to a buffer of its own.
template <typename T>
class InlineList {
 public:
  InlineList() = default;
  InlineList(const InlineList&) = delete;
  InlineList& operator=(const InlineList&) = delete;
  ~InlineList() {
    clear();
    if (!IsInline()) ::operator delete(data_);
  }
  void AttachInline(T* buffer, std::size_t capacity) noexcept {
    data_ = buffer;
    capacity_ = static_cast<uint32_t>(capacity) | kInlineBit;
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  T* begin() noexcept { return data_; }
  T* end() noexcept { return data_ + size_; }
  const T* begin() const noexcept { return data_; }
  const T* end() const noexcept { return data_ + size_; }
  T& operator[](std::size_t i) noexcept { return data_[i]; }
  const T& operator[](std::size_t i) const noexcept { return data_[i]; }
  const T& front() const noexcept { return data_[0]; }
  const T& back() const noexcept { return data_[size_ - 1]; }

  void reserve(std::size_t capacity) {
    if (capacity > Capacity()) Grow(capacity);
  }
  void push_back(T&& value) {
    if (size_ == Capacity()) Grow(Capacity() < 4 ? 4 : Capacity() * 2);
    new (data_ + size_) T(std::move(value));
    ++size_;
  }
  void insert(const T* position, T&& value) {
    std::size_t at = static_cast<std::size_t>(position - data_);
    push_back(std::move(value));
    for (std::size_t i = size_ - 1; i > at; --i) std::swap(data_[i], data_[i - 1]);
  }
  template <typename... Args>
  void emplace_back(Args&&... args) {
    if (size_ == Capacity()) Grow(Capacity() < 4 ? 4 : Capacity() * 2);
    new (data_ + size_) T{std::forward<Args>(args)...};
    ++size_;
  }
  // Appends `count` elements by copying their bytes (for element types that hold no pointer to
  // themselves); the caller forgets the originals without destroying them.
  void AppendRelocated(const T* from, std::size_t count) {
    reserve(size_ + count);
    if (count > 0) std::memcpy(static_cast<void*>(data_ + size_), from, count * sizeof(T));
    size_ += static_cast<uint32_t>(count);
  }
  void erase(const T* position) {
    for (std::size_t i = static_cast<std::size_t>(position - data_); i + 1 < size_; ++i) {
      data_[i] = std::move(data_[i + 1]);
    }
    data_[--size_].~T();
  }
  void clear() noexcept {
    for (std::size_t i = 0; i < size_; ++i) data_[i].~T();
    size_ = 0;
  }

 private:
  static constexpr uint32_t kInlineBit = 0x80000000u;  // the buffer is the header's tail
  std::size_t Capacity() const noexcept { return capacity_ & ~kInlineBit; }
  bool IsInline() const noexcept { return (capacity_ & kInlineBit) != 0; }

  void Grow(std::size_t capacity) {
    T* fresh = static_cast<T*>(::operator new(capacity * sizeof(T)));
    for (std::size_t i = 0; i < size_; ++i) {
      new (fresh + i) T(std::move(data_[i]));
      data_[i].~T();
    }
    if (!IsInline()) ::operator delete(data_);
    data_ = fresh;
    capacity_ = static_cast<uint32_t>(capacity);
  }

  T* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

struct JObjectRep : JHeap {
  JToken name;  // a text: the member name it was last stored under
  InlineList<JMember> members;
  // Open-addressing index (member position + 1, 0 = empty), built once the object grows past
  // a few members; its size is a power of two.
  std::vector<uint32_t> index;
};

struct JArrayRep : JHeap {
  JToken name;
  InlineList<JToken> items;
};

// Headers with room for `capacity` elements behind them, in `arena` when given; freed with
// DeleteRep.
JObjectRep* NewObjectRep(std::size_t capacity, JArena* arena = nullptr);
JArrayRep* NewArrayRep(std::size_t capacity, JArena* arena = nullptr);
void DeleteRep(JObjectRep* rep) noexcept;
void DeleteRep(JArrayRep* rep) noexcept;

}  // namespace Detail

inline JType JToken::Type() const noexcept {
  static constexpr JType kTypes[] = {JType::None,   JType::None,   JType::Null,   JType::Bool,
                                     JType::Number, JType::Number, JType::Number, JType::Number,
                                     JType::String, JType::String, JType::Object, JType::Array};
  return kTypes[static_cast<int>(rep_.v.kind)];
}

inline void JToken::Retain() const noexcept {
  if (HasHeap()) __atomic_add_fetch(&rep_.v.payload.heap->refs, 1, __ATOMIC_RELAXED);
}

inline JToken& JToken::operator=(const JToken& other) noexcept {
  if (this != &other) {
    other.Retain();
    Release();
    rep_ = other.rep_;
  }
  return *this;
}

inline JToken& JToken::operator=(JToken&& other) noexcept {
  if (this != &other) {
    Release();
    rep_ = other.rep_;
    other.rep_ = Rep{};
  }
  return *this;
}

inline Detail::JObjectRep* JToken::ObjectRep() const noexcept {
  return static_cast<Detail::JObjectRep*>(rep_.v.payload.heap);
}
inline Detail::JArrayRep* JToken::ArrayRep() const noexcept {
  return static_cast<Detail::JArrayRep*>(rep_.v.payload.heap);
}

inline int JObject::Count() const noexcept { return static_cast<int>(Rep()->members.size()); }
inline JObject::const_iterator JObject::begin() const noexcept { return Rep()->members.begin(); }
inline JObject::const_iterator JObject::end() const noexcept { return Rep()->members.end(); }

inline int JArray::Count() const noexcept { return static_cast<int>(Rep()->items.size()); }
inline JArray::const_iterator JArray::begin() const noexcept { return Rep()->items.begin(); }
inline JArray::const_iterator JArray::end() const noexcept { return Rep()->items.end(); }
inline JToken JArray::At(int index) const noexcept {
  const auto& items = Rep()->items;
  return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[index] : JToken();
}

}  // namespace Framework

// JToken::Parse: text to tree in one pass. The grammar is JsonReader's (same states, same
// errors, same look-ahead after the top-level value), walked here directly over the reader's
// lexing, so no token is handed from a reader to a builder.

#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"
#include "framework/json/JTokenDetail.h"
#include "framework/json/JsonReader.h"

namespace Framework {

namespace {

// The values of the collections still open, innermost last. A closing collection takes its
// values off the top by bitwise relocation (a handle holds no pointer to itself).
class ValueStack {
 public:
  ValueStack() { Grow(256); }
  ValueStack(const ValueStack&) = delete;
  ValueStack& operator=(const ValueStack&) = delete;
  ~ValueStack() {
    for (std::size_t i = 0; i < size_; ++i) data_[i].~JToken();
    ::operator delete(data_);
  }

  std::size_t Size() const noexcept { return size_; }
  JToken* At(std::size_t i) noexcept { return data_ + i; }
  template <typename... Args>
  void Push(Args&&... args) {
    if (++pushed_ > JsonReader::kMaxValues) {
      throw JsonException("Input holds more than " + std::to_string(JsonReader::kMaxValues) + " values");
    }
    if (size_ == capacity_) Grow(capacity_ * 2);
    new (data_ + size_) JToken(std::forward<Args>(args)...);
    ++size_;
  }
  // Forgets the values from `start` on; the caller relocated or destroyed them.
  void DropRelocated(std::size_t start) noexcept { size_ = start; }

 private:
  void Grow(std::size_t capacity) {
    auto* fresh = static_cast<JToken*>(::operator new(capacity * sizeof(JToken)));
    if (size_ > 0) std::memcpy(static_cast<void*>(fresh), data_, size_ * sizeof(JToken));
    ::operator delete(data_);
    data_ = fresh;
    capacity_ = capacity;
  }

  JToken* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t pushed_ = 0;  // every value of the parse so far (a closed collection counts once)
};

bool HasRepeat(const std::string_view* names, std::size_t count) noexcept {
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (Detail::SameName(names[i], names[j])) return true;
    }
  }
  return false;
}

}  // namespace

class JsonTreeParser {
 public:
  JsonTreeParser(std::string_view text, Detail::JArena* arena) : reader_(text), arena_(arena) {
    frames_.reserve(16);
    names_.reserve(64);
  }

  JToken Parse();

 private:
  struct Frame {
    bool object;
    uint32_t valueStart;
    uint32_t nameStart;
  };

  void SkipSpace() {
    // Most calls stand on a token already: one test for that, the reader's loop otherwise.
    const std::size_t at = reader_.position_;
    if (at < reader_.text_.size()) {
      const char c = reader_.text_[at];
      if (c > ' ' && c != '/') return;
    }
    reader_.SkipSpaceAndComments();
  }
  // The next character of a collection, which must be there.
  char Next() {
    SkipSpace();
    if (reader_.AtEnd()) reader_.Incomplete();
    return reader_.text_[reader_.position_];
  }
  [[noreturn]] void Unexpected(char c) const {
    if (reader_.StartsToken(c)) reader_.InvalidToken(c);
    reader_.InvalidCharacter(c);
  }
  void Open(bool object) {
    if (frames_.size() >= static_cast<std::size_t>(JsonReader::kMaxDepth)) {
      throw JsonException("Input nests deeper than " + std::to_string(JsonReader::kMaxDepth) +
                          " levels");
    }
    ++reader_.position_;
    frames_.push_back(Frame{object, static_cast<uint32_t>(values_.Size()),
                            static_cast<uint32_t>(names_.size())});
  }
  // A value that is not a collection, at the current character `c`.
  void ReadScalar(char c);
  // Fast paths, which leave the rest to the reader's lexing: a text without escapes (false,
  // moving nothing, otherwise), and an integer of up to nine digits.
  bool TryPlainString(char quote, std::string_view& text) noexcept;
  bool TryShortInteger();
  void ReadName();
  JToken CloseObject(const Frame& frame);
  JToken CloseArray(const Frame& frame);

  JsonReader reader_;  // its lexing and look-ahead; its own state machine is not used
  Detail::JArena* arena_;
  std::vector<Frame> frames_;
  ValueStack values_;
  std::vector<std::string_view> names_;  // into the text, or copied into the arena
};

bool JsonTreeParser::TryPlainString(char quote, std::string_view& text) noexcept {
  const char* const end = reader_.text_.data() + reader_.text_.size();
  const char* const first = reader_.text_.data() + reader_.position_ + 1;
  const char* p = first;
  while (p < end && *p != quote && *p != '\\') ++p;
  if (p >= end || *p != quote) return false;
  text = std::string_view(first, static_cast<std::size_t>(p - first));
  reader_.position_ = static_cast<std::size_t>(p + 1 - reader_.text_.data());
  return true;
}

bool JsonTreeParser::TryShortInteger() {
  const std::string_view text = reader_.text_;
  std::size_t i = reader_.position_;
  const bool negative = text[i] == '-';
  if (negative) ++i;
  const std::size_t digits = i;
  int32_t magnitude = 0;  // nine digits cannot overflow it
  while (i < text.size() && i - digits < 9 && text[i] >= '0' && text[i] <= '9') {
    magnitude = magnitude * 10 + (text[i++] - '0');
  }
  const std::size_t count = i - digits;
  // Up to nine digits without a leading zero, ended by what may follow a value.
  if (count == 0 || (text[digits] == '0' && count > 1) || i >= text.size()) return false;
  const char next = text[i];
  if (next != ',' && next != '}' && next != ']' && next != ' ' && next != '\n') return false;
  reader_.position_ = i;
  values_.Push(negative ? -magnitude : magnitude);
  return true;
}

void JsonTreeParser::ReadScalar(char c) {
  switch (c) {
    case '"':
    case '\'': {
      std::string_view text;
      if (!TryPlainString(c, text)) {
        reader_.ReadString(c);
        text = reader_.string_;
      }
      values_.Push(JTokenAccess::MakeText(text, arena_));
      return;
    }
    case 't':
    case 'f':
    case 'n':
      reader_.ReadLiteral();
      if (c == 'n') {
        values_.Push(nullptr);
      } else {
        values_.Push(c == 't');
      }
      return;
    default: break;
  }
  if (c != '-' && (c < '0' || c > '9')) Unexpected(c);
  if (TryShortInteger()) return;
  reader_.ReadNumber();
  switch (reader_.token_) {
    case JsonToken::Int: values_.Push(reader_.IntValue()); break;
    case JsonToken::Long: values_.Push(reader_.LongValue()); break;
    case JsonToken::Float: values_.Push(reader_.FloatValue()); break;
    default: values_.Push(reader_.DoubleValue()); break;
  }
}

void JsonTreeParser::ReadName() {
  char c = Next();
  if (c != '"' && c != '\'') Unexpected(c);
  std::string_view name;
  if (!TryPlainString(c, name)) {
    reader_.ReadString(c);
    name = reader_.string_;
    // An escaped name was decoded into the reader's scratch text, which the next string reuses.
    char* copy = static_cast<char*>(arena_->Allocate(name.size()));
    std::memcpy(copy, name.data(), name.size());
    name = std::string_view(copy, name.size());
  }
  names_.push_back(name);
  if (Next() != ':') Unexpected(reader_.text_[reader_.position_]);
  ++reader_.position_;
}

JToken JsonTreeParser::CloseObject(const Frame& frame) {
  const std::size_t count = values_.Size() - frame.valueStart;
  auto* rep = Detail::NewObjectRep(count, arena_);
  JObject object = JTokenAccess::AdoptObject(rep);
  const std::string_view* names = names_.data() + frame.nameStart;
  JToken* values = values_.At(frame.valueStart);
  if (count <= JTokenAccess::kLinearMembers && !HasRepeat(names, count)) {
    // The common object: few members, none repeated, stored as they come.
    for (std::size_t i = 0; i < count; ++i) {
      if (values[i].IsCollection()) JTokenAccess::SetCollectionName(values[i], names[i], arena_);
      rep->members.emplace_back(std::string(names[i]), std::move(values[i]));
    }
  } else {
    JTokenAccess::ReserveIndex(*rep, count);
    // A repeated name replaces the earlier value in place.
    for (std::size_t i = 0; i < count; ++i) {
      JTokenAccess::SetMember(*rep, names[i], std::move(values[i]), arena_);
    }
  }
  for (std::size_t i = 0; i < count; ++i) values[i].~JToken();
  values_.DropRelocated(frame.valueStart);
  names_.resize(frame.nameStart);
  return object;
}

JToken JsonTreeParser::CloseArray(const Frame& frame) {
  const std::size_t count = values_.Size() - frame.valueStart;
  auto* rep = Detail::NewArrayRep(count, arena_);
  JArray array = JTokenAccess::AdoptArray(rep);
  rep->items.AppendRelocated(values_.At(frame.valueStart), count);
  values_.DropRelocated(frame.valueStart);
  return array;
}

JToken JsonTreeParser::Parse() {
  SkipSpace();
  if (reader_.AtEnd()) return JToken();
  char c = reader_.text_[reader_.position_];
  if (c != '{' && c != '[') Unexpected(c);
  Open(c == '{');
  // After "{" or "[": a member or element, or the end of an empty collection.
  bool first = true;
  while (true) {
    Frame& frame = frames_.back();
    c = Next();
    bool close = false;
    if (first) {
      close = c == (frame.object ? '}' : ']');
    } else if (c == ',') {
      ++reader_.position_;
    } else if (c == (frame.object ? '}' : ']')) {
      close = true;
    } else {
      Unexpected(c);
    }
    if (!close) {
      if (frame.object) ReadName();
      c = Next();
      if (c == '{' || c == '[') {
        Open(c == '{');
        first = true;
        continue;
      }
      ReadScalar(c);
      first = false;
      continue;
    }
    // The collection on top closes; it becomes a value of the one below.
    ++reader_.position_;
    const Frame closing = frame;
    frames_.pop_back();
    JToken value = closing.object ? CloseObject(closing) : CloseArray(closing);
    if (frames_.empty()) {
      // One token of look-ahead after the top-level value, as the reader does it.
      reader_.state_ = JsonReader::State::Done;
      reader_.Read();
      return value;
    }
    values_.Push(std::move(value));
    first = false;
  }
}

JToken JToken::Parse(std::string_view text) {
  // The parse holds the arena until it ends; the nodes keep it alive afterwards.
  struct ArenaHold {
    Detail::JArena* arena = new Detail::JArena();
    ~ArenaHold() { Detail::JArena::Release(arena); }
  } hold;
  return JsonTreeParser(text, hold.arena).Parse();
}

}  // namespace Framework

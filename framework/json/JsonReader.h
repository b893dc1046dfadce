#pragma once
// A pull reader over JSON text: each Read() moves to the next token.
//
//   JsonReader reader(text);
//   while (reader.Read()) {
//     if (reader.Token() == JsonToken::PropertyName) name = reader.StringValue();
//   }
//
// Accepts "//" and "/* */" comments and single-quoted strings unless switched off. The top level
// must be an object or an array; after it closes, one further token is looked at (an invalid
// character there is an error, anything that starts a token is ignored). Numbers are read
// without the process locale: a number with a fraction or exponent is a Float when a 32-bit
// float holds it, else a Double; integers are Int, Long (beyond 32 bits; beyond 63 bits the
// unsigned value's bits), or Double beyond 64 bits. Read() throws JsonException.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JException.h"

namespace Framework {

enum class JsonToken : int {
  None = 0,
  ObjectStart = 1,
  PropertyName = 2,
  ObjectEnd = 3,
  ArrayStart = 4,
  ArrayEnd = 5,
  Int = 6,
  Long = 7,
  Float = 8,
  Double = 9,
  String = 10,
  Boolean = 11,
  Null = 12
};

class JsonReader {
 public:
  // Nesting deeper than this is refused (JsonException), so that no input can exhaust the stack
  // of the recursive tree operations.
  static constexpr int kMaxDepth = 512;
  // A parsed tree holding more values than this (collections, members and elements together)
  // is refused (JsonException): 60 MB of "[]," would otherwise take gigabytes. The game's
  // largest text, the "Data" tables, holds about 11,000.
  static constexpr std::size_t kMaxValues = std::size_t{1} << 20;

  // The text must outlive the reader.
  explicit JsonReader(std::string_view text) noexcept : text_(text) {}

  void SetAllowComments(bool allow) noexcept { allowComments_ = allow; }
  void SetAllowSingleQuotedStrings(bool allow) noexcept { allowSingleQuotes_ = allow; }
  bool AllowComments() const noexcept { return allowComments_; }
  bool AllowSingleQuotedStrings() const noexcept { return allowSingleQuotes_; }

  // False at the end of the input (or after the top-level value has closed).
  bool Read();
  void Close() noexcept {
    position_ = text_.size();
    endOfInput_ = true;
  }

  JsonToken Token() const noexcept { return token_; }
  bool EndOfInput() const noexcept { return endOfInput_; }
  bool EndOfJson() const noexcept { return endOfJson_; }
  int Depth() const noexcept { return static_cast<int>(stack_.size()); }

  // Values of the current token. Texts are valid until the next Read().
  std::string_view StringValue() const noexcept { return string_; }
  int32_t IntValue() const noexcept { return static_cast<int32_t>(integer_); }
  int64_t LongValue() const noexcept { return integer_; }
  float FloatValue() const noexcept { return float_; }
  double DoubleValue() const noexcept { return double_; }
  bool BoolValue() const noexcept { return integer_ != 0; }

 private:
  friend class JsonTreeParser;  // walks the same grammar over this lexing, building the tree

  enum class State : uint8_t {
    Start,       // before the top-level value
    ValueOrEnd,  // just after "["
    Value,       // after "," in an array, or after ":" in an object
    CommaOrEnd,  // after a value inside a collection
    NameOrEnd,   // just after "{"
    Name,        // after "," in an object
    Colon,       // after a member name
    Done         // the top-level value has closed
  };
  struct Frame {
    bool inObject;
  };

  void SkipSpaceAndComments();
  void ReadString(char quote);
  void ReadNumber();
  void ReadLiteral();
  void BeginValue();
  void EndValue();
  void OpenCollection(bool object);
  [[noreturn]] void InvalidCharacter(char c) const;
  [[noreturn]] void InvalidToken(char c) const;
  [[noreturn]] void Incomplete() const;
  bool AtEnd() const noexcept { return position_ >= text_.size(); }
  bool StartsToken(char c) const noexcept;

  std::string_view text_;
  std::size_t position_ = 0;
  State state_ = State::Start;
  std::vector<Frame> stack_;
  JsonToken token_ = JsonToken::None;
  std::string_view string_;
  std::string scratch_;
  int64_t integer_ = 0;
  float float_ = 0;
  double double_ = 0;
  bool allowComments_ = true;
  bool allowSingleQuotes_ = true;
  bool endOfInput_ = false;
  bool endOfJson_ = false;
};

}  // namespace Framework

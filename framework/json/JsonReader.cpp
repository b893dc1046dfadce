// JsonReader: lexing (white space, comments, strings, numbers, literals) and the grammar.

#include "framework/json/JsonReader.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace Framework {

namespace {

// Splits JSON text into tokens and checks their order with a small state machine. Read skips space
// and comments, then lets the current state decide which character may follow; the stack of open
// collections tells it whether a comma leads to a name or a value, and which bracket closes. The
// lexing methods start at position_, leave it just past what they consumed, and store the value in
// shared fields that the next token may overwrite. JsonTreeParser calls those methods directly and
// enters Read only in state Done, for the final look-ahead, so a change to the lexing affects
// both.
bool IsSpace(char c) { return c == ' ' || (c >= 9 && c <= 13); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gives one to four bytes by the size of the code: 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F
// 98 80. The largest code ReadString can pass is 0x10FFFF, which fits the four-byte form.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    // Lone surrogates are kept as three-byte sequences so that they write back unchanged.
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether an out-of-range number is too large (true) or too close to zero (false): the decimal
// exponent of its first significant digit decides.
bool IsOverflow(std::string_view number) {
  std::size_t i = 0;
  if (i < number.size() && number[i] == '-') ++i;
  // Counts integer digits from the first significant one, or goes negative for zeros after the
  // point: "123.4" gives 3 and "0.001" gives -2. Adding the written exponent then gives the sign
  // that decides, as in "1e-400": 1 - 400 is below zero, so not an overflow.
  long long magnitude = 0;
  bool seenDigit = false;
  bool afterPoint = false;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    char c = number[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!seenDigit && c == '0') {
      if (afterPoint) --magnitude;
    } else if (!seenDigit) {
      seenDigit = true;
      if (!afterPoint) ++magnitude;
    } else if (!afterPoint) {
      ++magnitude;
    }
  }
  if (!seenDigit) return false;
  long long exponent = 0;
  if (i < number.size()) {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    for (; i < number.size(); ++i) {
      // Growth stops once the exponent reaches 100000000, so it stays below a billion and cannot
      // overflow however many digits follow.
      if (exponent < 100000000) exponent = exponent * 10 + (number[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent > 0;
}

}  // namespace

void JsonReader::InvalidCharacter(char c) const {
  throw JsonException(std::string("Invalid character '") + c + "' in input string");
}

// Used for a character that could start a token but is out of place; the message gives its numeric
// code, so a misplaced comma reads as '44'.
void JsonReader::InvalidToken(char c) const {
  throw JsonException("Invalid token '" + std::to_string(static_cast<unsigned char>(c)) +
                      "' in input string");
}

void JsonReader::Incomplete() const {
  throw JsonException("Input doesn't evaluate to proper JSON text");
}

// Closing brackets, commas and colons count as well. Besides guarding the look-ahead after the
// top-level value, the answer picks between InvalidToken and InvalidCharacter.
bool JsonReader::StartsToken(char c) const noexcept {
  switch (c) {
    case '{':
    case '}':
    case '[':
    case ']':
    case ',':
    case ':':
    case '"':
    case '-':
    case 't':
    case 'f':
    case 'n': return true;
    case '\'': return allowSingleQuotes_;
    default: return IsDigit(c);
  }
}

void JsonReader::SkipSpaceAndComments() {
  while (position_ < text_.size()) {
    char c = text_[position_];
    if (IsSpace(c)) {
      ++position_;
      continue;
    }
    if (c != '/' || !allowComments_) return;
    if (position_ + 1 >= text_.size()) InvalidCharacter(c);
    char next = text_[position_ + 1];
    if (next == '/') {
      std::size_t end = text_.find('\n', position_ + 2);
      position_ = end == std::string_view::npos ? text_.size() : end + 1;
    } else if (next == '*') {
      std::size_t end = text_.find("*/", position_ + 2);
      position_ = end == std::string_view::npos ? text_.size() : end + 2;
    } else {
      InvalidCharacter(c);
    }
  }
}

bool JsonReader::Read() {
  if (endOfInput_) return false;
  if (state_ == State::Done) {
    // One token of look-ahead after the top-level value: anything that starts a token is
    // accepted (and ignored), anything else is an invalid character.
    SkipSpaceAndComments();
    if (!AtEnd() && !StartsToken(text_[position_])) InvalidCharacter(text_[position_]);
    endOfInput_ = true;
    endOfJson_ = true;
    token_ = JsonToken::None;
    return false;
  }
  // Commas and colons yield no token: they only change the state and go round again, so one call
  // may pass several characters.
  while (true) {
    if (position_ >= text_.size() || IsSpace(text_[position_]) || text_[position_] == '/') {
      SkipSpaceAndComments();
    }
    if (AtEnd()) {
      // Text with no value at all is not an error: Read returns false and endOfJson_ stays false,
      // unlike after a closed top-level value.
      if (state_ != State::Start) Incomplete();
      endOfInput_ = true;
      token_ = JsonToken::None;
      return false;
    }
    char c = text_[position_];
    switch (state_) {
      case State::Start:
        if (c == '{' || c == '[') {
          OpenCollection(c == '{');
          return true;
        }
        if (StartsToken(c)) InvalidToken(c);
        InvalidCharacter(c);
      case State::ValueOrEnd:
        if (c == ']') {
          EndValue();
          return true;
        }
        BeginValue();
        return true;
      case State::Value: BeginValue(); return true;
      case State::CommaOrEnd: {
        // The stack cannot be empty in this state, because closing the last collection moves to
        // Done instead.
        bool inObject = stack_.back().inObject;
        if (c == ',') {
          ++position_;
          // Neither of these states accepts a closing bracket, which is what rejects a trailing
          // comma as in [1,].
          state_ = inObject ? State::Name : State::Value;
          continue;
        }
        if (c == (inObject ? '}' : ']')) {
          EndValue();
          return true;
        }
        if (StartsToken(c)) InvalidToken(c);
        InvalidCharacter(c);
      }
      case State::NameOrEnd:
        if (c == '}') {
          EndValue();
          return true;
        }
        [[fallthrough]];
      case State::Name:
        if (c == '"' || (c == '\'' && allowSingleQuotes_)) {
          ReadString(c);
          token_ = JsonToken::PropertyName;
          state_ = State::Colon;
          return true;
        }
        if (StartsToken(c)) InvalidToken(c);
        InvalidCharacter(c);
      case State::Colon:
        if (c == ':') {
          ++position_;
          state_ = State::Value;
          continue;
        }
        if (StartsToken(c)) InvalidToken(c);
        InvalidCharacter(c);
      case State::Done: return false;
    }
  }
}

void JsonReader::OpenCollection(bool object) {
  // Checked before anything changes: 512 collections may be open at once, and opening one more
  // throws.
  if (static_cast<int>(stack_.size()) >= kMaxDepth) {
    throw JsonException("Input nests deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  ++position_;
  stack_.push_back(Frame{object});
  state_ = object ? State::NameOrEnd : State::ValueOrEnd;
  token_ = object ? JsonToken::ObjectStart : JsonToken::ArrayStart;
}

// Closes the collection on top of the stack (the caller saw its closing bracket).
void JsonReader::EndValue() {
  ++position_;
  // The frame must be read before the pop, since it alone tells which kind of collection is
  // closing.
  token_ = stack_.back().inObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
  stack_.pop_back();
  // A closed collection is itself a value of the one around it, so a comma or that one's end comes
  // next.
  state_ = stack_.empty() ? State::Done : State::CommaOrEnd;
}

void JsonReader::BeginValue() {
  char c = text_[position_];
  switch (c) {
    // Returns at once because OpenCollection has set the state for the new collection; the
    // assignment at the end of this method would overwrite it.
    case '{': OpenCollection(true); return;
    case '[': OpenCollection(false); return;
    case '"':
      ReadString(c);
      token_ = JsonToken::String;
      break;
    case '\'':
      if (!allowSingleQuotes_) InvalidCharacter(c);
      ReadString(c);
      token_ = JsonToken::String;
      break;
    case 't':
    case 'f':
    case 'n': ReadLiteral(); break;
    default:
      if (c == '-' || IsDigit(c)) {
        ReadNumber();
        break;
      }
      if (StartsToken(c)) InvalidToken(c);
      InvalidCharacter(c);
  }
  state_ = State::CommaOrEnd;
}

// Expects position_ on the opening quote. The result views either the input or scratch_, and a
// line break or the other kind of quote inside the string is taken as it is.
void JsonReader::ReadString(char quote) {
  const char* const end = text_.data() + text_.size();
  const char* p = text_.data() + position_ + 1;
  const char* run = p;
  // Fast path: no escapes, the text is a view of the input.
  while (p < end && *p != quote && *p != '\\') ++p;
  if (p >= end) Incomplete();
  if (*p == quote) {
    string_ = std::string_view(run, static_cast<std::size_t>(p - run));
    position_ = static_cast<std::size_t>(p + 1 - text_.data());
    return;
  }
  // The first backslash ends the fast path: what was scanned so far is copied, and decoding goes
  // on from p.
  scratch_.assign(run, p);
  while (true) {
    if (p >= end) Incomplete();
    char c = *p;
    if (c == quote) break;
    if (c != '\\') {
      const char* start = p;
      while (p < end && *p != quote && *p != '\\') ++p;
      scratch_.append(start, p);
      continue;
    }
    if (++p >= end) Incomplete();
    char e = *p++;
    switch (e) {
      case '"':
      case '\'':
      case '/':
      case '\\': scratch_.push_back(e); break;
      case 'b': scratch_.push_back('\b'); break;
      case 'f': scratch_.push_back('\f'); break;
      case 'n': scratch_.push_back('\n'); break;
      case 'r': scratch_.push_back('\r'); break;
      case 't': scratch_.push_back('\t'); break;
      case 'u': {
        auto readUnit = [&]() -> uint32_t {
          uint32_t unit = 0;
          for (int i = 0; i < 4; ++i) {
            if (p >= end) Incomplete();
            int digit = HexValue(*p);
            if (digit < 0) InvalidCharacter(*p);
            unit = unit * 16 + static_cast<uint32_t>(digit);
            ++p;
          }
          return unit;
        };
        uint32_t unit = readUnit();
        // A high surrogate looks ahead only if a whole second escape of six characters can fit;
        // otherwise it is written alone.
        if (unit >= 0xD800 && unit <= 0xDBFF && end - p >= 6 && p[0] == '\\' && p[1] == 'u') {
          const char* save = p;
          p += 2;
          uint32_t low = readUnit();
          if (low >= 0xDC00 && low <= 0xDFFF) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else {
            p = save;  // not a pair: the second escape is read on its own
          }
        }
        AppendUtf8(scratch_, unit);
        break;
      }
      default: InvalidCharacter(e);
    }
  }
  // The next string with an escape overwrites scratch_, so a caller that keeps this text must copy
  // it, as JsonTreeParser::ReadName does.
  string_ = scratch_;
  position_ = static_cast<std::size_t>(p + 1 - text_.data());
}

void JsonReader::ReadNumber() {
  const std::size_t start = position_;
  std::size_t i = position_;
  const std::size_t size = text_.size();
  auto expectDigit = [&]() {
    if (i >= size) Incomplete();
    if (!IsDigit(text_[i])) InvalidCharacter(text_[i]);
  };
  const bool negative = text_[i] == '-';
  if (negative) ++i;
  expectDigit();
  const std::size_t digitsStart = i;
  uint64_t magnitude = 0;  // exact while there are at most 18 digits
  // A leading zero must be the only integer digit: in "012" the scan stops at the 1, and the check
  // of the following character rejects it.
  if (text_[i] == '0') {
    ++i;
  } else {
    while (i < size && IsDigit(text_[i])) magnitude = magnitude * 10 + (text_[i++] - '0');
  }
  // Eighteen digits stay below 2^63, so the sum is exact and can be negated. With more digits the
  // unsigned sum may wrap, but it is then not used.
  const bool exact = i - digitsStart <= 18;
  bool decimal = false;
  if (i < size && text_[i] == '.') {
    decimal = true;
    ++i;
    expectDigit();
    while (i < size && IsDigit(text_[i])) ++i;
  }
  if (i < size && (text_[i] == 'e' || text_[i] == 'E')) {
    decimal = true;
    ++i;
    if (i < size && (text_[i] == '+' || text_[i] == '-')) ++i;
    expectDigit();
    while (i < size && IsDigit(text_[i])) ++i;
  }
  // Only space, a comma or a closing bracket may follow directly, so a comment needs a space
  // before it. The end of the text passes here, and the enclosing collection reports it.
  if (i < size) {
    char c = text_[i];
    if (!IsSpace(c) && c != ',' && c != ']' && c != '}') InvalidCharacter(c);
  }
  position_ = i;
  const char* first = text_.data() + start;
  const char* last = text_.data() + i;

  if (!decimal && exact) {
    integer_ = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    // 2147483647 is still an Int, 2147483648 a Long.
    token_ = integer_ >= INT32_MIN && integer_ <= INT32_MAX ? JsonToken::Int : JsonToken::Long;
    return;
  }
  if (!decimal) {
    int64_t value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc()) {
      integer_ = value;
      token_ = value >= INT32_MIN && value <= INT32_MAX ? JsonToken::Int : JsonToken::Long;
      return;
    }
    uint64_t unsignedValue = 0;
    // Values from 2^63 up to 2^64 - 1 keep their bits in the signed field: 18446744073709551615 is
    // stored as -1.
    if (*first != '-' && std::from_chars(first, last, unsignedValue).ec == std::errc()) {
      integer_ = static_cast<int64_t>(unsignedValue);
      token_ = JsonToken::Long;
      return;
    }
    // Beyond 64 bits: read as a double below.
  } else {
    float value = 0;
    // Range decides, not precision: 0.1 becomes the nearest float, while 1e39 is too large for one
    // and is read again as a double.
    if (std::from_chars(first, last, value).ec == std::errc()) {
      float_ = value;
      token_ = JsonToken::Float;
      return;
    }
  }
  double value = 0;
  if (std::from_chars(first, last, value).ec == std::errc()) {
    double_ = value;
    token_ = JsonToken::Double;
    return;
  }
  std::string_view number(first, static_cast<std::size_t>(last - first));
  // Both extremes fail in from_chars with the same error, so the text itself must tell them apart:
  // 1e400 throws, 1e-400 becomes zero.
  if (IsOverflow(number)) {
    throw JsonException("Number '" + std::string(number) + "' is out of range in input string");
  }
  // Too close to zero even for a double: zero, which a float holds.
  float_ = *first == '-' ? -0.0f : 0.0f;
  token_ = JsonToken::Float;
}

void JsonReader::ReadLiteral() {
  static constexpr std::string_view kWords[] = {"true", "false", "null"};
  char c = text_[position_];
  std::string_view word = c == 't' ? kWords[0] : c == 'f' ? kWords[1] : kWords[2];
  // Compares character by character so that the error names the first wrong one, while a text that
  // ends early, like "tru", counts as incomplete. What follows the word is left to the next step,
  // which refuses the x in "truex".
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (position_ + k >= text_.size()) Incomplete();
    if (text_[position_ + k] != word[k]) InvalidCharacter(text_[position_ + k]);
  }
  position_ += word.size();
  if (c == 'n') {
    token_ = JsonToken::Null;
  } else {
    token_ = JsonToken::Boolean;
    // Booleans share integer_ with the integers, and BoolValue tests it against zero.
    integer_ = c == 't' ? 1 : 0;
  }
}

}  // namespace Framework

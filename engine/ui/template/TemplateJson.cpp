/*
 * Reads JSON text, with // line comments allowed, into a tree of TemplateJson values. Parse runs a
 * recursive descent parser that moves one position through the text; a step that fails returns
 * false, and the message made by Fail reaches the caller unchanged. The lookups at the end are
 * forgiving: a missing key or a wrongly shaped pair yields a null value or the given fallback, so
 * callers can chain them without checks.
 */
#include "engine/ui/template/TemplateJson.h"

#include <cstdlib>
#include <sstream>

#include "engine/render/Utf8.h"

namespace UI {

class TemplateJsonParser {
 public:
  explicit TemplateJsonParser(const std::string& text) : text_(text) {}

  bool ParseDocument(TemplateJson& out) {
    SkipSpace();
    if (!ParseValue(out, 0)) return false;
    SkipSpace();
    if (pos_ != text_.size()) return Fail("text after the end of the document");
    return true;
  }
  std::string error;

 private:
  // Line and column are counted from the start of the text, only when an error occurs. Columns
  // count bytes, so a three-byte UTF-8 character moves the column by 3. Returns false so that
  // callers can write `return Fail(...)`.
  bool Fail(const std::string& message) {
    int line = 1, column = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::ostringstream out;
    out << "line " << line << ", column " << column << ": " << message;
    error = out.str();
    return false;
  }

  void SkipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;  // designers' comments
      } else {
        break;
      }
    }
  }

  // `out` must be freshly constructed: null sets nothing and false sets only the kind. The depth
  // limit bounds the recursion between this method, ParseObject and ParseArray.
  bool ParseValue(TemplateJson& out, int depth) {
    if (depth > 200) return Fail("nesting deeper than 200");
    if (pos_ >= text_.size()) return Fail("unexpected end of text");
    char c = text_[pos_];
    if (c == '{') return ParseObject(out, depth);
    if (c == '[') return ParseArray(out, depth);
    if (c == '"') {
      out.kind_ = TemplateJson::Kind::String;
      return ParseString(out.string_);
    }
    if (text_.compare(pos_, 4, "true") == 0) {
      out.kind_ = TemplateJson::Kind::Bool;
      out.boolean_ = true;
      pos_ += 4;
      return true;
    }
    if (text_.compare(pos_, 5, "false") == 0) {
      out.kind_ = TemplateJson::Kind::Bool;
      pos_ += 5;
      return true;
    }
    if (text_.compare(pos_, 4, "null") == 0) {
      pos_ += 4;
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      const char* start = text_.c_str() + pos_;
      char* end = nullptr;
      // strtod marks where the number ends, and pos_ moves by that length. A lone "-" converts
      // nothing, leaving end at start.
      out.number_ = std::strtod(start, &end);
      if (end == start) return Fail("bad number");
      out.kind_ = TemplateJson::Kind::Number;
      pos_ += static_cast<size_t>(end - start);
      return true;
    }
    return Fail(std::string("unexpected character '") + c + "'");
  }

  bool ParseObject(TemplateJson& out, int depth) {
    out.kind_ = TemplateJson::Kind::Object;
    ++pos_;
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return true;
    }
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member name");
      std::string key;
      if (!ParseString(key)) return false;
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':'");
      ++pos_;
      SkipSpace();
      TemplateJson value;
      if (!ParseValue(value, depth + 1)) return false;
      // Members keep their order and repeated names are all stored; operator[] then returns the
      // first.
      out.members_.emplace_back(std::move(key), std::move(value));
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        // A name must follow, so {"a": 1,} fails with "expected a member name".
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return true;
      }
      return Fail("expected ',' or '}'");
    }
  }

  bool ParseArray(TemplateJson& out, int depth) {
    out.kind_ = TemplateJson::Kind::Array;
    ++pos_;
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      SkipSpace();
      TemplateJson value;
      if (!ParseValue(value, depth + 1)) return false;
      out.items_.push_back(std::move(value));
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return true;
      }
      return Fail("expected ',' or ']'");
    }
  }

  // Each digit shifts the earlier ones up by four bits: 4e2d gives 0x4, 0x4E, 0x4E2, 0x4E2D.
  bool ReadHex4(unsigned& value) {
    if (pos_ + 4 > text_.size()) return Fail("short \\u escape");
    value = 0;
    for (int i = 0; i < 4; ++i) {
      char h = text_[pos_++];
      value <<= 4;
      if (h >= '0' && h <= '9') value |= h - '0';
      else if (h >= 'a' && h <= 'f') value |= h - 'a' + 10;
      else if (h >= 'A' && h <= 'F') value |= h - 'A' + 10;
      else return Fail("bad \\u escape");
    }
    return true;
  }

  // Appends to `out`, so callers pass an empty string. Bytes other than quote and backslash are
  // copied unchanged, which carries UTF-8 text through.
  bool ParseString(std::string& out) {
    ++pos_;  // opening quote
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) break;
      char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = 0;
          if (!ReadHex4(cp)) return false;
          if (cp >= 0xD800 && cp < 0xDC00 && text_.compare(pos_, 2, "\\u") == 0) {
            pos_ += 2;
            unsigned low = 0;
            if (!ReadHex4(low)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          Engine::Utf8::Append(out, cp);
          break;
        }
        default:
          return Fail(std::string("bad escape \\") + e);
      }
    }
    return Fail("unterminated string");
  }

  // A reference, so the text has to outlive the parser; Parse uses both within one call.
  const std::string& text_;
  size_t pos_ = 0;
};

std::optional<TemplateJson> TemplateJson::Parse(const std::string& text, std::string& error) {
  TemplateJsonParser parser(text);
  TemplateJson root;
  if (!parser.ParseDocument(root)) {
    error = parser.error;
    return std::nullopt;
  }
  return root;
}

// The shared null for a missing key makes chains such as node["rect"]["pos"] valid when "rect" is
// absent. The search is linear and the first match wins.
const TemplateJson& TemplateJson::operator[](const std::string& key) const {
  static const TemplateJson kNull;
  for (const auto& [name, value] : members_) {
    if (name == key) return value;
  }
  return kNull;
}

// Tells a key written as null from one left out, which operator[] cannot.
bool TemplateJson::Has(const std::string& key) const {
  for (const auto& [name, value] : members_) {
    if (name == key) return true;
  }
  return false;
}

// All or nothing: [10], [1, 2, 3] or ["a", 2] return the whole fallback, and nothing is logged.
Engine::Vec2 TemplateJson::Vec2(Engine::Vec2 fallback) const {
  if (kind_ != Kind::Array || items_.size() != 2 || !items_[0].IsNumber() || !items_[1].IsNumber()) {
    return fallback;
  }
  return {static_cast<float>(items_[0].number_), static_cast<float>(items_[1].number_)};
}

}  // namespace UI

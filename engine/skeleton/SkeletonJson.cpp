/*
 * Parses JSON text into a tree of Value nodes by recursive descent. Parse runs a Parser over the
 * whole text; ParseValue picks a branch by the next character and calls itself for members and
 * items. All the steps share one read position, which moves forward only, so after a failure it
 * shows roughly where reading stopped.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <cctype>
#include <cstdlib>

namespace Engine::SkeletonJson {
namespace {

class Parser {
 public:
  explicit Parser(const std::string& s) : s_(s) {}
  bool Run(Value& out) {
    if (!ParseValue(out, 0)) return false;
    Skip();
    // Anything but white space after the top-level value makes the whole text malformed.
    return pos_ == s_.size();
  }
  size_t Pos() const { return pos_; }

 private:
  void Skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool Eat(char c) {
    Skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool ParseString(std::string& out) {
    if (!Eat('"')) return false;
    while (pos_ < s_.size() && s_[pos_] != '"') {
      char c = s_[pos_++];
      if (c == '\\' && pos_ < s_.size()) {
        const char e = s_[pos_++];
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e;  // skeleton names are plain ASCII
      }
      out.push_back(c);
    }
    // Consumes the closing quote; text that ends before it is an error.
    return pos_ < s_.size() && s_[pos_++] == '"';
  }
  bool ParseValue(Value& out, int depth) {
    // Bounds the recursion so that deep nesting can't exhaust the stack. The top value has depth
    // 0, so 65 nested arrays pass and 66 fail.
    if (depth > 64) return false;
    Skip();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    if (c == '{') {
      ++pos_;
      out.kind = Value::Kind::Object;
      if (Eat('}')) return true;
      do {
        std::string name;
        Skip();
        if (!ParseString(name) || !Eat(':')) return false;
        Value v;
        if (!ParseValue(v, depth + 1)) return false;
        out.members.emplace_back(std::move(name), std::move(v));
      } while (Eat(','));
      return Eat('}');
    }
    if (c == '[') {
      ++pos_;
      out.kind = Value::Kind::Array;
      if (Eat(']')) return true;
      do {
        Value v;
        // A value must follow each comma, so "[1,]" fails here.
        if (!ParseValue(v, depth + 1)) return false;
        out.items.push_back(std::move(v));
      } while (Eat(','));
      return Eat(']');
    }
    if (c == '"') {
      out.kind = Value::Kind::String;
      return ParseString(out.text);
    }
    for (const char* word : {"true", "false", "null"}) {
      const std::string w(word);
      if (s_.compare(pos_, w.size(), w) == 0) {
        pos_ += w.size();
        out.kind = w == "null" ? Value::Kind::Null : Value::Kind::Bool;
        out.boolean = w == "true";
        return true;
      }
    }
    const char* begin = s_.c_str() + pos_;
    char* end = nullptr;
    out.number = std::strtod(begin, &end);
    if (end == begin) return false;
    out.kind = Value::Kind::Number;
    pos_ += static_cast<size_t>(end - begin);
    return true;
  }

  const std::string& s_;
  size_t pos_ = 0;
};

}  // namespace

const Value& Value::operator[](const std::string& name) const {
  // One shared null value makes chained lookups on missing names work without checks. With
  // duplicate names the first member wins.
  static const Value kNull{};
  for (const auto& [key, value] : members)
    if (key == name) return value;
  return kNull;
}

bool Parse(const std::string& text, Value& out, std::string* error) {
  Parser parser(text);
  out = Value{};
  if (parser.Run(out)) return true;
  // For {"a" 1} the offset is 5, where a colon was expected. `out` may hold a partly built tree by
  // then.
  if (error) *error = "malformed JSON near offset " + std::to_string(parser.Pos());
  return false;
}

}  // namespace Engine::SkeletonJson

#include "battle/board/model/BlockInfo.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Game {
namespace {

// A reader for the one object this file stores. It skips members it does not know (any JSON
// value), reads numbers as doubles and keeps whole values only.
class Reader {
 public:
  explicit Reader(const std::string& text) : s_(text) {}

  bool ReadObject(BlockInfo& out) {
    Skip();
    if (!Eat('{')) return false;
    Skip();
    if (Eat('}')) return AtEnd();
    for (;;) {
      std::string key;
      Skip();
      if (!ReadString(key)) return false;
      Skip();
      if (!Eat(':')) return false;
      Skip();
      if (key == "AddLineCount") {
        double v = 0;
        if (!ReadNumber(v)) {
          if (!SkipValue()) return false;
        } else {
          out.addLineCount = static_cast<int>(v);
        }
      } else if (key == "HeroInfo" && Peek() == '[') {
        std::vector<int> values;
        if (!ReadIntArray(values)) return false;
        out.heroInfo = std::move(values);
      } else if (!SkipValue()) {
        return false;
      }
      Skip();
      if (Eat('}')) return AtEnd();
      if (!Eat(',')) return false;
    }
  }

 private:
  char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  void Skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool AtEnd() {
    Skip();
    return pos_ == s_.size();
  }
  bool ReadString(std::string& out) {
    if (!Eat('"')) return false;
    while (pos_ < s_.size() && s_[pos_] != '"') {
      if (s_[pos_] == '\\') ++pos_;  // keys here are plain ASCII; escapes are kept raw
      if (pos_ < s_.size()) out.push_back(s_[pos_++]);
    }
    return Eat('"');
  }
  bool ReadNumber(double& out) {
    const char* begin = s_.c_str() + pos_;
    char* end = nullptr;
    if (Peek() != '-' && !std::isdigit(static_cast<unsigned char>(Peek()))) return false;
    out = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(out)) return false;
    pos_ += static_cast<size_t>(end - begin);
    return true;
  }
  bool ReadIntArray(std::vector<int>& out) {
    if (!Eat('[')) return false;
    Skip();
    if (Eat(']')) return true;
    for (;;) {
      Skip();
      double v = 0;
      if (ReadNumber(v)) {
        out.push_back(std::fabs(v) < 2147483647.0 ? static_cast<int>(v) : 0);
      } else {
        if (!SkipValue()) return false;
        out.push_back(0);  // a non-number entry reads as 0 (an empty cell)
      }
      Skip();
      if (Eat(']')) return true;
      if (!Eat(',')) return false;
    }
  }
  bool SkipValue(int depth = 0) {
    if (depth > 64) return false;
    Skip();
    const char c = Peek();
    if (c == '"') {
      std::string ignored;
      return ReadString(ignored);
    }
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++pos_;
      Skip();
      if (Eat(close)) return true;
      for (;;) {
        if (c == '{') {
          std::string ignored;
          Skip();
          if (!ReadString(ignored)) return false;
          Skip();
          if (!Eat(':')) return false;
        }
        if (!SkipValue(depth + 1)) return false;
        Skip();
        if (Eat(close)) return true;
        if (!Eat(',')) return false;
      }
    }
    for (const char* word : {"true", "false", "null"}) {
      const std::string w(word);
      if (s_.compare(pos_, w.size(), w) == 0) {
        pos_ += w.size();
        return true;
      }
    }
    double ignored = 0;
    return ReadNumber(ignored);
  }

  const std::string& s_;
  size_t pos_ = 0;
};

}  // namespace

std::string BlockInfo::ToJsonText() const {
  std::ostringstream out;
  out << "{\"AddLineCount\":" << addLineCount;
  if (heroInfo) {
    out << ",\"HeroInfo\":[";
    for (size_t i = 0; i < heroInfo->size(); ++i) out << (i ? "," : "") << (*heroInfo)[i];
    out << "]";
  }
  out << "}";
  return out.str();
}

std::optional<BlockInfo> BlockInfo::FromJsonText(const std::string& text) {
  BlockInfo info;
  Reader reader(text);
  if (!reader.ReadObject(info)) return std::nullopt;
  return info;
}

}  // namespace Game

#include "tools/datagen/TextMerge.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace DataGen {
namespace {

void SkipSpace(const std::string& s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
}

// Reads a JSON string starting at s[i] == '"'; escapes are kept as written.
bool ReadString(const std::string& s, size_t& i, std::string& out) {
  if (i >= s.size() || s[i] != '"') return false;
  ++i;
  out.clear();
  while (i < s.size() && s[i] != '"') {
    if (s[i] == '\\' && i + 1 < s.size()) out += s[i++];
    out += s[i++];
  }
  if (i >= s.size()) return false;
  ++i;
  return true;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

bool ReadTextKeys(const std::string& path, std::vector<std::string>& keys, std::string& error) {
  std::string s;
  if (!ReadWholeFile(path, s)) {
    error = "cannot read " + path;
    return false;
  }
  size_t i = 0;
  if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;  // byte-order mark
  SkipSpace(s, i);
  if (i >= s.size() || s[i] != '{') {
    error = path + " is not a JSON object";
    return false;
  }
  ++i;
  SkipSpace(s, i);
  if (i < s.size() && s[i] == '}') return true;
  while (true) {
    std::string key, value;
    SkipSpace(s, i);
    if (!ReadString(s, i, key)) break;
    SkipSpace(s, i);
    if (i >= s.size() || s[i] != ':') break;
    ++i;
    SkipSpace(s, i);
    if (!ReadString(s, i, value)) {
      error = path + ": the text of key " + key + " is not a string";
      return false;
    }
    keys.push_back(key);
    SkipSpace(s, i);
    if (i < s.size() && s[i] == ',') {
      ++i;
      continue;
    }
    if (i < s.size() && s[i] == '}') return true;
    break;
  }
  error = path + ": malformed near byte " + std::to_string(i);
  return false;
}

bool MergeTexts(const Texts& texts, const std::string& resourcesDir) {
  struct Language {
    const char* folder;
    std::string Text::*member;
  };
  const Language languages[] = {{"en", &Text::en}, {"zh", &Text::zh}, {"zht", &Text::zht}};
  for (const Language& language : languages) {
    const std::string path = resourcesDir + "/" + language.folder + "/ScriptText.json";
    std::vector<std::string> existing;
    std::string error;
    if (!ReadTextKeys(path, existing, error)) {
      std::cerr << "datagen: " << error << "\n";
      return false;
    }
    std::set<std::string> present(existing.begin(), existing.end());
    std::string additions;
    for (const Text& text : texts.entries) {
      if (!present.insert(text.key).second) continue;
      additions += ",\n  \"" + Escape(text.key) + "\": \"" + Escape(text.*language.member) + "\"";
    }
    if (additions.empty()) continue;
    std::string s;
    ReadWholeFile(path, s);
    const size_t close = s.rfind('}');
    size_t end = close;
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\n' || s[end - 1] == '\r' ||
                       s[end - 1] == '\t')) {
      --end;
    }
    if (existing.empty()) additions.erase(0, 1);  // no comma after "{"
    s = s.substr(0, end) + additions + "\n" + s.substr(close);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << s)) {
      std::cerr << "datagen: cannot write " << path << "\n";
      return false;
    }
    std::cout << "datagen: added texts to " << path << "\n";
  }
  return true;
}

}  // namespace DataGen

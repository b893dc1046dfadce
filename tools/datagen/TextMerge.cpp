#include "tools/datagen/TextMerge.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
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

// The text as a JSON string body: quotes, backslashes and control characters escaped.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

// The escaped text in quotes, as it stands in a table.
std::string Quoted(const std::string& text) {
  std::string out(1, '"');
  out += Escape(text);
  out += '"';
  return out;
}

// The three text tables and the member of a Text each one holds.
struct Language {
  const char* folder;
  std::string Text::*member;
};
const Language kLanguages[] = {{"en", &Text::en}, {"zh", &Text::zh}, {"zht", &Text::zht}};

std::string TablePath(const std::string& resourcesDir, const Language& language) {
  return resourcesDir + "/" + language.folder + "/ScriptText.json";
}

}  // namespace

namespace {

// A member of a text table: its key, its text as written and where that text stands.
struct Entry {
  std::string key;
  std::string value;
  std::size_t valueBegin;  // offset of the opening quote
  std::size_t valueEnd;    // one past the closing quote
};

bool ReadEntries(const std::string& path, const std::string& s, std::vector<Entry>& entries,
                 std::string& error);

}  // namespace

bool ReadTextKeys(const std::string& path, std::vector<std::string>& keys, std::string& error) {
  std::string s;
  if (!ReadWholeFile(path, s)) {
    error = "cannot read " + path;
    return false;
  }
  std::vector<Entry> entries;
  if (!ReadEntries(path, s, entries, error)) return false;
  for (const Entry& entry : entries) keys.push_back(entry.key);
  return true;
}

namespace {

bool ReadEntries(const std::string& path, const std::string& s, std::vector<Entry>& entries,
                 std::string& error) {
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
    const std::size_t begin = i;
    if (!ReadString(s, i, value)) {
      error = path + ": the text of key " + key + " is not a string";
      return false;
    }
    entries.push_back({key, value, begin, i});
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

// Reads a whole text table and its members; false (said on stderr) when it cannot.
bool ReadTable(const std::string& path, std::string& s, std::vector<Entry>& entries) {
  std::string error;
  if (ReadWholeFile(path, s) && ReadEntries(path, s, entries, error)) return true;
  std::cerr << "datagen: " << (error.empty() ? "cannot read " + path : error) << "\n";
  return false;
}

}  // namespace

bool MergeTexts(const Texts& texts, const std::string& resourcesDir) {
  for (const Language& language : kLanguages) {
    const std::string path = TablePath(resourcesDir, language);
    std::string s;
    std::vector<Entry> entries;
    if (!ReadTable(path, s, entries)) return false;
    std::map<std::string, const Entry*> present;
    for (const Entry& entry : entries) present[entry.key] = &entry;
    // Game-data keys whose text changed are rewritten in place, from the last one backwards
    // so earlier offsets stay valid; other members are left exactly as they are.
    std::vector<std::pair<const Entry*, std::string>> changes;
    std::string additions;
    std::set<std::string> added;
    for (const Text& text : texts.entries) {
      const std::string value = Quoted(text.*language.member);
      auto found = present.find(text.key);
      if (found != present.end()) {
        // Entry values are kept as written, escapes and all.
        if (found->second->value != Escape(text.*language.member))
          changes.emplace_back(found->second, value);
      } else if (added.insert(text.key).second) {
        additions += ",\n  ";
        additions += Quoted(text.key);
        additions += ": ";
        additions += value;
      }
    }
    if (additions.empty() && changes.empty()) continue;
    std::sort(changes.begin(), changes.end(),
              [](const auto& a, const auto& b) { return a.first->valueBegin > b.first->valueBegin; });
    for (const auto& [entry, value] : changes) {
      s.replace(entry->valueBegin, entry->valueEnd - entry->valueBegin, value);
    }
    if (!additions.empty()) {
      const size_t close = s.rfind('}');
      size_t end = close;
      while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\n' || s[end - 1] == '\r' ||
                         s[end - 1] == '\t')) {
        --end;
      }
      if (entries.empty()) additions.erase(0, 1);  // no comma after "{"
      s = s.substr(0, end) + additions + "\n" + s.substr(close);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << s)) {
      std::cerr << "datagen: cannot write " << path << "\n";
      return false;
    }
    std::cout << "datagen: " << path << ": " << changes.size() << " texts updated, "
              << added.size() << " added\n";
  }
  return true;
}

bool CheckTexts(const Texts& texts, const std::string& resourcesDir) {
  bool same = true;
  for (const Language& language : kLanguages) {
    const std::string path = TablePath(resourcesDir, language);
    std::string s;
    std::vector<Entry> entries;
    if (!ReadTable(path, s, entries)) return false;
    std::map<std::string, std::string> present;
    for (const Entry& entry : entries) present[entry.key] = entry.value;
    for (const Text& text : texts.entries) {
      auto found = present.find(text.key);
      if (found == present.end() || found->second != Escape(text.*language.member)) {
        std::cerr << "datagen: " << path << ": text " << text.key
                  << (found == present.end() ? " is missing" : " differs from the generator")
                  << "\n";
        same = false;
      }
    }
  }
  return same;
}

}  // namespace DataGen

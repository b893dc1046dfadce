#pragma once
// LocalizedDict: the one key-to-text dictionary filled from the text tables, and the lookup.
//
// A text table is a JSON object of key -> text ("$$$" marks a line break). Loading adds new
// keys and overwrites equal ones; a missing table, malformed JSON or a top level that is not
// an object is logged and leaves the dictionary unchanged; a member whose value is not a
// text is logged and skipped.
//
// Formatting follows the composite form: "{0}", "{1,6}" (right-aligned in 6), "{0,-6}"
// (left-aligned); "{{" and "}}" are literal braces; a ":format" part is accepted and ignored
// (arguments arrive as finished texts), except "{0:plural:row|rows}", which shows the word for
// the count in argument 0 (the first form for a count of one, the second otherwise): counted
// texts say "Win {0} {0:plural:battle|battles}". A text asking for more arguments than given, or with
// a stray brace, is logged with its key and shown unformatted.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Framework {

class LocalizedDict {
 public:
  static LocalizedDict& Instance();

  void Load(const std::string& path);
  // Same rules for a table given as text (`source` names it in logs). False when nothing
  // was loaded.
  bool LoadText(std::string_view json, const std::string& source);
  void UnLoad() { dictionary_.clear(); }

  std::string Localized(const std::string& key, const std::vector<std::string>& args = {}) const;
  std::optional<std::string> Find(const std::string& key) const;
  size_t Count() const { return dictionary_.size(); }
  void Set(const std::string& key, std::string text) { dictionary_[key] = std::move(text); }

  // Composite formatting; nullopt when `format` is malformed or wants a missing argument.
  static std::optional<std::string> Format(std::string_view format,
                                           const std::vector<std::string>& args);

 private:
  std::unordered_map<std::string, std::string> dictionary_;
};

}  // namespace Framework

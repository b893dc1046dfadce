#pragma once
// The banned-word filter: finds each word of its list in a text, also when up to `filterDeep`
// other characters are slipped between two of its letters, and masks the whole stretch.
// Letters are code points compared case-folded, so CJK words work as well as ASCII ones.
//
//   WordFilter filter(WordFilter::SplitList("bad\r\n坏蛋"));
//   std::string shown;
//   filter.Filter("b.a.d guy", shown, 1, false, true, "*");   // true, shown == "***** guy"
//
// Every position of a word's first letter is tried, so "b xbad" still finds "bad". A mask that
// is empty or holds a letter of a banned word would mask a word into itself; it is refused:
// the text is then checked but left unmasked.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GameClient {

class WordFilter {
 public:
  WordFilter() = default;
  explicit WordFilter(const std::vector<std::string>& words);

  // The lines of a word list, split at every "\r\n" (empty lines stay, and are skipped).
  static std::vector<std::string> SplitList(std::string_view text);
  // Simple case folding of one code point (ASCII, Latin-1, Greek, Cyrillic, full-width Latin).
  static uint32_t Fold(uint32_t cp);

  // True when a banned word was found. `result` receives the (trimmed when `trim`) text, masked
  // unless `checkOnly` or the mask is refused: each masked character becomes one `mask`.
  bool Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly,
              bool trim, std::string_view mask) const;
  // Whether `mask` may mask: not empty and free of every banned letter (ignoring case).
  bool MaskAllowed(std::string_view mask) const;
  bool Empty() const { return words_.empty(); }

 private:
  std::vector<std::vector<uint32_t>> words_;  // folded code points; empty lines dropped
};

}  // namespace GameClient

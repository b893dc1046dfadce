#include "platform/wordfilter/WordFilter.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace GameClient {

namespace {

// One character of the text being filtered: its folded code point and its own bytes, so that
// unmasked characters (malformed ones too) come out exactly as they went in.
struct Unit {
  uint32_t fold;
  std::string bytes;
};

std::vector<Unit> Units(const std::string& text) {
  std::vector<Unit> units;
  for (size_t i = 0; i < text.size();) {
    const size_t begin = i;
    const uint32_t cp = Engine::Utf8::Next(text, i);
    units.push_back({WordFilter::Fold(cp), text.substr(begin, i - begin)});
  }
  return units;
}

std::vector<uint32_t> Folded(const std::string& text) {
  std::vector<uint32_t> out;
  for (const Unit& unit : Units(text)) out.push_back(unit.fold);
  return out;
}

bool IsSpace(uint32_t cp) {
  return cp == ' ' || (cp >= '\t' && cp <= '\r') || cp == 0x3000 || cp == 0xA0;
}

void Trim(std::vector<Unit>& units) {
  auto notSpace = [](const Unit& unit) { return !IsSpace(unit.fold); };
  units.erase(std::find_if(units.rbegin(), units.rend(), notSpace).base(), units.end());
  units.erase(units.begin(), std::find_if(units.begin(), units.end(), notSpace));
}

struct Stretch {
  size_t first;
  size_t last;
};

// The leftmost stretch holding `word` with at most `deep` other characters between two of its
// letters: every start position is tried, and from each one every letter may sit anywhere in
// its window (reach[p]: the letters so far can end at p).
std::optional<Stretch> Find(const std::vector<Unit>& text, const std::vector<uint32_t>& word,
                            int deep) {
  const size_t window = static_cast<size_t>(std::max(deep, 0)) + 1;
  for (size_t first = 0; first < text.size(); ++first) {
    if (text[first].fold != word[0]) continue;
    std::vector<bool> reach(text.size(), false);
    reach[first] = true;
    size_t lo = first;  // the reachable ends of the letters so far lie in [lo, hi]
    size_t hi = first;
    bool alive = true;
    for (size_t k = 1; k < word.size() && alive; ++k) {
      std::vector<bool> next(text.size(), false);
      size_t nextLo = text.size();
      size_t nextHi = 0;
      for (size_t p = lo + 1; p < text.size() && p <= hi + window; ++p) {
        if (text[p].fold != word[k]) continue;
        const size_t from = p > window ? p - window : 0;
        for (size_t q = std::max(from, lo); q < p && !next[p]; ++q) next[p] = reach[q];
        if (next[p]) {
          nextLo = std::min(nextLo, p);
          nextHi = std::max(nextHi, p);
        }
      }
      alive = nextLo <= nextHi;
      reach.swap(next);
      lo = nextLo;
      hi = nextHi;
    }
    if (alive) return Stretch{first, lo};
  }
  return std::nullopt;
}

}  // namespace

WordFilter::WordFilter(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    std::vector<uint32_t> folded = Folded(word);
    if (!folded.empty()) words_.push_back(std::move(folded));
  }
}

std::vector<std::string> WordFilter::SplitList(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find("\r\n", start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 2;
  }
}

uint32_t WordFilter::Fold(uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 32;   // Latin-1
  if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 32;  // Greek
  if (cp >= 0x410 && cp <= 0x42F) return cp + 32;                 // Cyrillic
  if (cp >= 0x400 && cp <= 0x40F) return cp + 80;
  if (cp >= 0xFF21 && cp <= 0xFF3A) return cp + 32;               // full-width Latin
  return cp;
}

bool WordFilter::MaskAllowed(std::string_view mask) const {
  const std::vector<uint32_t> letters = Folded(std::string(mask));
  if (letters.empty()) return false;
  for (const auto& word : words_) {
    for (uint32_t letter : letters) {
      if (std::find(word.begin(), word.end(), letter) != word.end()) return false;
    }
  }
  return true;
}

bool WordFilter::Filter(std::string_view content, std::string& result, int filterDeep,
                        bool checkOnly, bool trim, std::string_view mask) const {
  std::vector<Unit> text = Units(std::string(content));
  if (trim) Trim(text);
  auto join = [&text] {
    std::string out;
    for (const Unit& unit : text) out += unit.bytes;
    return out;
  };
  result = join();
  if (words_.empty()) return false;

  if (!checkOnly && !MaskAllowed(mask)) {
    Engine::Log::Warning("[WordFilter] refused an empty mask or one holding a banned letter; "
                         "checking only");
    checkOnly = true;
  }
  // Each masking removes an occurrence of the word's first letter and the mask adds none, so
  // the search for one word ends.
  const std::vector<Unit> maskUnits = Units(std::string(mask));
  bool found = false;
  for (const auto& word : words_) {
    while (auto stretch = Find(text, word, filterDeep)) {
      if (checkOnly) return true;
      std::vector<Unit> masked;
      for (size_t i = stretch->first; i <= stretch->last; ++i) {
        masked.insert(masked.end(), maskUnits.begin(), maskUnits.end());
      }
      text.erase(text.begin() + static_cast<std::ptrdiff_t>(stretch->first),
                 text.begin() + static_cast<std::ptrdiff_t>(stretch->last) + 1);
      text.insert(text.begin() + static_cast<std::ptrdiff_t>(stretch->first), masked.begin(),
                  masked.end());
      found = true;
    }
  }
  result = join();
  return found;
}

}  // namespace GameClient

/*
 * Chooses the recommended card by dropping empty entries, ordering the two or three left by rarity
 * and settling a tie at the top with a priority list. At full health type 9 loses its cards before
 * the candidates are counted, so an offer of three may be judged as a pair, or as one card with no
 * recommendation.
 */
#include "units/skills/SkillBest.h"

#include <algorithm>

namespace Game {
namespace {

using GameClient::SkillData;

constexpr int kHomeRecover = 9;
constexpr int kUnranked = 100;

int Rank(const std::vector<int>& priority, const SkillData& s) {
  auto it = std::find(priority.begin(), priority.end(), s.SkillType);
  return it == priority.end() ? kUnranked : static_cast<int>(it - priority.begin());
}

}  // namespace

const std::vector<int> kSkillTypePriority{13, 6, 16, 17, 7, 10, 9, 3, 5, 15, 14, 12, 4, 8, 1, 11, 2};

const SkillData* GetBestSkill(const std::vector<const SkillData*>& offer, bool isFullHp) {
  std::vector<int> priority = kSkillTypePriority;
  std::vector<const SkillData*> c;
  for (const SkillData* s : offer) {
    if (s) c.push_back(s);
  }
  if (isFullHp) {
    std::erase(priority, kHomeRecover);
    priority.push_back(kHomeRecover);
    std::erase_if(c, [](const SkillData* s) { return s->SkillType == kHomeRecover; });
  }
  // Compare-and-swap (1,2), (1,3), (2,3): the later one moves up only when strictly rarer.
  auto order = [&c](size_t a, size_t b) {
    if (c[b]->Rarity > c[a]->Rarity) std::swap(c[a], c[b]);
  };
  auto rank = [&priority](const SkillData* s) { return Rank(priority, *s); };
  if (c.size() == 3) {
    order(0, 1);
    order(0, 2);
    order(1, 2);
    if (c[0]->Rarity != c[1]->Rarity) return c[0];
    if (c[1]->Rarity == c[2]->Rarity) {
      const SkillData* best = c[0];
      for (const SkillData* s : c) {
        if (rank(s) < rank(best)) best = s;
      }
      return best;
    }
    // Only the top two tie here. Types 6 and 13 rank 1 and 0, so 13 wins.
    return rank(c[0]) < rank(c[1]) ? c[0] : c[1];
  }
  if (c.size() == 2) {
    order(0, 1);
    if (c[0]->Rarity != c[1]->Rarity) return c[0];
    return rank(c[0]) < rank(c[1]) ? c[0] : c[1];
  }
  return nullptr;
}

int GetBestSkillIndex(const std::vector<const SkillData*>& offer, bool isFullHp) {
  const SkillData* best = GetBestSkill(offer, isFullHp);
  if (!best) return -1;
  // Searches the unfiltered offer, so empty entries count: with {null, A, B} and A best the result
  // is 1.
  auto it = std::find(offer.begin(), offer.end(), best);
  return it == offer.end() ? -1 : static_cast<int>(it - offer.begin());
}

}  // namespace Game

// Validation of the Hero and Skill tables: the roster, the seven skills of each hero with the
// parameters its hooks read, passive effect rows, and the common skills of the offers.
#include <algorithm>
#include <map>
#include <set>

#include "client/data/ValidatorContext.h"

namespace GameClient::DataCheck {
namespace {

constexpr int kFirstHero = 200001;
// With the first id this spans 200001 to 200010; the roster loop stops before 200011.
constexpr int kHeroCount = 10;

// Parameters a hero's skill row must carry, by hook: `exact` rows feed a monster effect and
// carry exactly that effect's parameter count; the others need at least `count`.
struct ParamRule {
  int count;
  bool exact;
};
// Looked up by hero id, then by skill slot from 0, so the order inside each list matters. For hero
// 200004 the second entry {2, true} accepts two parameters and faults three, while the third entry
// {1, false} accepts both. The map is built on the first call and the reference stays valid
// afterwards.
const std::map<int, std::vector<ParamRule>>& HookRules() {
  static const std::map<int, std::vector<ParamRule>> rules = {
      {200001, {{0, false}, {1, false}, {4, true}, {1, false}, {1, false}, {1, false}, {2, false}}},
      {200002, {{0, false}, {0, false}, {1, false}, {1, false}, {0, false}, {1, false}, {1, false}}},
      {200003, {{0, false}, {1, false}, {1, false}, {1, false}, {3, true}, {1, false}, {1, false}}},
      {200004, {{0, false}, {2, true}, {1, false}, {1, false}, {3, true}, {1, false}, {1, false}}},
      {200005, {{0, false}, {1, false}, {3, false}, {2, false}, {1, false}, {0, false}, {1, false}}},
      {200006, {{4, true}, {4, true}, {1, false}, {1, false}, {1, false}, {1, false}, {3, false}}},
      {200007, {{2, true}, {2, true}, {1, false}, {3, false}, {3, true}, {1, false}, {1, false}}},
      {200008, {{0, false}, {1, false}, {1, false}, {1, false}, {0, false}, {1, false}, {4, false}}},
      {200009, {{1, false}, {1, false}, {0, false}, {2, false}, {0, false}, {0, false}, {9, false}}},
      // Skill 2 of the Death Rock feeds both its slow (3) and its stun (reads P0 and P1).
      {200010, {{1, false}, {3, true}, {1, false}, {0, false}, {1, false}, {2, false}, {1, false}}},
  };
  return rules;
}

// The effect of each hero's passive row and its parameter count.
const std::map<int, int>& PassiveParamCounts() {
  // A hero without an entry here gets no passive check at all, so a hero that gains a passive
  // effect row needs a line here as well.
  static const std::map<int, int> counts = {
      {200003, 4},  // Corruption
      {200004, 3},  // SlowDown
      {200006, 2},  // Explode
      {200007, 3},  // IceBreath
      {200008, 4},  // Bleed
      {200010, 4},  // Burn
  };
  return counts;
}

// Skill ids that battle code and pause tips name.
const std::vector<std::pair<int, int>>& NamedHeroSkills() {
  // {skill id, hero}
  static const std::vector<std::pair<int, int>> named = {
      {100004, 200001}, {100006, 200001}, {100010, 200002}, {100011, 200002}, {100013, 200002},
      {100016, 200003}, {100018, 200003}, {100020, 200003}, {100024, 200004}, {100028, 200004},
      {100098, 200005}, {100103, 200006}, {100118, 200008}, {100119, 200008}};
  return named;
}

std::string Id(int id) { return std::to_string(id); }

}  // namespace

// Checks each hero of the roster by itself, then the skill ids that are named outside the table.
// Most faults do not stop the checks, so one run reports as much as it can about a hero.
void CheckHeroes(Context& c) {
  GameModule& game = c.game;
  for (int id = kFirstHero; id < kFirstHero + kHeroCount; ++id) {
    const HeroData* hero = game.GetHeroData(id);
    const std::string row = "hero " + Id(id);
    if (!hero) {
      c.Fault("Hero", row, "HeroID", "hero " + Id(id) + " is missing");
      continue;
    }
    // A hero that is not open skips the row checks, yet the named skill checks after the loop
    // still apply to its skills.
    if (hero->IsNotOpen) continue;
    if (hero->skills.size() != 7) {
      c.Fault("Hero", row, "Skills", "resolves " + Id(static_cast<int>(hero->skills.size())) +
                                         " skills; every hero has exactly 7");
    }
    if (hero->allAttack.size() != 15) {
      c.Fault("Hero", row, "Attack", "holds " + Id(static_cast<int>(hero->allAttack.size())) +
                                         " values; one per level 1-15 is needed");
    }
    // Starts at 1 to compare each value with the one before it; equal neighbours pass. Index i - 1
    // holds level i, so attacks 10, 12, 11 fail at i = 2 and report a fall from level 2 to 3. An
    // empty or one-value list simply runs no step.
    for (std::size_t i = 1; i < hero->allAttack.size(); ++i) {
      if (hero->allAttack[i] < hero->allAttack[i - 1]) {
        c.Fault("Hero", row, "Attack", "falls from level " + Id(static_cast<int>(i)) + " to " +
                                           Id(static_cast<int>(i) + 1));
      }
    }
    if (hero->intervals <= 0.0f) c.Fault("Hero", row, "Intervals", "must be above 0 seconds");
    if (hero->rarity < HeroRarity::Common || hero->rarity > HeroRarity::Rare) {
      c.Fault("Hero", row, "Rarity", "is no hero rarity (1-3)");
    }
    const int attribute = static_cast<int>(hero->attribute);
    if (attribute < 1 || attribute > 6) c.Fault("Hero", row, "Attributes", "is no attribute 1-6");
    if (id <= 200004 && hero->rarity != HeroRarity::Common) {
      c.Fault("Hero", row, "Rarity", "a default battle hero must be Common (the Common pool)");
    }
    if (id == 200008 && hero->rarity != HeroRarity::Rare) {
      c.Fault("Hero", row, "Rarity", "hero 200008 must be Rare");
    }
    // Seven consecutive ids of the hero's own type, in hook order.
    for (std::size_t slot = 0; slot < hero->skills.size(); ++slot) {
      const SkillData& skill = *hero->skills[slot];
      const std::string where = "skill " + Id(static_cast<int>(slot) + 1) + " (" + Id(skill.SkillID) + ")";
      if (skill.SkillType != id) {
        c.Fault("Skill", "skill " + Id(skill.SkillID), "Type",
                "a skill of hero " + Id(id) + " carries the hero id as its type");
      }
      // The first skill sets the base: if it is 100001, slot 2 must hold 100003. Slot 0 is left
      // out because it is the base itself.
      if (slot > 0 && skill.SkillID != hero->skills[0]->SkillID + static_cast<int>(slot)) {
        c.Fault("Hero", row, "Skills", where + " does not follow the hero's first skill id");
      }
      if (std::find(skill.Pool.begin(), skill.Pool.end(), static_cast<int>(PoolType::Hero)) ==
          skill.Pool.end()) {
        c.Fault("Skill", "skill " + Id(skill.SkillID), "Pool", "a hero skill belongs to pool 2");
      }
      auto rules = HookRules().find(id);
      // The slot bound matters because a wrong skill count was only reported above, so an eighth
      // skill can still arrive here without having a rule.
      if (rules != HookRules().end() && slot < rules->second.size()) {
        const ParamRule rule = rules->second[slot];
        const int have = static_cast<int>(skill.Param.size());
        // Too few parameters always fail; too many fail only for an exact rule. Four parameters
        // break {3, true} but satisfy {3, false}.
        if ((rule.exact && have != rule.count) || have < rule.count) {
          c.Fault("Skill", "skill " + Id(skill.SkillID), "Param",
                  "holds " + Id(have) + " parameters; " + where + " of hero " + Id(id) +
                      (rule.exact ? " feeds an effect of exactly " : " reads at least ") +
                      Id(rule.count));
        }
      }
    }
    auto passive = PassiveParamCounts().find(id);
    if (passive != PassiveParamCounts().end()) {
      // The missing row is tested first because the next branch reads its parameters; their count
      // must match exactly, neither more nor fewer.
      if (!hero->passiveSkill) {
        c.Fault("Hero", row, "PassiveSkill", "names no skill row; the hero's effect reads one");
      } else if (static_cast<int>(hero->passiveSkill->Param.size()) != passive->second) {
        c.Fault("Skill", "skill " + Id(hero->passiveSkill->SkillID), "Param",
                "holds " + Id(static_cast<int>(hero->passiveSkill->Param.size())) +
                    " parameters; the passive effect of hero " + Id(id) + " reads exactly " +
                    Id(passive->second));
      }
    }
  }
  // Covers a skill that is gone as well as one moved to another hero; the null test comes first so
  // that the type is read only from an existing row.
  for (const auto& [skillId, heroId] : NamedHeroSkills()) {
    const SkillData* skill = game.GetSkillByID(skillId);
    if (!skill || skill->SkillType != heroId) {
      c.Fault("Skill", "skill " + Id(skillId), "Type",
              "the battle names skill " + Id(skillId) + " as a skill of hero " + Id(heroId));
    }
  }
  const HeroData* batman = game.GetHeroData(200008);
  // The size test guards the index 6.
  if (batman && batman->skills.size() == 7 && batman->skills[6]->SkillID != 100119) {
    c.Fault("Hero", "hero 200008", "Skills", "the seventh skill must be 100119 (called bats)");
  }
}

// One pass over the skills checks each row and gathers which common types and which rarities per
// pool occur; the loops after it report the gaps, which no single row can show.
void CheckSkills(Context& c) {
  GameModule& game = c.game;
  std::set<int> commonTypes;
  std::map<int, std::set<int>> rarityByPool;
  for (const auto& [id, skill] : game.skills) {
    const std::string row = "skill " + Id(id);
    for (int pool : skill->Pool) {
      // The value -1 names no pool, so it is neither faulted nor counted towards a pool's
      // rarities.
      if (pool == -1) continue;
      if (pool < 1 || pool > 4) c.Fault("Skill", row, "Pool", "names pool " + Id(pool) + " (1-4)");
      // Hero skills count here too, since their rows leave the loop only further down. A pool
      // outside 1-4 is also recorded, but the closing loop never reads it.
      rarityByPool[pool].insert(static_cast<int>(skill->Rarity));
    }
    for (int pre : skill->PreActiveSkillID) {
      if (!game.GetSkillByID(pre)) c.Fault("Skill", row, "PreActiveSkillID", "skill " + Id(pre) + " does not exist");
    }
    const bool pooled = !skill->Pool.empty();
    if (pooled) {
      const int rarity = static_cast<int>(skill->Rarity);
      if (rarity < 1 || rarity > 3) c.Fault("Skill", row, "Rarity", "an offered skill has rarity 1-3");
      if (skill->Priority <= 0) c.Fault("Skill", row, "Priority", "an offered skill needs a weight above 0");
    }
    const int type = skill->SkillType;
    // Hero skills carry their hero id, 200001 or higher, as type. They leave after the pool,
    // rarity and weight checks, before the rules for common types.
    if (type > 200000) continue;
    // A common skill without a pool is not offered, so it must not count as covering its type
    // below.
    if (!pooled) continue;
    if (type < 1 || type > 17) {
      c.Fault("Skill", row, "Type", "common skill type " + Id(type) + " has no handler (1-17)");
      // Skipping the insert keeps `commonTypes` to 1-17.
      continue;
    }
    commonTypes.insert(type);
    const bool needsNoParam = type == 12 || type == 13 || type == 14 || type == 15;
    if (!needsNoParam && skill->Param.empty()) c.Fault("Skill", row, "Param", "type " + Id(type) + " reads P0");
    // Both types name a hero in P0, but only type 2 also needs P1: a type 2 row with a single
    // valid hero id gets just the fault about the attack bonus.
    if (type == 2 || type == 12) {
      const int hero = static_cast<int>(skill->P(0));
      if (!game.GetHeroData(hero)) c.Fault("Skill", row, "Param", "P0 names hero " + Id(hero) + ", which does not exist");
      if (type == 2 && skill->Param.size() < 2) c.Fault("Skill", row, "Param", "type 2 reads P1, the attack bonus");
    }
    if (type == 6 && id != 100120 && !game.GetSkillByID(100120)) {
      c.Fault("Skill", "skill 100120", "SkillID", "the board's quiet add-row skill 100120 is missing");
    }
  }
  for (int type = 1; type <= 17; ++type) {
    if (!commonTypes.count(type)) c.Fault("Skill", "", "Type", "no offered skill of common type " + Id(type));
  }
  // Looked up directly because the loop checks the type of offered rows only, and this skill must
  // add a row whether it is offered or not.
  const SkillData* quiet = game.GetSkillByID(100120);
  if (!quiet || quiet->SkillType != 6) c.Fault("Skill", "skill 100120", "Type", "skill 100120 adds a row (type 6)");
  for (int pool : {1, 2, 3, 4}) {
    for (int rarity = 1; rarity <= 3; ++rarity) {
      // A pool that no row names yields an empty set here, so it is reported three times, once per
      // rarity. A pool holding rarities 1 and 2 gets one fault, for 3.
      if (!rarityByPool[pool].count(rarity)) {
        c.Fault("Skill", "", "Pool", "pool " + Id(pool) + " has no skill of rarity " + Id(rarity) +
                                         "; offers drawing that rarity come up empty");
      }
    }
  }
}

}  // namespace GameClient::DataCheck

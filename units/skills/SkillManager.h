#pragma once
// The battle's skill pools and offers: candidate skills by offer kind and rarity, offers of
// three drawn by rarity tables and weights, the picks applied (common skills through the
// handler table, hero skills through the roster), counted, retired at their maximum level,
// prerequisites admitted, grouped for the pause list and recorded for the battle save.
//
//   SkillManager skills(random);
//   skills.Init(sources, maxChapterId, [&] { return flow.CurDay(); });
//   SkillManager::Offer offer = skills.GetBoxSkill(3);   // three entries, nullptr = empty
//   skills.AddSkill(*offer[0], /*isRecover=*/false);
//
// A skill is identified by its SkillID; each pool list holds a skill at most once.
//
// Index: set-up | offers | picks | debug pick | pause list | replay

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/model/BoardRandom.h"
#include "battle/board/model/DirState.h"
#include "client/rows/GameTypes.h"
#include "client/rows/SkillData.h"

namespace Game {

class HeroManager;
class SkillControl;

// The skills a battle starts from, as the game module gives them for the four battle heroes.
struct SkillPoolSources {
  using List = std::vector<std::shared_ptr<const GameClient::SkillData>>;
  List common, box, hero, boss;
};

class SkillManager {
 public:
  using Offer = std::vector<const GameClient::SkillData*>;  // always three entries
  using RarityTable = std::array<float, 3>;                 // Ordinary, Rare, Epic
  enum class Pool { CommonAndBox, CommonAndHero, Boss };

  static constexpr RarityTable kHeroTable{0.35f, 0.45f, 0.20f};
  static constexpr RarityTable kBossTable{0.25f, 0.50f, 0.25f};
  static constexpr RarityTable kBoxLevel2Table{0.85f, 0.15f, 0.0f};
  static constexpr RarityTable kBoxLevel3Table{0.20f, 0.70f, 0.10f};
  static constexpr RarityTable kBoxOtherTable{0.10f, 0.40f, 0.50f};
  static const RarityTable& BoxTable(int level);

  explicit SkillManager(BoardRandom& random) : random_(random) {}

  // --- set-up ---
  // Builds the pools. `maxChapterId`: the player's highest chapter (Chapter conditions);
  // `curDay`: the battle day at each draw (Day conditions). `control` applies common skills,
  // `heroes` takes hero skills; either may be absent (tests of the pools alone).
  void Init(SkillPoolSources sources, int maxChapterId, std::function<int()> curDay,
            SkillControl* control = nullptr, HeroManager* heroes = nullptr);

  // --- offers ---
  Offer GetHeroSkill();
  Offer GetBossSkill();
  Offer GetBoxSkill(int level);
  const std::vector<const GameClient::SkillData*>& PoolList(Pool pool, GameClient::SkillRarity rarity) const;
  bool IsWaitingForPrerequisites(int skillId) const;

  // --- picks ---
  // Applies and records one pick; during replay (`isRecover`) only the lasting effects that
  // the battle save does not hold are applied again.
  void AddSkill(const GameClient::SkillData& data, bool isRecover);
  // Whether a replayed pick of this type is applied again.
  static bool IsReappliedOnRecover(int skillType);
  const std::map<int, int>& HaveSkill() const { return haveSkill_; }
  const std::vector<int>& SaveSkillID() const { return saveSkillId_; }

  // --- debug pick ---
  // The debug console's pick of a typed id: AddSkill(row, false) when `strID` is a whole
  // number that `find` knows, as an offer's pick would be; otherwise the tip
  // "<strID>技能不存在" and no change. True when the skill was added.
  using RowLookup = std::function<const GameClient::SkillData*(int)>;
  bool GMSkill(const std::string& strID, const RowLookup& find,
               const std::function<void(const std::string&)>& showTips);

  // --- pause list: groups of picks, the group touched last stands last ---
  const std::vector<std::string>& PauseSkillKey() const { return pauseSkillKey_; }
  const std::vector<std::vector<const GameClient::SkillData*>>& PauseSkill() const { return pauseSkill_; }
  static std::string PauseKey(const GameClient::SkillData& data);

  // --- replay ---
  // Replays a resumed battle's picks in order (unknown ids skipped) with IsRecovering() set,
  // also when a step throws.
  void Replay(const std::vector<int>& skillIds, const RowLookup& find);
  bool IsRecovering() const { return isRecovering_; }
  // IsRecovering() while it lives (a replay driven from outside, the battle flow's).
  class Recovering {
   public:
    explicit Recovering(SkillManager& skills) : flag_(skills.isRecovering_) { flag_ = true; }
    ~Recovering() { flag_ = false; }
    Recovering(const Recovering&) = delete;
    Recovering& operator=(const Recovering&) = delete;

   private:
    bool& flag_;
  };

  // Shared state of two heroes' skills during one fight (emptied when a fight starts): the
  // grid rows holding a Murloc's swirl, the cells holding a Ninja's shadow clone.
  std::vector<int> SwirlPosY;
  std::vector<CellPos> ShadowCloneMap;

 private:
  using List = std::vector<const GameClient::SkillData*>;
  using RarityPools = std::array<List, 3>;

  Offer Draw(const RarityPools& pools, const RarityTable& table, int boxLevel);
  const GameClient::SkillData* DrawOne(const RarityPools& pools, const RarityTable& table, int boxLevel,
                                       const Offer& drawn);
  bool DayConditionHolds(const GameClient::SkillData& data) const;
  RarityPools& PoolsOf(Pool pool);
  void AddPauseSkill(const GameClient::SkillData& data);
  void Retire(const GameClient::SkillData& data);
  void AdmitWaiting();
  void EnterByPoolList(const GameClient::SkillData& data);
  float Uniform01();

  BoardRandom& random_;
  SkillControl* control_ = nullptr;
  HeroManager* heroes_ = nullptr;
  std::function<int()> curDay_;
  SkillPoolSources sources_;  // keeps the rows alive
  RarityPools commonAndBoxSkill_;
  RarityPools commonAndHeroSkill_;
  RarityPools bossSkill_;
  List preActiveSkill_;
  std::map<int, int> haveSkill_;
  std::vector<int> saveSkillId_;
  std::vector<std::string> pauseSkillKey_;
  std::vector<std::vector<const GameClient::SkillData*>> pauseSkill_;
  bool isRecovering_ = false;
};

}  // namespace Game

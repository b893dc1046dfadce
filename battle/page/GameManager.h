#pragma once
// The battle controller on the engine side, one while the battle screen is open
// (GameManager::Ins()): it owns the battle flow, the board, the monsters, the heroes and the
// overlap world, reads and consumes the pending saved battle, answers the game-progress
// module's battle save, and steps everything once a frame on the engine's clock.
//
// Per frame: board, flow waits, monsters (waves, walking), trigger contacts. Heroes attack
// from their blocks' own updates. The engine's time scale is the flow's.

#include <memory>
#include <optional>
#include <string>

#include "battle/board/model/BoardRandom.h"
#include "battle/board/view/BlockManager.h"
#include "battle/board/view/MapManager.h"
#include "battle/flow/BattleFlow.h"
#include "client/core/ClientServices.h"
#include "engine/physics/OverlapWorld.h"
#include "engine/scene/Component.h"
#include "units/arms/ArmsManager.h"
#include "units/heroes/HeroManager.h"
#include "units/heroes/BlockHeroBoard.h"
#include "units/monsters/BlockPassiveTargets.h"
#include "units/monsters/MonsterManager.h"
#include "units/skills/SkillControl.h"
#include "units/skills/SkillManager.h"
#include "battle/feedback/EffectManager.h"
#include "battle/feedback/EngineSoundOut.h"
#include "battle/feedback/FloatManager.h"
#include "battle/feedback/GameSoundManager.h"

namespace GameClient {
class GameModule;
}

namespace Game {

struct BattleLayers {
  Engine::GameObject* map = nullptr;
  Engine::GameObject* blocks = nullptr;
  Engine::GameObject* monsters = nullptr;
  Engine::GameObject* effects = nullptr;  // pooled effects, the monster layer's coordinates
  Engine::GameObject* floats = nullptr;  // floating numbers, the monster layer's coordinates
  Engine::GameObject* sounds = nullptr;  // holder of the sound sources
};

class GameManager final : public Engine::Component,
                          private BattleTimeScale,
                          private BattleRecords,
                          private GameClient::BattleSaveProvider {
 public:
  static GameManager* Ins();

  ~GameManager() override;
  // What a saved battle is checked against: this build's chapters, days and skills, and the
  // ids a board cell may hold.
  static Game::BattleSave::Checks SaveChecks(const GameClient::GameModule& game, std::vector<int> blockIds);
  // A saved battle this build cannot resume moves from SaveGameData to KeptGameData (logged),
  // so no resume is offered and it stays in the save. True when it did.
  static bool SetAsideUnresumable(GameClient::GameModule& game);
  // Starts the battle of GameModule.CurSelectChapterID, or resumes GameModule.SaveGameData.
  // False when no chapter could be started (logged).
  bool Init(GameClient::GameModule& game, BattleView& view, const BattleLayers& layers);
  void Update() override;
  void OnDestroy() override;

  BattleFlow& Flow() { return *flow_; }
  BlockManager& Blocks() { return *blocks_; }
  MonsterManager& Monsters() { return *monsters_; }
  ArmsManager& Arms() { return *arms_; }
  HeroManager& Heroes() { return heroes_; }
  SkillManager& Skills() { return *skills_; }
  GameSoundManager& Sounds() { return *sounds_; }
  FloatManager* Floats() { return floats_; }
  EffectManager& Effects() { return effects_; }
  MapManager& Map() { return map_; }
  Engine::OverlapWorld& World() { return world_; }
  bool Resumed() const { return resumed_; }
  // The debug console's skill pick by typed id, with the game's skill rows and this screen's
  // tip banner (SkillManager::GMSkill).
  bool GMSkill(const std::string& strID);
  int Merges() const { return merges_; }

 private:
  // BattleTimeScale
  void SetTimeScale(float scale) override;
  // BattleSaveProvider: the live battle's save object, none once it is over
  std::optional<Framework::JObject> BattleSave() override;
  // BattleRecords
  bool UpdateChapterRecord(int surviveDays) override;
  void OnChapterWon(int chapterId, int day) override;
  void StoreGameSpeed(int speed) override;
  std::vector<const GameClient::SkillData*> DrawSkills(GameClient::PoolType pool, int level) override;
  void ApplySkill(const GameClient::SkillData& skill, bool restore) override;
  const GameClient::SkillData* FindSkill(int skillId) const override;
  void CountHeroLevelUp() override;

  std::optional<Game::BattleSave> ReadPendingSave();
  void InstallHeroes();
  void CallBats();  // a castle hit with the bat skill owned: every Batman block of level 2+
  void InitSkills();
  // The tip banner for a skill taken; a saved battle's replayed picks show none.
  void ShowSkillTip(const std::string& text);
  void InitFeedback(const BattleLayers& layers);
  void InitEffects(const BattleLayers& layers);

  GameClient::GameModule* game_ = nullptr;
  BattleView* view_ = nullptr;
  FunctionRandom random_;
  Engine::OverlapWorld world_;
  HeroManager heroes_;
  MapManager map_;
  std::unique_ptr<BattleFlow> flow_;
  std::unique_ptr<BlockManager> blocks_;
  std::unique_ptr<MonsterManager> monsters_;
  std::unique_ptr<BlockPassiveTargets> passiveTargets_;
  std::unique_ptr<BlockHeroBoard> heroBoard_;
  std::unique_ptr<ArmsManager> arms_;
  std::unique_ptr<SkillControl> skillControl_;
  std::unique_ptr<SkillManager> skills_;
  std::unique_ptr<EngineSoundOut> soundOut_;
  std::unique_ptr<GameSoundManager> sounds_;
  FloatManager* floats_ = nullptr;
  EffectManager effects_;
  BaseEffect* pressEffect_ = nullptr;  // the long press building up, until it is released
  XorShiftRandom feedbackRandom_;  // looks only; the battle's own draws stay untouched
  bool resumed_ = false;
  int merges_ = 0;

 public:
  GameManager();
};

}  // namespace Game

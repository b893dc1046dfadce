/*
 * Runs one battle by building its parts and joining them with callbacks, so that the flow, the
 * board, the monsters, the weapons, the heroes and the skills reach each other through it. Init
 * picks the chapter or the saved battle, creates the parts in the order they depend on each other,
 * replays the save and starts the flow; Update then steps them once a frame, and OnDestroy undoes
 * the ties to the rest of the app. The same object serves the flow as its time scale and its
 * record keeper, and the client as the provider of the battle save.
 */
#include "battle/page/GameManager.h"

#include <algorithm>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/page/ChapterUnlockStat.h"
#include "client/core/Client.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "platform/analytics/StatEvent.h"
#include "units/heroes/BaseHero.h"
#include "units/heroes/GuidedHeroes.h"
#include "units/heroes/HeroBatman.h"
#include "units/heroes/HeroFactory.h"
#include "units/skills/SkillText.h"
#include "units/monsters/PassiveEffects.h"

namespace Game {
namespace {

// The manager constructed last, or null; it is not owned here.
GameManager* gIns = nullptr;

}  // namespace

GameManager* GameManager::Ins() { return gIns; }

// The source is asked through RangeExclusive, so the upper bound b is not drawn: (0, 3) gives 0, 1
// or 2.
GameManager::GameManager()
    : random_([](int a, int b) { return Engine::Random::Shared().RangeExclusive(a, b); }) {
  gIns = this;
}

// A newer manager may already have taken the pointer, so it is cleared only while it still names
// this one.
GameManager::~GameManager() {
  if (gIns == this) gIns = nullptr;
}

// The handlers removed here captured `this`, and the save service holds a bare pointer to it, so
// both must be let go before the object dies.
void GameManager::OnDestroy() {
  if (gIns == this) gIns = nullptr;
  if (monsters_) {
    monsters_->OnSpawned.RemoveAll();
    monsters_->OnRecycled.RemoveAll();
    monsters_->OnHit.RemoveAll();
    monsters_->OnCastle.RemoveAll();
    monsters_->OnStartMove.RemoveAll();
    monsters_->OnDeath.RemoveAll();
  }
  // Another battle may have registered itself since; its registration must stay.
  if (GameClient::Client* client = GameClient::Client::Ins();
      client && client->Services.battleSave == static_cast<GameClient::BattleSaveProvider*>(this)) {
    client->Services.battleSave = nullptr;
  }
  // The scale belongs to the whole engine: a battle closed while paused, or at a raised speed,
  // would otherwise leave that scale to the pages after it.
  Engine::Time::SetTimeScale(1);
}

// The checks hold `game` by reference, so they must not outlive it. A chapter without a row counts
// as one day long, which leaves totalDays with a usable answer even when chapterExists says no.
Game::BattleSave::Checks GameManager::SaveChecks(const GameClient::GameModule& game, std::vector<int> blockIds) {
  Game::BattleSave::Checks checks;
  checks.chapterExists = [&game](int id) { return game.GetChapterData(id) != nullptr; };
  checks.totalDays = [&game](int id) {
    const GameClient::ChapterData* c = game.GetChapterData(id);
    return c ? c->TotalDay : 1;
  };
  checks.skillExists = [&game](int id) { return game.GetSkillByID(id) != nullptr; };
  checks.blockIds = std::move(blockIds);
  return checks;
}

// Moves the stored battle to KeptGameData only on the verdict Kept and returns true just then.
// With any other verdict the save stays where it is, for ReadPendingSave to judge. No block ids
// are passed here, as no hero list exists in this static call.
bool GameManager::SetAsideUnresumable(GameClient::GameModule& game) {
  if (!game.SaveGameData) return false;
  std::string why;
  if (Game::BattleSave::Check(*game.SaveGameData, SaveChecks(game, {}), &why) != Game::BattleSave::Verdict::Kept) {
    return false;
  }
  Engine::Log::Warning("battle: the saved battle cannot be resumed by this build and is kept as stored: ", why);
  game.KeptGameData = std::move(game.SaveGameData);
  // Moving alone need not empty the source: a moved-from std::optional still tests true, and the
  // battle would seem to be pending.
  game.SaveGameData.reset();
  return true;
}

// There are three outcomes. A readable save is returned and also stays in SaveGameData until Init
// has replayed it; one with the verdict Kept moves to KeptGameData; any other is dropped. The last
// two return nothing, and Init starts a fresh battle.
std::optional<Game::BattleSave> GameManager::ReadPendingSave() {
  if (!game_->SaveGameData) return std::nullopt;
  // The ids a saved block may carry are the coin and the heroes of this battle, so heroes_ must be
  // set up before this runs.
  std::vector<int> blockIds = {kCoinId};
  for (int id : heroes_.HeroID()) blockIds.push_back(id);
  std::string why;
  Game::BattleSave::Verdict verdict = Game::BattleSave::Verdict::Resumable;
  std::optional<Game::BattleSave> saved =
      Game::BattleSave::Read(*game_->SaveGameData, SaveChecks(*game_, std::move(blockIds)), &why, &verdict);
  if (!saved && verdict == Game::BattleSave::Verdict::Kept) {
    Engine::Log::Warning("battle: the saved battle cannot be resumed by this build: ", why);
    game_->KeptGameData = std::move(game_->SaveGameData);
    game_->SaveGameData.reset();
  } else if (!saved) {
    Engine::Log::Warning("battle: the saved battle is dropped: ", why);
    game_->SaveGameData.reset();
  }
  return saved;
}

// The targets take plain pointers to the weapons, the clock and the monsters, and the factory
// keeps a copy of them. Those parts must therefore exist before this call and stay in place as
// long as the pool can make heroes.
void GameManager::InstallHeroes() {
  HeroTargets targets{&world_, world_.Tag(MonsterManager::kMonsterTag), arms_.get(), &flow_->Clock(), &random_,
                      monsters_.get()};
  heroes_.pool.SetFactory([this, targets](int heroId) -> std::unique_ptr<BaseHero> {
    const GameClient::HeroData* data = game_->GetHeroData(heroId);
    if (!data) return nullptr;
    const GameClient::HeroInfo* info = game_->GetHeroInfo(heroId);
    // The guided heroes get the first try, and an id they do not handle falls through to the
    // general factory. A hero without stored info is made at level 1; one without a data row gives
    // null above, which pop passes over.
    if (auto hero = MakeGuidedHero(heroId, data, info ? info->Level() : 1, heroes_, targets, *heroBoard_)) return hero;
    return GetBaseHeroByID(heroId, data, info ? info->Level() : 1, heroes_, targets);
  });
  blocks_->heroProvider.pop = [this](int heroId, HeroBlock& block) -> BlockHero* {
    BaseHero* hero = heroes_.pool.Pop(heroId);
    // The cell is read from the block at each call, so the position follows the block when it is
    // moved. The hero holds a reference to the block and must not be asked for its position after
    // the block is gone.
    if (hero) hero->position = [&block] { return BoardGrid::LocalPos(block.Cell()); };
    // The block's attack plays the hero's sound, one at a time per hero.
    if (hero) {
      hero->BlockHero::OnAttack.Register({&effects_, [this, heroId] {
                                           // sounds_ is looked up when the hero attacks, because
                                           // InitFeedback creates it only after this handler is
                                           // installed.
                                           if (sounds_) sounds_->PlayAttackSound(heroId);
                                         }});
    }
    return hero;
  };
  // The downcast holds because pop above hands out nothing but BaseHero objects from the same
  // pool.
  blocks_->heroProvider.push = [this](BlockHero* hero) { heroes_.pool.Push(static_cast<BaseHero*>(hero)); };
  heroes_.onHeroSkill = [this](int heroId, const GameClient::SkillData& data) {
    ShowSkillTip(Utils::GetHeroSkillDsc(data, heroes_.GetUnlockedSkillCount(heroId, data.SkillID)));
    for (HeroBlock* block : blocks_->GetHeroBlocks(heroId, 0)) {
      // A block may be without a hero; the cast keeps the null and the test skips that block.
      if (auto* hero = static_cast<BaseHero*>(block->hero)) hero->RefreshSkill(data);
    }
  };
}

// The order matters: each part takes references or pointers to those made before it. A false
// return comes before the flow exists, which is the state Update and BattleSave test for.
// Everything is wired before flow_->Begin, so the first events already find their listeners.
bool GameManager::Init(GameClient::GameModule& game, BattleView& view, const BattleLayers& layers) {
  game_ = &game;
  view_ = &view;
  heroes_.Init(game.BattleHeroData);
  std::optional<Game::BattleSave> saved = ReadPendingSave();
  resumed_ = saved.has_value();
  // A resumed battle overrides the chapter the player has selected, so the rows read below belong
  // to the saved one.
  if (saved) game.CurSelectChapterID = saved->chapterId;
  if (!game.GetChapterData(game.CurSelectChapterID)) {
    Engine::Log::Warning("battle: chapter ", game.CurSelectChapterID, " has no row; the next chapter is played");
    game.CurSelectChapterID = game.CurMaxChapterID();
  }
  const GameClient::ChapterData* chapter = game.GetChapterData(game.CurSelectChapterID);
  if (!chapter) {
    Engine::Log::Error("battle: chapter ", game.CurSelectChapterID, " has no row; no battle starts");
    return false;
  }
  flow_ = std::make_unique<BattleFlow>(random_, static_cast<BattleTimeScale&>(*this), view,
                                       static_cast<BattleRecords&>(*this));
  blocks_ = std::make_unique<BlockManager>(random_, *flow_, [this](int heroId) {
    const GameClient::HeroData* data = game_->GetHeroData(heroId);
    // A hero without a row gets the same 5 as the rarities other than Rare and UnCommon.
    if (!data) return 5;
    return data->rarity == GameClient::HeroRarity::Rare ? 7 : data->rarity == GameClient::HeroRarity::UnCommon ? 6 : 5;
  });
  blocks_->isFighting = [this] { return flow_->IsFighting(); };
  blocks_->isCanBevel = [this] { return flow_->IsCanBevel(); };
  blocks_->Model().OnBlockLevelUp.Register({this, [this](int, int, bool) { ++merges_; }});
  MonsterTables tables;
  tables.level = [this](const std::string& key) { return game_->GetLevelDataByID(key); };
  tables.monster = [this](int id) { return game_->GetMonsterByID(id); };
  monsters_ = std::make_unique<MonsterManager>(*flow_, random_, world_, std::move(tables));
  // The board and the monsters were built on a reference to the flow, so the flow can learn of
  // them only now, in a second step.
  flow_->Attach(blocks_->Model(), *monsters_);
  arms_ = std::make_unique<ArmsManager>(ArmsWorld{&world_, monsters_->MonsterTag(), monsters_.get()});
  arms_->InitPool(heroes_.HeroID());
  flow_->OnFightEnded.Register({this, [this] { arms_->RecycleAll(); }});
  flow_->OnCastleHit.Register({this, [this] { CallBats(); }});
  flow_->OnSavePoint.Register({this, [] {
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();
  }});
  flow_->OnFightBegan.Register({this, [this] {
                                  // The two maps hold entries from the fight before, which must
                                  // not carry over. This handler is registered before InitSkills
                                  // runs, hence the null test.
                                  if (skills_) {
                                    skills_->SwirlPosY.clear();
                                    skills_->ShadowCloneMap.clear();
                                  }
                                  for (HeroBlock* block : blocks_->GetAllBlocks()) {
                                    if (!block->IsCoin()) block->BeginFight();
                                  }
                                }});
  // Made before the skills and the sounds exist; SetSkills and SetSounds below hand them over once
  // they are created.
  heroBoard_ = std::make_unique<BlockHeroBoard>(*blocks_, &effects_, [this] { return flow_->IsFighting(); });
  InstallHeroes();

  std::vector<int> heroIds(heroes_.HeroID().begin(), heroes_.HeroID().end());
  map_.Init(layers.map, 10, 15, chapter->ID, &blocks_->Model().Grid());
  // Points into the local `saved`, so it is valid only until Init returns. Null means that no
  // stored board is passed on.
  const BlockInfo* blockInfo = saved && saved->blockInfo ? &*saved->blockInfo : nullptr;
  blocks_->Init(layers.blocks, map_, heroIds, blockInfo);
  passiveTargets_ = std::make_unique<BlockPassiveTargets>(*blocks_);
  monsters_->Init(&blocks_->Model(), passiveTargets_.get());
  InitSkills();
  heroBoard_->SetSkills(skills_.get());
  InitFeedback(layers);
  heroBoard_->SetSounds(sounds_.get());
  InitEffects(layers);
  {
    // While `replay` lives, ShowSkillTip stays silent. Its scope closes before the reserved skill
    // is added, so that new pick can show its tip.
    SkillManager::Recovering replay(*skills_);  // the saved picks come back without tips
    flow_->Init(*chapter, game.GameSpeed, saved);
  }
  if (game.ReserveSkillID != 0) {
    if (const GameClient::SkillData* reserved = game.GetSkillByID(game.ReserveSkillID)) flow_->AddSkill(*reserved);
    // Cleared even when the id has no row, so a reservation is spent by one battle and does not
    // come back in the next.
    game.ReserveSkillID = 0;
  }
  // From now on the save takes the live battle; none once it is over.
  game.SaveGameData.reset();
  if (game.KeptGameData) {
    Engine::Log::Info("battle: a new battle replaces the saved one this build could not resume");
    game.KeptGameData.reset();
  }
  // Registered after the replay, so a save asked for earlier does not reach a half-built battle
  // through this provider.
  if (GameClient::Client* client = GameClient::Client::Ins()) client->Services.battleSave = this;
  flow_->Begin();
  (void)layers.monsters;
  return true;
}

// Does nothing until Init has made the flow. The board and the flow go first, then the monsters
// and the weapons move, and the world steps last, on the places they have reached in this frame.
void GameManager::Update() {
  if (!flow_) return;
  const float dt = Engine::Time::DeltaTime();
  blocks_->Update();
  // The flow gets both times: at scale 0 the first is 0, which also halts the monsters and the
  // weapons below, while the second keeps the real-time waits running.
  flow_->Update(dt, Engine::Time::UnscaledDeltaTime());
  monsters_->Update(dt);
  arms_->Update(dt);
  world_.Step();
}

// Runs on each castle hit and needs the bat skill among the picks. Blocks of level 1 are passed
// over: with blocks of levels 1, 2 and 3, two of them call their bats.
void GameManager::CallBats() {
  if (!skills_ || !skills_->HaveSkill().contains(HeroBatman::kCallBatSkillId)) return;
  for (HeroBlock* block : blocks_->GetHeroBlocks(HeroBatman::kId, 0)) {
    if (block->level <= 1) continue;
    // The pool may hand out a hero of another class for this id, so the type is tested at run
    // time; a null hero fails the test as well.
    if (auto* bat = dynamic_cast<HeroBatman*>(static_cast<BaseHero*>(block->hero))) bat->CallBats();
  }
}

void GameManager::SetTimeScale(float scale) { Engine::Time::SetTimeScale(scale); }

// Before the flow exists there is nothing to store, and the empty result says so.
std::optional<Framework::JObject> GameManager::BattleSave() {
  return flow_ ? flow_->ToSaveObject() : std::nullopt;
}

bool GameManager::UpdateChapterRecord(int surviveDays) { return game_->UpdateChapterRecord(surviveDays); }

// The statistic and the hero-battle event go out for each win, but progress moves only for the
// chapter right after the completed ones. With 3 completed, winning chapter 4 makes it 4 and runs
// the unlock checks; winning chapter 2 again returns early.
void GameManager::OnChapterWon(int chapterId, int day) {
  GameClient::StatEvent::Level_Success.Trigger("level_success_id", chapterId);
  game_->OnHitHeroBattle(2, std::to_string(chapterId) + "-" + std::to_string(day));
  if (chapterId != game_->CompletedChapterCount + 1) return;  // won again: nothing new
  ++game_->CompletedChapterCount;
  game_->CurSelectChapterID = game_->CurMaxChapterID();
  GameClient::GameModule::EventOnUpdateMaxChapter.Trigger();
  GameClient::TaskEvents::EventOnChapterLevelUp.Trigger();
  // The unlock statistic carries the tries of the chapter before; the count starts again.
  if (auto stat = ChapterUnlockStat(game_->CompletedChapterCount, game_->CurrentLevelNumberOfChallenges)) {
    GameClient::Client* client = GameClient::Client::Ins();
    if (GameClient::AnalyticsService* analytics = client ? client->Services.analytics : nullptr) {
      analytics->Event(stat->name, stat->parameters);
    }
  }
  game_->CurrentLevelNumberOfChallenges = 0;
  game_->CheckHeroUnlock();
  game_->CheckAfkUnlock();
  game_->CheckGrowPackUnlock();
}

void GameManager::StoreGameSpeed(int speed) { game_->GameSpeed = speed; }

// Needs the flow's clock and the monsters, so it runs after both are made. The sound switch is
// passed as a function and read when asked, so a change of the setting in mid-battle takes effect.
void GameManager::InitFeedback(const BattleLayers& layers) {
  soundOut_ = std::make_unique<EngineSoundOut>(layers.sounds, [this] { return game_->IsOpenSound; });
  sounds_ = std::make_unique<GameSoundManager>(*soundOut_, flow_->Clock());
  sounds_->Init();
  if (layers.floats) {
    floats_ = layers.floats->AddComponent<FloatManager>();
    floats_->Init();
  }
  monsters_->OnHit.Register({this, [this](MonsterBlock& m, int harm) {
                               sounds_->PlayBeAttacked();
                               // The layer for the numbers is optional: without it the hit is
                               // still heard, but no damage is shown.
                               if (!floats_) return;
                               const float raise = static_cast<float>(feedbackRandom_.Range(40, 141));
                               floats_->ShowDamage(ToLayer(m.Position()), raise, m.lastHarmAttribute, harm,
                                                   m.lastHarmResisted);
                             }});
  monsters_->OnCastle.Register({this, [this](MonsterBlock&) { sounds_->PlayLoseLife(); }});
}

// Without an effects layer none of these handlers are registered, so pressEffect_ stays null and
// the battle runs without effects.
void GameManager::InitEffects(const BattleLayers& layers) {
  if (!layers.effects) return;
  effects_.Init(layers.effects);
  monsters_->OnStartMove.Register({this, [this](MonsterBlock& m) { effects_.CreatePortal(m.Cell(), m.Position()); }});
  monsters_->OnDeath.Register({this, [this](MonsterBlock& m) {
                                 effects_.CreateEffect(EffectType::MonsterDeath, m.Position());
                               }});
  monsters_->OnPassive.Register({&effects_, [this](MonsterBlock& m, GameClient::MonsterPassiveSkillType type,
                                                   CellPos cell) { PlayPassiveEffect(effects_, sounds_.get(), m, type, cell); }});
  blocks_->Model().OnBlockLevelUp.Register({&effects_, [this](int uid, int, bool) {
                                              // The event carries the block's uid, and its view
                                              // may not be found; the merge then shows no effect.
                                              if (HeroBlock* block = blocks_->ViewOf(uid))
                                                effects_.CreateEffect(EffectType::Merge, BoardGrid::LocalPos(block->Cell()));
                                            }});
  blocks_->onPressEffect = [this](CellPos cell, bool on) {
    if (on) {
      pressEffect_ = effects_.CreateEffect(EffectType::PressDelete, BoardGrid::LocalPos(cell));
    } else if (pressEffect_) {
      // The effect may have ended and gone back by itself during the press, so it is returned only
      // while it still shows; that avoids recycling it twice.
      if (pressEffect_->IsShowing()) effects_.Recycle(pressEffect_);
      pressEffect_ = nullptr;
    }
  };
  // Fight end and revive: every effect goes back (a trapped hero's bubble too).
  flow_->OnFightEnded.Register({&effects_, [this] {
                                  // Forgotten before the sweep, so that a release of the press
                                  // after the fight does not touch an effect that is already back
                                  // in the pool.
                                  pressEffect_ = nullptr;
                                  effects_.RecycleAllEffect();
                                }});
}

// Tips are held back while saved picks are replayed. Without skills_ nothing can be replaying, so
// the tip goes through.
void GameManager::ShowSkillTip(const std::string& text) {
  if (view_ && (!skills_ || !skills_->IsRecovering())) view_->ShowTips(text);
}

// The targets are plain pointers into the flow, the board and the monsters, so these must be built
// before and outlive skillControl_. The skill manager in turn keeps a pointer to skillControl_,
// which is why that is made first.
void GameManager::InitSkills() {
  SkillTargets targets;
  targets.flow = flow_.get();
  targets.heroes = &heroes_;
  targets.board = &blocks_->Model();
  targets.monsterExpUp = &monsters_->expUp;
  targets.monsterSpeedDown = &monsters_->speedDown;
  targets.random = &random_;
  targets.showTips = [this](const std::string& text) { ShowSkillTip(text); };
  skillControl_ = std::make_unique<SkillControl>(std::move(targets));
  skills_ = std::make_unique<SkillManager>(random_);
  std::vector<int> heroIds(heroes_.HeroID().begin(), heroes_.HeroID().end());
  SkillPoolSources sources;
  sources.common = game_->GetSkillByPool(GameClient::PoolType::Common, &heroIds);
  sources.box = game_->GetSkillByPool(GameClient::PoolType::Box, &heroIds);
  sources.hero = game_->GetSkillByPool(GameClient::PoolType::Hero, &heroIds);
  sources.boss = game_->GetSkillByPool(GameClient::PoolType::Boss, &heroIds);
  // The day is passed as a function because it changes during the battle, while the highest
  // chapter is read once, here.
  skills_->Init(std::move(sources), game_->CurMaxChapterID(), [this] { return flow_->CurDay(); }, skillControl_.get(),
                &heroes_);
}

// The level counts only for the box draw, which also answers for a pool without a case of its own,
// such as Common.
std::vector<const GameClient::SkillData*> GameManager::DrawSkills(GameClient::PoolType pool, int level) {
  switch (pool) {
    case GameClient::PoolType::Hero: return skills_->GetHeroSkill();
    case GameClient::PoolType::Boss: return skills_->GetBossSkill();
    default: return skills_->GetBoxSkill(level);
  }
}

// `restore` is passed on so the skill manager can tell a replayed pick from a new one.
void GameManager::ApplySkill(const GameClient::SkillData& skill, bool restore) { skills_->AddSkill(skill, restore); }

const GameClient::SkillData* GameManager::FindSkill(int skillId) const { return game_->GetSkillByID(skillId); }

void GameManager::CountHeroLevelUp() { ++game_->HeroLevelUpNum; }

// Refuses with false until InitSkills has run; after that the skill manager's own answer is
// returned.
bool GameManager::GMSkill(const std::string& strID) {
  if (!skills_) return false;
  return skills_->GMSkill(strID, [this](int id) { return FindSkill(id); },
                          [this](const std::string& text) { view_->ShowTips(text); });
}

}  // namespace Game

/*
 * Drives a battle's fights over a pool of reusable monster objects. StartAttack picks the day's
 * row and empties the field; Update then advances the wave schedule, whose callback is SpawnWave,
 * and steps the monsters in play. all_ owns the monster objects until the manager dies, while
 * free_ and curMonsters_ hold bare pointers to them, so Extract and Recycle only move pointers
 * unless the pool has to grow.
 */
#include "units/monsters/MonsterManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Game {

MonsterManager::MonsterManager(BattleFlow& flow, BoardRandom& random, Engine::OverlapWorld& world, MonsterTables tables)
    : flow_(flow), random_(random), world_(world), tables_(std::move(tables)), monsterTag_(world.Tag(kMonsterTag)) {
  for (int i = 0; i < kPoolSize; ++i) {
    all_.push_back(std::make_unique<MonsterBlock>(*this));
    free_.push_back(all_.back().get());
  }
}

MonsterManager::~MonsterManager() {
  // Done in the body, before any member is destroyed, because each monster keeps a reference to
  // this manager.
  for (auto& m : all_) m->Hide();
}

void MonsterManager::Init(const BoardModel* board, PassiveTargets* targets) {
  board_ = board;
  targets_ = targets;
  appearMonsterIDs_.clear();
}

const GameClient::LevelData* MonsterManager::GetLevelData(int day) const {
  if (!tables_.level) return nullptr;
  return tables_.level(GameClient::LevelData::LevelKey(flow_.ChapterId(), day));
}

std::vector<int> MonsterManager::GetSafePosX() const {
  std::vector<int> columns;
  if (!board_) return columns;
  // Rows run from the highest y down, so columns come in order of discovery, not sorted: heroes at
  // x 3 in the top row and x 1 below it give {3, 1}.
  for (int y = board_->MAXYIndex(); y >= board_->MINYIndex(); --y) {
    for (int x = board_->MINXIndex(); x <= board_->MAXXIndex(); ++x) {
      const BoardBlock& b = board_->At({x, y});
      if (!b.Exists() || b.IsCoin() || b.level < 2) continue;
      if (std::find(columns.begin(), columns.end(), x) == columns.end()) columns.push_back(x);
    }
  }
  return columns;
}

void MonsterManager::StartAttack(int day) {
  Engine::Log::Info("天数", day);
  curDay_ = day;
  isNewPlayerProtect_ = flow_.ChapterId() == 1;
  // A snapshot for the whole fight: later changes on the board do not alter it until the next
  // StartAttack.
  safePosX_ = isNewPlayerProtect_ ? GetSafePosX() : std::vector<int>{};
  curLevelData_ = GetLevelData(day);
  if (!curLevelData_) {
    Engine::Log::Error("monsters: no Level row \"", GameClient::LevelData::LevelKey(flow_.ChapterId(), day),
                       "\"; the fight of day ", day, " ends at once");
  }
  waves_.Start(curLevelData_);
  ClearMonster();
}

void MonsterManager::Update(float dt) {
  if (!flow_.IsFighting()) return;
  // Tested before the schedule advances, so a last wave that releases nothing ends the fight on a
  // later frame, not on its own.
  if (waves_.AllSpawned()) {
    if (curMonsters_.empty()) {
      flow_.OnAttackFinish();
      return;
    }
  } else {
    waves_.Update(dt, [this](int wave) { SpawnWave(wave); });
  }
  // A monster may leave the list (arrival, recycling) or add to it (summons) while it steps.
  const std::vector<MonsterBlock*> field = curMonsters_;
  for (MonsterBlock* m : field) {
    // The copy can still hold a monster recycled earlier in this pass; one summoned now is not in
    // it and first steps next frame.
    if (m->IsActive()) m->Update(dt);
    if (!flow_.IsFighting()) break;  // the castle fell
  }
}

MonsterBlock* MonsterManager::Extract() {
  if (free_.empty()) {
    all_.push_back(std::make_unique<MonsterBlock>(*this));
    return all_.back().get();
  }
  MonsterBlock* m = free_.back();
  free_.pop_back();
  return m;
}

void MonsterManager::SpawnWave(int wave) {
  const GameClient::TroopData* troop =
      curLevelData_ && wave < static_cast<int>(curLevelData_->troopData.size())
          ? curLevelData_->troopData[static_cast<size_t>(wave)].get()
          : nullptr;
  if (!troop) {
    Engine::Log::Warning("monsters: day ", curDay_, " has no troop for wave ", wave + 1, " (an empty wave)");
  }
  const bool boss = flow_.IsBossLevel();
  for (const MonsterRelease& release : WaveSchedule::Releases(troop)) {
    const GameClient::MonsterData* data = tables_.monster ? tables_.monster(release.monsterId) : nullptr;
    if (!data) {
      Engine::Log::Error("monsters: troop ", troop->troopID, " names monster ", release.monsterId,
                         ", which has no row; skipped");
      continue;
    }
    MonsterBlock* m = Extract();
    // Range leaves out its upper bound, hence the + 1: a troop with rows 2 to 4 draws from
    // Range(2, 5).
    const int y = random_.Range(troop->minY, troop->maxY + 1);
    curMonsters_.push_back(m);
    m->Init(*data, *curLevelData_, y, release.delay, boss);
    OnSpawned.Trigger(*m);
  }
  Engine::Log::Debug("第", waves_.Spawned(), "波");
  // Reported for the first wave even when its troop is missing or released nothing.
  if (wave == 0) flow_.OnFirstWaveSent();
}

void MonsterManager::CallMonster(int monsterId, int x, int y, float t) {
  const GameClient::MonsterData* data = tables_.monster ? tables_.monster(monsterId) : nullptr;
  if (!data || !curLevelData_) return;
  MonsterBlock* m = Extract();
  curMonsters_.push_back(m);
  m->InitSummoner(*data, *curLevelData_, y, x, t);
  OnSpawned.Trigger(*m);
}

void MonsterManager::Recycle(MonsterBlock& m) {
  auto it = std::find(curMonsters_.begin(), curMonsters_.end(), &m);
  // Off the list and inactive means it is back already; pushing it again would put one object in
  // free_ twice, and two spawns would share it.
  if (it == curMonsters_.end() && !m.IsActive()) return;
  if (it != curMonsters_.end()) curMonsters_.erase(it);
  m.Hide();
  free_.push_back(&m);
  OnRecycled.Trigger(m);
}

void MonsterManager::ClearMonster() {
  // Recycle erases from curMonsters_, so the loop needs its own copy.
  const std::vector<MonsterBlock*> field = curMonsters_;
  for (MonsterBlock* m : field) Recycle(*m);
}

bool MonsterManager::AddAppearMonsterID(int monsterId) {
  if (std::find(appearMonsterIDs_.begin(), appearMonsterIDs_.end(), monsterId) != appearMonsterIDs_.end()) return false;
  appearMonsterIDs_.push_back(monsterId);
  return true;
}

void MonsterManager::AddHarm(int heroId, std::int64_t harm) {
  harmByHero_[heroId] += harm;
  harmTable_.AddHarm(flow_.CurDay(), heroId, harm);
}

}  // namespace Game

#pragma once
// A battle flow with recording ports and a real board, for the flow and save tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/board/model/BoardModel.h"
#include "battle/board/model/TextBoard.h"
#include "battle/flow/BattleFlow.h"

namespace Game::Testing {

struct RecordingScale : BattleTimeScale {
  float scale = 1;
  void SetTimeScale(float s) override { scale = s; }
};

struct RecordingView : BattleView {
  std::vector<int> warnings;  // lanes shown; -1 for a hide
  int revives = 0, fails = 0, wins = 0, castleHits = 0;
  void ShowBossWarning(int lane) override { warnings.push_back(lane); }
  void HideBossWarning() override { warnings.push_back(-1); }
  void ShowRevive(bool) override { ++revives; }
  void ShowFail(bool) override { ++fails; }
  void ShowWin(bool) override { ++wins; }
  void OnCastleHit() override { ++castleHits; }
  // Tutorial steps: every step is done unless a test says otherwise; an open step closes at once.
  bool guidesDone = true;
  std::vector<int> guides;  // steps shown, in order
  bool IsGuideDone(int) const override { return guidesDone; }
  void ShowGuide(int step, std::function<void()> done) override {
    if (!guidesDone) guides.push_back(step);
    if (done) done();
  }
};

struct RecordingRecords : BattleRecords {
  std::vector<std::unique_ptr<GameClient::SkillData>> skills;
  std::vector<int> applied;
  std::vector<int> restored;
  int wonChapter = 0;
  int heroLevelUps = 0;
  std::function<void(bool restore)> onApply;  // what a skill does to the battle as it is applied
  RecordingRecords() {
    for (int id : {100100, 100101, 100102}) {
      skills.push_back(std::make_unique<GameClient::SkillData>());
      skills.back()->SkillID = id;
    }
  }
  std::vector<const GameClient::SkillData*> DrawSkills(GameClient::PoolType, int) override {
    return {skills[0].get(), skills[1].get(), skills[2].get()};
  }
  void ApplySkill(const GameClient::SkillData& s, bool restore) override {
    (restore ? restored : applied).push_back(s.SkillID);
    if (onApply) onApply(restore);
  }
  void CountHeroLevelUp() override { ++heroLevelUps; }
  const GameClient::SkillData* FindSkill(int id) const override {
    for (const auto& s : skills)
      if (s->SkillID == id) return s.get();
    return nullptr;
  }
  void OnChapterWon(int chapterId, int) override { wonChapter = chapterId; }
};

struct FakeMonsters : MonsterSim {
  std::vector<int> attacks;  // days started
  int clears = 0;
  int bossX = 1;
  void StartAttack(int day) override { attacks.push_back(day); }
  void ClearMonster() override { ++clears; }
  int BossX() const override { return bossX; }
  void SetBossX(int column) override { bossX = column; }
};

struct FlowRig {
  XorShiftRandom random{7};
  BoardRandom& draws;  // the flow's and the board's: `random` unless the rig was given others
  RecordingScale scale;
  RecordingView view;
  RecordingRecords records;
  FakeMonsters monsters;
  GameClient::ChapterData chapter = MakeChapter(1, 20, 100);
  BattleFlow flow{draws, scale, view, records};
  BoardModel board{draws, flow};

  static GameClient::ChapterData MakeChapter(int id, int totalDay, int maxExp) {
    GameClient::ChapterData c;
    c.ID = id;
    c.TotalDay = totalDay;
    c.MaxExp = maxExp;
    return c;
  }

  explicit FlowRig(int totalDay = 20, int maxExp = 100, BoardRandom* otherDraws = nullptr)
      : draws(otherDraws ? *otherDraws : random) {
    chapter.TotalDay = totalDay;
    chapter.MaxExp = maxExp;
    flow.Attach(board, monsters);
    board.Init({200001, 200002, 200003, 200004});
  }
  void Start(const std::optional<BattleSave>& saved = std::nullopt) { flow.Init(chapter, 1, saved); }
  // Runs the flow's waits and the board for `seconds` of frames at the current scale.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      board.Update(scale.scale / 60);
      flow.Update(scale.scale / 60, 1.0f / 60);
    }
  }
  // Spends the steps and lets the board settle: the fight starts after its transition.
  void EnterFight() {
    while (flow.CurStep() > 0) flow.SubStep();
    if (flow.Phase() == BattlePhase::Starting) flow.OnCompleteFinish();
    flow.OnCompleteFinish();
  }
  // One whole day: fight, then the monsters report the field clear.
  void PlayDay() {
    EnterFight();
    flow.OnAttackFinish();
    while (flow.CurrentOffer()) flow.ChooseOffer(0);
    Run(3);  // a carry-over's show and refill
  }
};

}  // namespace Game::Testing

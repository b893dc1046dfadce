#pragma once
// The handler table of the seventeen common skills: each handler changes one run-wide value of
// the battle (steps, castle hit points, hero bonuses, monster speed and experience, board rows
// and rules, hero levels on the board) and shows the skill's tip. Hero skills (type above
// 200000) go to the roster instead (SkillManager).
//
//   SkillTargets targets{&flow, &heroes, &board, &monsterExpUp, &monsterSpeedDown, &random, showTip};
//   SkillControl control(targets);
//   control.UseSkill(row);                 // unknown types: "暂无技能" in the log

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/board/model/BoardRandom.h"
#include "client/rows/SkillData.h"

namespace Game {

class BattleFlow;
class BoardModel;
class HeroManager;

// What the handlers change. Any pointer may be null; its handlers then change nothing there.
struct SkillTargets {
  BattleFlow* flow = nullptr;
  HeroManager* heroes = nullptr;
  BoardModel* board = nullptr;
  float* monsterExpUp = nullptr;      // more battle experience per kill
  float* monsterSpeedDown = nullptr;  // all monsters slower
  BoardRandom* random = nullptr;      // random level-ups
  std::function<void(const std::string&)> showTips;  // the battle screen's tip banner
};

class SkillControl {
 public:
  using Handler = std::function<void(const GameClient::SkillData&)>;
  using HeroHandler = std::function<void(const GameClient::HeroSkillData&)>;

  explicit SkillControl(SkillTargets targets);

  // Applies one common skill row by its type.
  void UseSkill(const GameClient::SkillData& data);
  bool HasHandler(int skillType) const { return funs_.contains(skillType) || heroFuns_.contains(skillType); }

  // "15" for 0.15: the value times 100, rounded half to even.
  static std::string FloatToPercentage(float value);

 private:
  void ShowTips(const GameClient::SkillData& data);
  void ShowTips(int type, const std::vector<std::string>& args);
  void Register(int type, bool needsParam, Handler handler);
  void RegisterHero(int type, HeroHandler handler);
  void HeroLevelUp(const GameClient::SkillData& data);

  SkillTargets t_;
  std::map<int, Handler> funs_;
  std::map<int, HeroHandler> heroFuns_;
};

}  // namespace Game

#pragma once
// The monster introduction: the first time a kind of monster comes onto the board in a battle,
// a panel slides in from the right with its picture and its tip ("MONSTER_TIPS_<id>"), stays
// three seconds of battle time and leaves; kinds met meanwhile wait in a queue (each once).
// Template "UI/MonsterIllustrate"; parts by name: "ImgMonsterIcon", "TxtTips", "GoAttribute"
// (the attribute badge, kept hidden: the tip says what the monster resists).
//
//   auto* illustrate = MonsterIllustrate::Attach(node, [&](int id) { return game.GetMonsterByID(id); });
//   illustrate->Push(301002, false);

#include <deque>
#include <functional>

#include "client/rows/MonsterData.h"
#include "engine/scene/Component.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

namespace Game {

class MonsterIllustrate final : public Engine::Component {
 public:
  static constexpr float kParkedX = 1580;
  static constexpr float kParkedY = 202.5f;
  static constexpr float kSlideTime = 0.4f;  // scaled seconds
  static constexpr float kShowTime = 3.0f;   // scaled seconds once it has arrived
  static constexpr const char* kTemplate = "UI/MonsterIllustrate";

  using MonsterRows = std::function<const GameClient::MonsterData*(int monsterId)>;

  // The panel on an instance of the template that the page's template holds, parked. Null
  // (the misses logged) when a part is missing.
  static MonsterIllustrate* Attach(Engine::GameObject* root, MonsterRows rows);
  // Queues the kind unless it waits already; `isBoss` is not used.
  void Push(int monsterId, bool isBoss);
  void Update() override;

  bool IsShowing() const { return isShowing_; }
  int ShownMonster() const { return shown_; }
  std::size_t Waiting() const { return monsterQueue_.size(); }
  float PanelX() const;

 private:
  bool Bind();
  void Show(int monsterId);
  void Park();

  MonsterRows rows_;
  UI::Image* imgMonsterIcon_ = nullptr;
  UI::Text* txtTips_ = nullptr;
  Engine::GameObject* goAttribute_ = nullptr;
  std::deque<int> monsterQueue_;
  bool isShowing_ = false;
  int shown_ = 0;
};

}  // namespace Game

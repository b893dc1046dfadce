#pragma once
// One tutorial step as the overlay shows it: its number (the key of its done flag), the element
// below it points at, the hole it leaves in the darkening, the tip, the hand and arrow, the
// picture and whether a tap anywhere closes it. The twelve factories are the only makers of
// steps: 1 to 8 belong to the battle, 9 to 12 to the home page.
//
// Elements are held by weak handles, and `owner` names the screen that asked: a step whose
// screen went away is never shown, and its callback never runs (GuideBoard::DropOwner).

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace UI {
class RectTransform;
}

namespace Game {

enum class GuideHand { NONE = 0, BIG = 1, SMALL = 2 };
enum class GuideArrow { NONE = 0, BIG = 1, SMALL = 2 };

struct GuideData {
  int ID = 0;
  Engine::Handle<Engine::GameObject> target;    // pointed at, and reachable through the hole
  Engine::Handle<UI::RectTransform> maskInfo;   // the hole; none: the target's rectangle, or no hole
  std::string textTips;                          // localised when the factory runs
  float tipsY = 0;                               // the tip's height, up from the screen's centre
  bool isClickClose = false;                     // a tap closes it (else the action it teaches)
  GuideHand guideHand = GuideHand::NONE;
  std::string spDsc;                             // picture shown with the tip, or none
  GuideArrow guideArrow = GuideArrow::NONE;
  Engine::Vec2 guideHandPos{};                   // the hand's point on screen
  Engine::Handle<Engine::GameObject> owner;      // the screen that asked (none: lives on its own)

  static GuideData Create1();
  static GuideData Create2(UI::RectTransform* maskInfo);
  static GuideData Create3();
  static GuideData Create4(Engine::GameObject* target, float handPosX, float handPosY);
  static GuideData Create5(UI::RectTransform* maskInfo);
  static GuideData Create6(Engine::GameObject* target);
  static GuideData Create7(Engine::GameObject* target, UI::RectTransform* maskInfo);
  static GuideData Create8(UI::RectTransform* maskInfo);
  static GuideData GuideOutGame(Engine::GameObject* target);
  static GuideData GuideBeginTask(Engine::GameObject* target);
  static GuideData GuideClickHero(Engine::GameObject* target, UI::RectTransform* maskInfo);
  static GuideData GuideHeroDetail(UI::RectTransform* maskInfo);
  // The home page's step `step` (9 to 12) around `target`; ID 0 for any other step.
  static GuideData ForHomeStep(int step, Engine::GameObject* target);
};

}  // namespace Game

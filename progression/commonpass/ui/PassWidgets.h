#pragma once
// Small builders the pass and fund screens share: placed elements, labels, buttons, bars and
// reward cells, all anchored at the parent's top centre with `y` down from its top edge.

#include <functional>
#include <string>

#include "client/rewards/Reward.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
}

namespace UI {
class Image;
class ScrollRect;
}

namespace GameClient::PassUI {

inline const Engine::Color kInk = Engine::Color::Hex(0x2B1D14);
inline const Engine::Color kLight = Engine::Color::Hex(0xFFF8E7);
inline const Engine::Color kGold = Engine::Color::Hex(0xFFC93C);
inline const Engine::Color kGrass = Engine::Color::Hex(0x7CC65A);

Engine::GameObject* Place(Engine::GameObject* object, float x, float y, float w, float h);
Engine::GameObject* Box(Engine::GameObject* parent, const std::string& name, float x, float y, float w,
                        float h);
UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                float x, float y, float w, float h,
                UI::Text::Anchor align = UI::Text::Anchor::MiddleCenter, Engine::Color color = kInk);
Engine::GameObject* Button(Engine::GameObject* parent, const std::string& name, const std::string& text,
                           const char* sprite, float x, float y, float w, float h,
                           std::function<void()> onClick, int fontSize = 0);
UI::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite,
                   float x, float y, float w, float h);
// A track with a horizontal fill; returns the fill.
UI::Image* Bar(Engine::GameObject* parent, const std::string& name, float x, float y, float w, float h,
               Engine::Color fill = kGrass);
// A vertical scroll view placed like the others; its content takes rows by hand.
UI::ScrollRect* Scroll(Engine::GameObject* parent, const std::string& name, float x, float y, float w,
                       float h);
// One reward as a cell of the shared reward widget; boxes show their own chest. `inList` (the
// pass dialogs' lists, which add up what they show): counts above 1000 read "1.2k" and every
// chest is counted, a single one "x1"; else counts are in full and a single chest uncounted.
Engine::GameObject* RewardCell(Engine::GameObject* parent, const Reward& reward, float scale,
                               bool inList);
// "1.5k" for 1500, "1.001k" for 1001, the plain number up to 1000.
std::string ShortCount(int num);
// Lays `rewards` out as cells in rows of `perRow` under `parent`, from `top` down. With
// `poolCells` the random pieces of types 31 to 33 get the pool cell with its hero list.
float RewardGrid(Engine::GameObject* parent, const RewardList& rewards, float top, int perRow, float scale,
                 bool poolCells = false);

}  // namespace GameClient::PassUI

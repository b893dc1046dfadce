/*
 * Builds two modal screens in code and reports the player's choice through a callback. Each Show
 * function makes a root canvas, attaches a OneAnswer holding the callback and returns at once; a
 * button, the countdown or the destruction of the canvas later feeds that OneAnswer. The first to
 * arrive destroys the canvas and runs the callback, and later ones find it empty. Listeners and
 * the countdown keep a raw pointer to the OneAnswer, which relies on them living on the same
 * canvas.
 */
#include "platform/native/desktop/StandInScreens.h"

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"

namespace GameClient::StandIn {

namespace {

// Answers once: by the screen's own choice, or as "no" when the screen goes away first.
class OneAnswer final : public Engine::Component {
 public:
  // Empty means already answered, or not yet set by the Show function; Give then does nothing.
  std::function<void(bool)> onAnswer;
  void Give(bool value) {
    if (!onAnswer) return;
    // The callback is taken out before Destroy, since OnDestroy calls Give(false) and could
    // otherwise answer no ahead of the real choice. It runs last and from a local, so nothing here
    // is touched after it.
    auto answer = std::move(onAnswer);
    onAnswer = nullptr;
    Engine::GameObject::Destroy(gameObject());
    answer(value);
  }
  void OnDestroy() override { Give(false); }
};

// Counts the video down on unscaled time and answers true at zero.
class Countdown final : public Engine::Component {
 public:
  float remaining = 0;
  UI::Text* label = nullptr;
  OneAnswer* answer = nullptr;
  void Update() override {
    remaining -= Engine::Time::UnscaledDeltaTime();
    // A length of zero or less answers true on the first Update. Returning here leaves the label
    // alone once the canvas has been given up for destruction.
    if (remaining <= 0) {
      answer->Give(true);
      return;
    }
    // Rounding up keeps a started second on show: 4.2 left reads 5, and 1 stays until the end, so
    // 0 is not displayed.
    label->text = std::to_string(static_cast<int>(std::ceil(remaining)));
  }
};

// A full-screen root canvas that blocks input below it.
Engine::GameObject* Backdrop(const std::string& name, Engine::Color shade) {
  Engine::GameObject* canvas = UI::Factory::RootCanvas(name, kSortingOrder, "Top");
  UI::Image* block = UI::Factory::AddImage(UI::Factory::Stretched("Backdrop", canvas), "");
  block->color = shade;
  return canvas;
}

UI::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text,
                int size, Engine::Vec2 box, float y, Engine::Color color) {
  Engine::GameObject* element = UI::Factory::Element(name, parent, box);
  // Offsets grow downward: the store title at -220 sits above the price at 30.
  element->GetComponent<UI::RectTransform>()->anchoredPosition = {0, y};
  return UI::Factory::AddText(element, text, size, color);
}

}  // namespace

UI::Button* CornerCloseButton(Engine::GameObject* canvas, const std::string& name) {
  UI::Button* close = UI::Factory::MakeButton(canvas, name,
                                              Framework::LocalizedUtil::T("UI_COMMON_CLOSE"),
                                              UI::Factory::kButtonRed, {240, 100});
  auto* rect = close->gameObject()->GetComponent<UI::RectTransform>();
  // Anchors and pivot share the corner, so the offset puts the button's own corner 40 units in
  // from the right edge and 80 below the top.
  rect->anchorMin = rect->anchorMax = {1, 0};
  rect->pivot = {1, 0};
  rect->anchoredPosition = {-40, 80};
  return close;
}

void ShowStore(const std::string& product, const std::string& price,
               std::function<void(bool buy)> onChoice) {
  Engine::GameObject* canvas = Backdrop(kStoreScreen, Engine::Color::Hex(0x000000, 0xA0));
  auto* answer = canvas->AddComponent<OneAnswer>();
  answer->onAnswer = std::move(onChoice);
  Engine::GameObject* panel = UI::Factory::Element("Panel", canvas, {860, 640});
  UI::Factory::AddImage(panel, UI::Factory::kPanel, UI::Image::Type::Sliced);
  Label(panel, "TxtStore", Framework::LocalizedUtil::T("UI_STANDIN_STORE_TITLE"), 44, {760, 80},
        -220, Engine::Palette::TextDark);
  Label(panel, "TxtProduct", product, 56, {760, 120}, -90, Engine::Palette::TextDark);
  Label(panel, "TxtPrice", price, 64, {760, 100}, 30, Engine::Palette::DeepWood);
  UI::Button* buy = UI::Factory::MakeButton(panel, "BtnBuy",
                                            Framework::LocalizedUtil::T("UI_STANDIN_STORE_BUY"));
  buy->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {200, 200};
  UI::Button* cancel =
      UI::Factory::MakeButton(panel, "BtnCancel", Framework::LocalizedUtil::T("UI_COMMON_CANCEL"),
                              UI::Factory::kButtonRed);
  cancel->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {-200, 200};
  buy->onClick.AddListener([answer] { answer->Give(true); });
  cancel->onClick.AddListener([answer] { answer->Give(false); });
}

void ShowVideo(bool rewarded, float seconds, std::function<void(bool watchedToEnd)> onDone) {
  Engine::GameObject* canvas = Backdrop(kVideoScreen, Engine::Color::Hex(0x101820));
  auto* answer = canvas->AddComponent<OneAnswer>();
  answer->onAnswer = std::move(onDone);
  Label(canvas, "TxtTitle",
        Framework::LocalizedUtil::T(rewarded ? "UI_STANDIN_VIDEO_REWARDED" : "UI_STANDIN_VIDEO_INTER"),
        56, {960, 200}, -200, Engine::Palette::TextLight);
  auto* countdown = canvas->AddComponent<Countdown>();
  countdown->remaining = seconds;
  countdown->answer = answer;
  // Uses the same rounding as Countdown::Update, so the text does not jump on the first frame: 5.0
  // starts as 5.
  countdown->label = Label(canvas, "TxtCountdown", std::to_string(static_cast<int>(std::ceil(seconds))),
                           160, {400, 220}, 60, Engine::Palette::Gold);
  UI::Button* close = CornerCloseButton(canvas, "BtnClose");
  close->onClick.AddListener([answer] { answer->Give(false); });
}

}  // namespace GameClient::StandIn

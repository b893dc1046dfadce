/*
 * Turns the layout from LayoutDayBar into cells, texts and a slider move. Attach binds the parts
 * and hides the bar; Show fills it and either plays the timed sequence that ends in Hide or, when
 * teaching, leaves it up for the caller to hide. curDay_ links one showing to the next: it decides
 * the mask and whether the bar appears again.
 */
#include "battle/page/DayContent.h"

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"

namespace Game {
namespace {

constexpr Engine::Color kCurrentText{255, 247, 207, 255};  // (1, 0.97, 0.81)
constexpr int kDayFont = 30;

// Small offsets of the cell's parts: the current cell sits a little lower, its label higher.
struct CellPlace {
  float textY, iconX, cellY;
};
constexpr CellPlace kOtherPlace{-48, 1.3f, 3};
constexpr CellPlace kCurrentPlace{-59.2f, 2.9f, 3.6f};

void SetY(UI::Graphic* part, float y) { part->rectTransform().anchoredPosition.y = y; }

// The tween belongs to the slider's object, which is how Show can kill a running move through that
// object.
Engine::TweenerPtr MoveSlider(UI::Slider* slider, float to, float seconds) {
  return Engine::Tweens::FloatTo(slider->gameObject(),
                                 {[slider] { return slider->Value(); }, [slider](float v) { slider->SetValueWithoutNotify(v); }},
                                 to, seconds);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DayItem

bool DayItem::Bind(Engine::GameObject* cell) {
  // A null cell or a missing child leaves the matching pointer null and makes the result false.
  imgBg = cell ? cell->GetComponent<UI::Image>() : nullptr;
  imgIcon = cell && cell->ChildCount() > 0 ? cell->GetChild(0)->GetComponent<UI::Image>() : nullptr;
  txtDay = cell && cell->ChildCount() > 1 ? cell->GetChild(1)->GetComponent<UI::Text>() : nullptr;
  return imgBg && imgIcon && txtDay;
}

void DayItem::UpdateView(int day, int c) {
  // Index into the picture arrays: with c = 4, day 3 gives 0, day 4 gives 1 and day 5 gives 2.
  const size_t state = day < c ? 0 : day == c ? 1 : 2;
  const CellPlace& place = day == c ? kCurrentPlace : kOtherPlace;
  txtDay->text = Framework::LocalizedUtil::T("GAMEBOARD_TXTDAY", day);
  txtDay->fontSize = kDayFont;
  txtDay->color = day == c ? kCurrentText : Engine::Palette::TextLight;
  txtDay->rectTransform().anchoredPosition = {0, place.textY};
  SetY(imgBg, place.cellY);
  imgIcon->rectTransform().anchoredPosition.x = place.iconX;
  imgBg->SetSprite(kIconBg[state]);
  imgIcon->SetSprite(kIcon[state]);
  // The native size comes from the sprite, so this has to follow SetSprite.
  imgBg->SetNativeSize();
  imgIcon->SetNativeSize();
}

// ---------------------------------------------------------------------------------------------
// DayContent

DayContent* DayContent::Attach(Engine::GameObject* root) {
  if (!root) return nullptr;
  auto* bar = root->AddComponent<DayContent>();
  root->SetActive(false);  // invisible until the first day ends
  return bar->Bind() ? bar : nullptr;
}

bool DayContent::Bind() {
  UI::Binder bind(gameObject(), kTemplate);
  canvasGroup_ = gameObject()->GetComponent<UI::CanvasGroup>();
  bind.Bind(slider_, "Slider");
  bind.Bind(txtMaxDay_, "Goal/TxtMaxDay");
  bind.Bind(goMask_, "Mask");
  bool ok = bind.Ok() && canvasGroup_;
  for (size_t i = 0; i < dayItems_.size(); ++i) {
    Engine::GameObject* cell = bind.Get<Engine::GameObject>("DayItems/DayItem" + std::to_string(i));
    // Bind stands before ok so that the remaining cells are still bound after an earlier miss.
    ok = dayItems_[i].Bind(cell) && ok;
  }
  return ok;
}

bool DayContent::IsShowingMask() const { return goMask_->ActiveSelf(); }

float DayContent::SliderValue() const { return slider_->Value(); }

bool DayContent::Show(int c, int maxDay, bool teaching) {
  // Reads the day of the showing before, so it must run before curDay_ takes c. The first showing
  // has no mask.
  goMask_->SetActive(curDay_ > 1);
  const DayBarLayout bar = LayoutDayBar(curDay_, c, maxDay);
  if (!bar.show) return false;
  txtMaxDay_->text = Framework::LocalizedUtil::T("GAMEBOARD_TXTDAY", maxDay);
  gameObject()->SetActive(true);
  canvasGroup_->alpha = 0;
  curDay_ = c;
  // A move left from an earlier showing would overwrite the start value set below.
  Engine::Tweens::Kill(slider_->gameObject());
  for (size_t i = 0; i < dayItems_.size(); ++i) dayItems_[i].UpdateView(bar.days[i], c);
  slider_->SetValueWithoutNotify(bar.from);
  if (!teaching) {
    // The sequence may outlast the bar, so its end goes through a handle and does nothing once the
    // bar is gone.
    PlayAni(bar.to, [bar = Engine::Handle<DayContent>(this)] {
      if (DayContent* self = bar.Get()) self->Hide();
    });
    return true;
  }
  canvasGroup_->alpha = 1;
  MoveSlider(slider_, bar.to, kTaughtMove);
  return true;
}

// The steps run one after another and take 1 + 1 + 0.5 + 0.1 = 2.6 scaled seconds before done is
// called.
void DayContent::PlayAni(float endValue, std::function<void()> done) {
  auto seq = Engine::Tweens::MakeSequence();
  seq->Append(Engine::Tweens::Fade(canvasGroup_, 1.0f, kFadeIn))
      .Append(MoveSlider(slider_, endValue, kMove))
      .AppendInterval(kHold)
      .Append(Engine::Tweens::Fade(canvasGroup_, 0.0f, kFadeOut))
      .AppendCallback(std::move(done));
}

void DayContent::Hide() {
  canvasGroup_->alpha = 0;
  gameObject()->SetActive(false);
}

}  // namespace Game

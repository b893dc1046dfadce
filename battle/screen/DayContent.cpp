/*
 * Plays the day bar that marks the step from one battle day to the next. Build creates the cells,
 * track, fill and mask once and leaves the object inactive; it must run before Show, which uses
 * those parts. Show compares the remembered curDay_ with the new day through LayoutDayBar, fills
 * the cells from the result and starts one sequence that ends by deactivating the object again.
 */
#include "battle/screen/DayContent.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace Game {
namespace {

constexpr float kCellWidth = 180;
constexpr Engine::Color kCurrentText{255, 247, 207, 255};  // (1, 0.97, 0.81)

}  // namespace

void DayContent::Build() {
  canvasGroup_ = gameObject()->AddComponent<UI::CanvasGroup>();
  UI::Factory::AddImage(gameObject(), UI::Factory::kPanelWood, UI::Image::Type::Sliced)->raycastTarget = false;
  auto* track = UI::Factory::Element("Slider", gameObject(), {kCellWidth * 5, 24});
  track->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 40};
  UI::Factory::AddImage(track, "Atlas/Common/SliderTrack", UI::Image::Type::Sliced)->raycastTarget = false;
  auto* fill = UI::Factory::Stretched("Fill", track);
  slider_ = UI::Factory::AddImage(fill, "Atlas/Common/SliderFill");
  slider_->type = UI::Image::Type::Filled;
  slider_->raycastTarget = false;
  for (int i = 0; i < 5; ++i) {
    auto* cell = UI::Factory::Element("DayItem" + std::to_string(i), gameObject(), {kCellWidth - 20, 70});
    // Centres the five cells on the middle one: i = 0 gives -360, i = 2 gives 0 and i = 4 gives
    // 360. Cells are 160 wide at a pitch of 180, which leaves gaps of 20.
    cell->GetComponent<UI::RectTransform>()->anchoredPosition = {(static_cast<float>(i) - 2) * kCellWidth, -30};
    items_[static_cast<size_t>(i)].imgBg = UI::Factory::AddImage(cell, "Atlas/Common/ListItem", UI::Image::Type::Sliced);
    items_[static_cast<size_t>(i)].imgBg->raycastTarget = false;
    auto* label = UI::Factory::Element("TxtDay", cell, {kCellWidth - 20, 70});
    items_[static_cast<size_t>(i)].txtDay = UI::Factory::AddText(label, "", 30);
    items_[static_cast<size_t>(i)].txtDay->outlineWidth = 2;
  }
  auto* maxDay = UI::Factory::Element("TxtMaxDay", gameObject(), {400, 50});
  maxDay->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -90};
  txtMaxDay_ = UI::Factory::AddText(maxDay, "", 34, Engine::Palette::TextLight);
  goMask_ = UI::Factory::Element("Mask", gameObject(), {10, 10});
  goMask_->SetActive(false);
  gameObject()->SetActive(false);
}

bool DayContent::IsShowingMask() const { return goMask_ && goMask_->ActiveSelf(); }

void DayContent::Show(int c, int maxDay) {
  // This and the layout below need the previous day, so curDay_ may only be overwritten after
  // both. It starts at 1, so a first Show(2, ...) leaves the mask off; if that bar was shown,
  // Show(3, ...) turns it on.
  if (goMask_) goMask_->SetActive(curDay_ > 1);
  const DayBarLayout bar = LayoutDayBar(curDay_, c, maxDay);
  if (!bar.show) return;
  if (txtMaxDay_) txtMaxDay_->text = Framework::LocalizedUtil::T("GAMEBOARD_TXTDAY", maxDay);
  curDay_ = c;
  gameObject()->SetActive(true);
  canvasGroup_->alpha = 0;
  // Stops a fill still running from an earlier showing, which would otherwise compete with the new
  // start value set below.
  Engine::Tweens::Kill(slider_->gameObject());
  for (size_t i = 0; i < items_.size(); ++i) {
    const int day = bar.days[i];
    DayItem& item = items_[i];
    item.txtDay->text = Framework::LocalizedUtil::T("GAMEBOARD_TXTDAY", day);
    item.txtDay->color = day == c ? kCurrentText : Engine::Palette::TextLight;
    item.imgBg->color = day < c ? Engine::Color::Hex(0x8E9AA6) : day == c ? Engine::Palette::Gold : Engine::Color::Hex(0x5A3718);
  }
  // Positions count in cells, so from = 1 starts the fill at 0.2 of the track.
  slider_->fillAmount = bar.from / 5.0f;
  // Runs 1 s fade in, 1 s fill, 0.5 s wait and 0.1 s fade out, 2.6 s in total. The last step goes
  // through a handle, since the object may be destroyed before then.
  auto seq = Engine::Tweens::MakeSequence();
  seq->Append(Engine::Tweens::Fade(canvasGroup_, 1.0f, 1.0f))
      .Append(Engine::Tweens::Fill(slider_, bar.to / 5.0f, 1.0f))
      .AppendInterval(0.5f)
      .Append(Engine::Tweens::Fade(canvasGroup_, 0.0f, 0.1f))
      .AppendCallback([handle = Engine::Handle<Engine::GameObject>(gameObject())] {
        if (Engine::GameObject* bar = handle.Get()) bar->SetActive(false);
      });
}

}  // namespace Game

#pragma once
// The tutorial overlay (template "UI/GuideBoard", laid over the current page): darkens the
// screen but for a hole, shows the tip, a picture, a pulsing hand, an arrow under the hole and
// the tap prompt. A tap-closed step takes taps anywhere; any other step leaves its hole open,
// so the element it teaches is pressed through it and that action closes the step. Closing
// records the step as done (the game-progress module's guide flags) and runs its callback.
//
//   GuideBoard::Show(GuideData::Create1(), [] { /* after it */ });
//
// A done step only runs its callback; a step asked while another is open waits in the menu
// stack's queue (GuideQueue), first asked first shown. Steps are owned by the screen that asked (GuideData::owner):
// DropOwner, when that screen closes, forgets its waiting steps and closes its open one
// without running the callbacks, which reach into the screen.
//
// Objects by path: "Shades/Top", "Shades/Bottom", "Shades/Left", "Shades/Right", "HoleBlock",
// "TxtTips", "ImgSpDsc", "Hand", "ArrowBig", "ArrowSmall", "TxtGoOn".

#include <cstddef>
#include <functional>

#include "battle/guide/GuideData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/template/Parts.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace Game {

class GuideBoard final : public UI::UIBehaviour, public UI::UIShowArgs<GuideData, std::function<void()>> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kTemplate = "UI/GuideBoard";
  static constexpr float kArrowBounce = 0.5f;  // seconds each way
  static constexpr float kArrowRise = 10;

  static void Register();
  static void Show(GuideData data, Callback cb);
  // Closes the open step (done, callback run); nothing when none is open.
  static void Close();
  static GuideBoard* Ins() { return ins_.Get(); }
  // Forgets the waiting steps of `owner` and closes its open step without their callbacks.
  static void DropOwner(Engine::GameObject* owner);
  static std::size_t WaitingCount();
  // Shows the first waiting step that is still wanted (the queue's own pump).
  static void ShowNext();

  int ID() const { return data_.ID; }
  bool IsClickClose() const { return data_.isClickClose; }

  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIShowArgs(GuideData data, Callback cb) override;
  void OnUIClose() override;
  void Update() override;
  void OnMaskClick();

 private:
  static bool OwnerGone(const GuideData& data);
  void Layout();

  GuideData data_;
  Callback cb_;
  UI::Parts parts_;  // the shades, the hole's block, the tip, the hand and the arrows
  float clock_ = 0;  // unscaled seconds shown
  bool dropped_ = false;
  static inline Engine::Handle<GuideBoard> ins_;
};

}  // namespace Game

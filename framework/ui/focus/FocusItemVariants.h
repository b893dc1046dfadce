#pragma once
// Focus items that differ from the plain one (FocusItem.h):
//
//   FocusItemPress       held Enter repeats the press: after needWaitforSec seconds, perSec
//                        presses a second until released (a release before that presses
//                        once); losing the focus stops it
//   FocusItemMulti       per direction a list of neighbours after the single one: the first
//                        active of the list is taken before any search
//   FocusItemWithExcept  per direction items the search leaves out; an explicit neighbour is
//                        taken without releasing the first place
//   FocusGuideItem       a guide step's target: its OnGetFocus runs even while presses are
//                        switched off
//   FocusInputItem       a text field's item: while focused the field keeps the text it had
//                        when the focus came unless it is being edited (a stray key does not
//                        change it); losing the focus forgets it
//
// Times are seconds of the unscaled clock.

#include <string>
#include <vector>

#include "framework/ui/focus/FocusItem.h"

namespace UI {
class InputField;
}

namespace Framework {

class FocusItemPress : public FocusItem {
 public:
  float needWaitforSec = 0.3f;
  float perSec = 15.0f;
  bool isDown = false;
  bool isInvoking = false;
  bool isLoseFocus = false;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnLostFocuse() override;
  void Update() override;
  // One press of the repeat.
  void OnDown();

 private:
  void StopRepeat() { repeatIn_ = -1.0f; }
  float repeatIn_ = -1.0f;  // seconds to the next repeated press; -1 when not repeating
};

class FocusItemMulti : public FocusItem {
 public:
  std::vector<Engine::Handle<FocusItem>> Lefts, Rights, Ups, Downs;
  FocusItem* Get(FocusDirType dir, const std::vector<FocusItem*>* list) override;
};

class FocusItemWithExcept : public FocusItem {
 public:
  std::vector<Engine::Handle<FocusItem>> LeftExcept, RightExcept, UpExcept, DownExcept;
  FocusItem* Get(FocusDirType dir, const std::vector<FocusItem*>* list) override;
};

// `l` without the items of `r`, in order.
std::vector<FocusItem*> Except(const std::vector<FocusItem*>& l, const std::vector<Engine::Handle<FocusItem>>* r);

class FocusGuideItem : public FocusItem {
 public:
  void OnFocused() override;
};

class FocusInputItem : public FocusItem {
 public:
  Engine::Handle<UI::InputField> inputItem;  // default: the field on its object
  std::string strInput;
  bool isFoucsed = false;

  void OnFocused() override;
  void OnLostFocuse() override;
  void Update() override;

 private:
  UI::InputField* Field();
};

}  // namespace Framework

#pragma once
// The screens of the stack demo (--scene stackdemo), each with its template under
// resources/UI/ and a static Show that opens it the way the game's screens do:
//
//   StackDemoHome    the home page (Cover); opens the others, shows a toast, a busy wait
//   StackDemoDialog  a dialog over "UI/BlackBg" with typed arguments (number, text)
//   StackDemoSecond  a second dialog laid over the first; its back button goes Back
//   StackDemoPage    a page covering the home page (fades in, back arrow, BackTo home)

#include <string>

#include "engine/ui/Text.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace UI {

class StackDemoMenu final : public UIMod<StackDemoMenu> {};

class StackDemoHome : public SingleUiBehaviour<StackDemoHome> {
 public:
  static UIGroupPtr Show();
  // The group the home page lives in (the dialogs' BackToHome target).
  static UIGroupPtr Group;

  void Awake() override;
  void OnUIShow(const UIArgs& args) override;
  void OnUIResume(bool fromCover) override;

  int OpenedDialogs() const { return openedDialogs_; }

 private:
  void RefreshStatus();
  Text* txtStatus_ = nullptr;
  int openedDialogs_ = 0;
};

class StackDemoDialog : public UIDialog, public UIShowArgs<int, std::string> {
 public:
  static StackDemoDialog* Show(int number, const std::string& text);

  void Awake() override;
  void OnUIShowArgs(int number, std::string text) override;

  int Number() const { return number_; }

 private:
  Text* txtTitle_ = nullptr;
  Text* txtBody_ = nullptr;
  int number_ = 0;
};

class StackDemoSecond : public UIDialog {
 public:
  static StackDemoSecond* Show();
  void Awake() override;
};

class StackDemoPage : public UIBehaviour {
 public:
  static UIGroupPtr Show();
  void Awake() override;
};

}  // namespace UI

#pragma once
// The two notices of a hero: "summoned" (HeroSummonDialog, after a summon on the hero's card)
// and "unlocked" (HeroUnlockDialog, the list of heroes just unlocked, shown through the home
// page's popup queue; it calls its callback when it leaves the stack). HeroUnlock is one entry
// of that list.
//
//   HeroSummonDialog::Show(row);
//   HeroUnlockDialog::Show(heroes, done);

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/dialog/UIQueueDialog.h"

namespace GameClient {

class HeroData;

class HeroSummonDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/HeroSummonDialog";

  static HeroSummonDialog* Show(const HeroData* heroData);
  static void RegisterType();

  void Awake() override;
  int HeroID() const;

 private:
  void Draw();

  const HeroData* _heroData = nullptr;
};

class HeroUnlock final : public Engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Parts/HeroUnlock";
  void Init(const HeroData& h);
  int HeroID() const { return heroId_; }

 private:
  int heroId_ = 0;
};

class HeroUnlockDialog final : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  static constexpr const char* kTemplate = "UI/HeroUnlockDialog";

  // The callback runs once, when the notice leaves the stack (at once when none can open).
  static HeroUnlockDialog* Show(std::vector<const HeroData*> h, std::function<void()> callBack);
  static void RegisterType();

  void Awake() override;
  void CLose() { Close(); }
  std::vector<HeroUnlock*> Entries() const;

 private:
  // The panel takes the height of its list, so every hero shows above the button: one, or the
  // five that the chapter goals can unlock at once.
  void FitToEntries();

  std::vector<const HeroData*> _heroDatas;
  Engine::GameObject* cards_ = nullptr;        // the list of unlocked heroes
  Engine::GameObject* closeButton_ = nullptr;  // below the list
};

}  // namespace GameClient

#pragma once
// The hero tab of the home page ("UI/HeroView"): the four battle slots at the top, then the
// unlocked heroes (usable ones first, then those still collecting or ready to be summoned, each
// by id) and the locked and unknown heroes. Heroes go into a free slot with their card's use
// button, are swapped with a battle hero when all four slots are taken (use, then tap the
// partner), and leave a slot by the remove button or by being dragged down out of it.
//
//   if (HeroView* view = HeroView::Ins()) view->UnlockHero(200007);
//
// The tab keeps no game state: the slots are GameModule::BattleHeroData and each hero's state
// lives in its HeroInfo. Every change of them asks the client for a save. Cards are built once,
// when the tab first shows, and afterwards only moved, re-ordered or redrawn.

#include <vector>

#include "client/core/ClientEvent.h"
#include "client/rows/GameTypes.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class ScrollRect;
}

namespace GameClient {

class HeroCard;

class HeroView final : public Engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/HeroView";
  static constexpr const char* kLineTemplate = "UI/Parts/HeroDividingLine";
  static constexpr int kSlots = 4;
  static constexpr int kCardsPerRow = 4;
  static constexpr float kFirstLineY = 508.0f;  // below the top of the unlocked section
  static constexpr float kLinePitch = 408.0f;

  static HeroView* Ins();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // ---- called from outside the tab
  void RefreshUnlockHero();
  void UnlockHero(int heroID);
  void RefreshBattleHero();
  void RefreshLockHero();
  void RefreshTexts();
  void OnClickView() { HideUnlockHeroCardBtn(); }

  // ---- used by the cards and the hero detail
  void HideUnlockHeroCardBtn();
  void UseUnlockHero(HeroCard* heroCard);
  void RemoveBattleHero(HeroCard* heroCard);
  void ReplaceHero(HeroCard* unlockCard, HeroCard* battleCard);
  bool CheckIsCanSelect(HeroCard* heroCard) const;
  bool CheckSelectOther(HeroCard* heroCard) const;
  void PlayShakeAnim(HeroState state);
  HeroCard* SelectedCard() const { return selectedCard; }
  void SetSelectedCard(HeroCard* card) { selectedCard = card; }

  // ---- read by tests and tools
  const std::vector<HeroCard*>& BattleCards() const { return _battleHeroList; }
  const std::vector<HeroCard*>& UnlockCards() const { return _unlockHeroList; }
  const std::vector<HeroCard*>& LockCards() const { return _lockHeroList; }
  // The unlocked cards as displayed (sibling order).
  std::vector<HeroCard*> DisplayedUnlockCards() const;
  int ShownDividingLines() const;
  HeroCard* CardOf(int heroID) const;
  bool IsBuilt() const { return built_; }

 private:
  void Init();
  void InitBattleHero();
  void InitUnlockHero();
  void InitLockHero();
  void InitHeroDividingLine();
  void CheckHeroLock();
  void RefresEff();
  void PlaceInSlot(HeroCard* card, int slot);
  void Saved();
  void OnHeroUnlocked(ClientEvent&, const EventArgs& args);
  void OnHeroPiecesGranted(ClientEvent&, const EventArgs& args);

  Engine::GameObject* TransBattleHero[kSlots] = {};
  Engine::GameObject* ObjHeroUnlock = nullptr;
  Engine::GameObject* ObjHeroLock = nullptr;
  Engine::GameObject* TransUnlockHero = nullptr;
  Engine::GameObject* TransLockHero = nullptr;
  Engine::GameObject* RectHeroUnLockLines = nullptr;
  Engine::GameObject* TransEffHidePos = nullptr;
  UI::ScrollRect* SRScroll = nullptr;

  std::vector<Engine::GameObject*> EffList;
  float scrollRollPos = 0.0f;
  std::vector<HeroCard*> _battleHeroList;
  std::vector<HeroCard*> _unlockHeroList;
  std::vector<HeroCard*> _lockHeroList;
  std::vector<Engine::GameObject*> _dividingLineList;
  HeroCard* selectedCard = nullptr;
  bool built_ = false;
  bool registered_ = false;
  int languageHandler_ = 0;
};

}  // namespace GameClient

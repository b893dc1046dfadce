#pragma once
// The card of one hero ("UI/Parts/HeroCard"): picture, attribute, level and piece progress for
// the hero's state (locked, unknown, collecting, summonable, usable, upgradable), the button
// row (level up, info, use, remove), the summon on a tap when the pieces are complete, and the
// vertical drag that takes a battle hero out of its slot. It draws from the hero's records and
// keeps nothing of its own; the hero tab (HeroView) owns the cards and their places.
//
//   HeroCard* card = HeroCard::Create(parent, 200003);          // a card of the hero tab
//   HeroCard::Create(parent, 200003, HeroCard::Mode::Display);  // a picture inside a dialog

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Image;
class RectTransform;
class Text;
}  // namespace UI

namespace GameClient {

class HeroData;
class HeroInfo;

class HeroCard final : public UI::PointerHandler {
 public:
  static constexpr const char* kTemplate = "UI/Parts/HeroCard";
  static constexpr float kRestScale = 0.9f;        // cards outside the battle slots
  static constexpr float kPressScale = 0.9f;       // of the resting scale while pressed
  static constexpr float kRemoveDragDown = 300.0f;  // a battle card released further down leaves its slot

  enum class Mode {
    Tab,      // the hero tab: buttons, summon, swap and drag
    Main,     // the battle tab: a tap opens the hero detail
    Display,  // a picture inside a dialog: no input at all
  };

  // A card from the template under `parent`, drawn for the hero; nullptr when the template is
  // missing (logged by the template loader).
  static HeroCard* Create(Engine::GameObject* parent, int heroID, Mode mode = Mode::Tab);
  static void RegisterType();

  void Awake() override;
  void OnDestroy() override;

  void Init(int heroID);
  void InitData(int heroID);
  void InitUI();
  void RefreshInfo();
  void RefreshProgress();
  void ShowBtn();
  void HideBtn();

  void OnClickCard();
  void OnClickBtnLevelUp();
  void OnClickBtnInfo();
  void OnClickBtnRemove();
  void OnClickBtnUse();
  void RemoveBattleCard();
  void UseCardToBattle();

  void DoShakeAnim();
  void StopShakeAndResetPosition();
  void ResetRectTransform();

  // ---- input (the real routing: down, drag, up, click)
  bool WantsPointer() const override { return mode_ != Mode::Display; }
  bool WantsDrag() const override;  // only a battle card of the hero tab
  void OnPointerDown(UI::PointerEvent& e) override;
  void OnPointerUp(UI::PointerEvent& e) override;
  void OnPointerClick(UI::PointerEvent& e) override;
  void OnBeginDrag(UI::PointerEvent& e) override;
  void OnDrag(UI::PointerEvent& e) override;

  const GameClient::HeroData* HeroData() const { return _heroData; }
  GameClient::HeroInfo* HeroInfo() const { return _heroInfo; }
  int HeroID() const;
  int BattleOrderIndex() const { return _battleOrderIndex; }
  void SetBattleOrderIndex(int slot) { _battleOrderIndex = slot; }
  Mode CardMode() const { return mode_; }
  // A battle tab card: runs before the tap opens the detail (the tab closes its open tip).
  std::function<void()> beforeDetail;
  bool IsShowBtn() const { return _isShowBtn; }
  bool IsCanSummon() const { return _isCanSummon; }
  bool IsCanLevelUp() const { return _isCanLevelUp; }
  bool IsShaking() const { return shakeTweener != nullptr; }
  float InitScale() const { return _initScale; }
  int LevelUpGold() const { return _levelUpGold; }
  int LevelUpPuzzle() const { return _levelUpPuzzle; }
  Engine::GameObject* GetEffObj() const { return ObjEff; }

 private:
  void Summon();
  void ApplyScale(float scale);
  void PlayUpgradeArrows();
  void SetFaces(bool unknown, bool lock, bool unlock, bool canUse);

  // ---- template parts
  UI::Image* ImgBG = nullptr;
  UI::Image* ImgBGPattern = nullptr;
  UI::Image* ImgHeroAttribute = nullptr;
  UI::Image* ImgHero = nullptr;
  UI::Image* ImgProgress = nullptr;
  UI::Image* ImgProgressComplete = nullptr;
  UI::Text* TxtLevel = nullptr;
  UI::Text* TxtProgress = nullptr;
  UI::Text* TxtLevelUpCostGold = nullptr;
  UI::Text* TxtUnlockGoal = nullptr;
  UI::Text* TxtInfo = nullptr;  // the captions of the three buttons
  UI::Text* TxtUse = nullptr;
  UI::Text* TxtRemove = nullptr;
  UI::Text* TxtSummon = nullptr;
  UI::Text* TxtUnlock = nullptr;
  Engine::GameObject* ObjLock = nullptr;
  Engine::GameObject* ObjUnLock = nullptr;
  Engine::GameObject* ObjCanUse = nullptr;
  Engine::GameObject* ObjUnKnown = nullptr;
  Engine::GameObject* ObjProgress = nullptr;
  Engine::GameObject* ObjImgSpecial = nullptr;
  Engine::GameObject* ObjEffMaxLevel = nullptr;
  Engine::GameObject* ObjImgPuzzle = nullptr;
  Engine::GameObject* ObjImgUpgrade = nullptr;
  Engine::GameObject* ObjImgSummon = nullptr;
  Engine::GameObject* Upgrade1 = nullptr;
  Engine::GameObject* Upgrade2 = nullptr;
  Engine::GameObject* ObjTxtSummon = nullptr;
  Engine::GameObject* ObjTxtUnlock = nullptr;
  Engine::GameObject* ObjLevelUp = nullptr;
  Engine::GameObject* ObjInfo = nullptr;
  Engine::GameObject* ObjRemove = nullptr;
  Engine::GameObject* ObjUse = nullptr;
  Engine::GameObject* ObjEff = nullptr;
  Engine::GameObject* goStreamer = nullptr;
  UI::RectTransform* rect_ = nullptr;

  // ---- runtime state
  const GameClient::HeroData* _heroData = nullptr;
  GameClient::HeroInfo* _heroInfo = nullptr;
  Mode mode_ = Mode::Tab;
  bool _isShowBtn = false;
  int _levelUpPuzzle = 0;
  int _levelUpGold = 0;
  bool _isCanSummon = false;
  bool _isCanLevelUp = false;
  float _initScale = kRestScale;
  int _battleOrderIndex = -1;
  Engine::TweenerPtr shakeTweener;
  bool isDraging = false;
  float dragStartY_ = 0.0f;  // the card's place when the drag began
  int languageHandler_ = 0;
};

// The jump of an upgrade arrow: three hops of 15 units up from `restY` in 0.7 s, on the
// unscaled clock; a second call starts it again from rest.
void PlayJumpAnimation(Engine::GameObject* arrow, float restY);

}  // namespace GameClient

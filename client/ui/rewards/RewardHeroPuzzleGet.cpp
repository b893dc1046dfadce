/*
 * Draws a hero's card for a piece reward from the template and the hero's current record. Create
 * instantiates the template, whose Awake binds the public fields by path, and then Init calls
 * RefreshUI. RefreshUI sets the hero's look first and then compares pieces with the next level's
 * need, which decides the bar, the marks and ready_. The upgrade mark's tweens loop without end,
 * so they are killed on a refresh that no longer needs them and in OnDestroy.
 */
#include "client/ui/rewards/RewardHeroPuzzleGet.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/modules/HeroRules.h"
#include "client/rows/HeroData.h"
#include "client/ui/heroes/HeroCardFace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

namespace {

// Takes null, so RefreshUI can switch parts without testing each one.
void Show(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The upgrade mark's endless hop: 15 units up with a 0.3 squash, every 0.7 s.
void PlayJumpAnimation(Engine::GameObject* target) {
  // A repeated refresh would otherwise stack a second pair of loops on the first. The scale is
  // reset because a killed squash can stop halfway.
  Engine::Tweens::Kill(target);
  target->transform().SetLocalScale({1, 1});
  // Unscaled time keeps the mark hopping while the game's time scale is zero.
  if (auto jump = Engine::Tweens::PunchPosition(target, {0, -15}, 0.7f, 3, 0.0f)) jump->SetLoops(-1).SetUnscaled(true);
  if (auto squash = Engine::Tweens::PunchScale(target, {0, 0.3f}, 0.7f, 3, 0.0f)) squash->SetLoops(-1).SetUnscaled(true);
}

}  // namespace

void RewardHeroPuzzleGet::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<RewardHeroPuzzleGet>("RewardHeroPuzzleGet");
    return true;
  }();
  (void)registered;
}

// Returns null when the template cannot be made or lacks this component, so callers must check the
// result.
RewardHeroPuzzleGet* RewardHeroPuzzleGet::Create(Engine::GameObject* parent, const RewardHero& reward) {
  RegisterType();
  Engine::GameObject* object = UI::Template::Instantiate(kTemplate, parent);
  RewardHeroPuzzleGet* card = object ? object->GetComponent<RewardHeroPuzzleGet>() : nullptr;
  if (card) card->Init(reward);
  return card;
}

void RewardHeroPuzzleGet::Awake() {
  // The paths must match the template's object names, odd spellings such as "IMgUpgrade" included.
  UI::Binder bind(gameObject(), kTemplate);
  bind.Bind(BG, "BG");
  bind.Bind(ObjMask, "ObjMask");
  bind.Bind(ImgBGPattern, "ImgBGPattern");
  bind.Bind(ImgSpecial, "ImgSpecial");
  bind.Bind(ObjEff, "ObjEff");
  bind.Bind(ImgLock, "ImgLock");
  bind.Bind(ImgAttribute, "ImgAttribute");
  bind.Bind(ImgHero, "ImgHero");
  bind.Bind(TxtGetNum, "TxtGetNum");
  bind.Bind(TxtLevel, "TxtLevel");
  bind.Bind(ImgProgress, "ObjProgress/ImgProgress");
  bind.Bind(ImgProgressComplete, "ObjProgress/ImgProgressComplete");
  bind.Bind(ObjEffComplete, "ObjProgress/ObjEffComplete");
  bind.Bind(TxtProgress, "ObjProgress/TxtProgress");
  bind.Bind(ImgPuzzle, "ObjProgress/ImgPuzzle");
  bind.Bind(IMgUpgrade, "ObjProgress/IMgUpgrade");
  bind.Bind(AnimUpgrade, "ObjProgress/IMgUpgrade/AnimUpgrade");
}

void RewardHeroPuzzleGet::OnDestroy() {
  // The loops never finish by themselves, so they must end before their target goes.
  if (AnimUpgrade) Engine::Tweens::Kill(AnimUpgrade);
}

void RewardHeroPuzzleGet::RefreshUI(const RewardHero& data) {
  GameModule* game = Client::Need<GameModule>();
  const HeroData* row = game ? game->GetHeroData(data.HeroID) : nullptr;
  HeroInfo* info = game ? game->GetHeroInfo(data.HeroID) : nullptr;
  // Leaves the card as it was, ready_ included.
  if (!row || !info) return;  // the caller's mistake: pieces of a hero the tables lack
  Show(ObjEffComplete, false);
  Show(ObjMask, false);
  const std::string rarity = HeroCardFace::RarityName(row->rarity);
  if (BG) BG->SetSprite("Atlas/HeroCardBG/" + rarity);
  if (ImgBGPattern) ImgBGPattern->SetSprite("Atlas/HeroCardBG/Pattern_" + rarity);
  if (ImgHero) {
    const std::string portrait = HeroCardFace::HeroSprite(row->ID, game->GetHeroEvolutionRank(*row));
    // With no portrait for the hero the image keeps the sprite it has.
    if (!portrait.empty()) ImgHero->SetSprite(portrait);
  }
  Show(ImgSpecial, row->rarity == HeroRarity::Rare);
  Show(ImgLock, info->State == HeroState::Lock);
  if (ImgAttribute) ImgAttribute->SetSprite(HeroCardFace::AttributeSprite(row->attribute));

  // The bar and level come from the hero's record, and data.Num appears only in the "x" text.
  // Pieces must be granted before the card is drawn, or the bar shows the old count.
  const int pieces = info->PuzzleCount();
  const bool max = info->IsMaxLevel();
  const int need = HeroRules::NextLevelCost(*info).Puzzle;  // level + 1's, or the top level's own
  if (TxtGetNum) TxtGetNum->text = "x" + std::to_string(data.Num);
  if (TxtLevel) TxtLevel->text = "LV." + std::to_string(info->Level());
  if (TxtProgress) TxtProgress->text = max ? std::string("MAX") : std::to_string(pieces) + "/" + std::to_string(need);
  // The test on `need` also prevents a division by zero. With 12 pieces of 20 the fill is 0.6;
  // with 30 of 20 it stops at 1 while the text still reads "30/20".
  if (ImgProgress) ImgProgress->fillAmount = max || need <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(pieces) / need);
  // Three states follow. Still collecting shows the plain bar and the puzzle icon; ready shows the
  // complete bar, the upgrade mark and the mask; top level shows the complete bar, the puzzle icon
  // and ObjEffComplete.
  ready_ = !max && pieces >= need;
  Show(ImgProgress ? ImgProgress->gameObject() : nullptr, !ready_ && !max);
  Show(ImgProgressComplete, ready_ || max);
  Show(ImgPuzzle, !ready_);
  Show(IMgUpgrade, ready_);
  Show(ObjMask, ready_);
  Show(ObjEffComplete, max);
  if (AnimUpgrade) {
    if (ready_) PlayJumpAnimation(AnimUpgrade);
    else Engine::Tweens::Kill(AnimUpgrade);
  }
}

}  // namespace GameClient

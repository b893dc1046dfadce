/*
 * Shows a list of rewards as one large reward, as rows or as a scrolling grid. Show opens the
 * overlay, stores the rewards and the callback, then calls Build, which needs the parts that Awake
 * has bound. Build asks LayoutFor for the layout, switches on the matching block and fills it. In
 * the scrolling grid it also notes the hero cards' glows in clippedEffects_, and Update checks
 * them every frame against the visible band. The callback goes to the queue member of the dialog,
 * or runs at once when no dialog opens.
 */
#include "client/ui/rewards/RewardGetDialog.h"

#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/ui/rewards/RewardHeroPuzzleGet.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;

// The range rests on the numeric values of RewardType, so renumbering the enum changes which
// rewards get the large display.
bool IsSingleKind(RewardType type) {
  const int value = static_cast<int>(type);
  return (value >= 1 && value <= 5) || type == RewardType::Stamina;
}

// Also takes in the random piece types 31 to 34, but Build draws a card only if the object really
// is a RewardHero.
bool IsHeroCard(RewardType type) {
  const int value = static_cast<int>(type);
  return value >= 30 && value <= 34;
}

// Build skips every other kind in the rows and the grid. LayoutFor still counts them, because it
// looks at the length of the raw list.
bool IsShown(RewardType type) {
  const int value = static_cast<int>(type);
  return (value >= 1 && value <= 5) || type == RewardType::Stamina || type == RewardType::Exp ||
         type == RewardType::PassPoint || (value >= 30 && value <= 34);
}

// Null means the kind has no name here, and Build then leaves the name text empty.
const char* NameKey(RewardType type) {
  switch (type) {
    case RewardType::Gold: return "SHOP_UI_GOLD";
    case RewardType::Diamond: return "SHOP_UI_DIAMOND";
    case RewardType::KeyBronze: return "COMMON_UI_KEYBRONZE";
    case RewardType::KeyGold: return "COMMON_UI_KEYGOLDEN";
    case RewardType::KeyMaster: return "COMMON_UI_KEYDIAMOND";
    case RewardType::Stamina: return "COMMON_UI_STAMINA";
    default: return nullptr;
  }
}

}  // namespace

void RewardGetDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<RewardGetDialog>("RewardGetDialog");
    return true;
  }();
  (void)registered;
}

RewardGetDialog::Layout RewardGetDialog::LayoutFor(const RewardList& rewards) {
  // A lone Gold reward gives Single, and so does Gold followed by BeginTaskPoint, where only the
  // Gold is drawn. The order counts: with BeginTaskPoint first the result is Rows. Eight entries
  // still give Rows, nine give Scroll, and an empty list gives Rows with no cells.
  if (rewards.size() == 1 && rewards[0] && IsSingleKind(rewards[0]->Type)) return Layout::Single;
  if (rewards.size() == 2 && rewards[0] && IsSingleKind(rewards[0]->Type) && rewards[1] &&
      rewards[1]->Type == RewardType::BeginTaskPoint) {
    return Layout::Single;
  }
  return rewards.size() > kRowsLimit ? Layout::Scroll : Layout::Rows;
}

RewardGetDialog* RewardGetDialog::Show(const RewardList& rewards, std::function<void()> callback) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({kTemplate}) : nullptr;
  RewardGetDialog* dialog = group ? group->GetScreen<RewardGetDialog>() : nullptr;
  if (!dialog) {
    // Without a dialog nothing would call back later, so a popup queue waiting on this callback
    // would stop here.
    if (callback) callback();
    return nullptr;
  }
  // Set before Build, which takes everything it draws from rewards_.
  dialog->rewards_ = rewards;
  dialog->UIQueueCallBack = std::move(callback);
  dialog->Build();
  if (UI::AudioManager* audio = UI::AudioManager::Ins()) audio->SfxPlayer->Play(UI::AudioManager::AudioPath_HeroUp);
  return dialog;
}

void RewardGetDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* title = bind.Get<UI::Text>("Content/Ribbon/TxtTitle")) title->text = T("UI_REWARD_GET_TITLE");
  if (auto* label = bind.Get<UI::Text>("Content/BtnContinue/Label")) label->text = T("UI_REWARD_GET_CONTINUE");
  bind.OnClick("Content/BtnContinue", [this] { OnClickContinue(); });
  // The binder is gone when Awake returns; parts_ keeps these objects for Build and ClipEffects.
  parts_.Bind(bind, {"Content/Single", "Content/Single/Icon", "Content/Single/TxtNum", "Content/Single/TxtName",
                     "Content/Rows", "Content/Scroll", "Content/Scroll/Viewport/Content", "Content/TransPosT",
                     "Content/TransPosB"});
}

void RewardGetDialog::Build() {
  const Layout layout = LayoutFor(rewards_);
  parts_.SetActive("Content/Single", layout == Layout::Single);
  parts_.SetActive("Content/Rows", layout == Layout::Rows);
  parts_.SetActive("Content/Scroll", layout == Layout::Scroll);
  if (layout == Layout::Single) {
    // LayoutFor returns Single only when the first entry is not null, so no check is needed here.
    // A new route to Single must keep that promise.
    const Reward& reward = *rewards_[0];
    if (auto* icon = parts_.Get<UI::Image>("Content/Single/Icon")) icon->SetSprite(RewardItem::IconSprite(reward));
    if (auto* num = parts_.Get<UI::Text>("Content/Single/TxtNum")) num->text = RewardItem::AmountText(reward);
    if (auto* name = parts_.Get<UI::Text>("Content/Single/TxtName")) {
      const char* key = NameKey(reward.Type);
      name->text = key ? T(key) : std::string();
    }
    return;
  }
  Engine::GameObject* parent = parts_.Object(layout == Layout::Rows ? "Content/Rows" : "Content/Scroll/Viewport/Content");
  if (!parent) return;
  clippedEffects_.clear();
  bool cards = false;
  for (const RewardPtr& reward : rewards_) {
    if (!reward || !IsShown(reward->Type)) continue;
    if (!IsHeroCard(reward->Type)) {
      RewardItem::Create(parent, *reward);
      continue;
    }
    // Pieces are granted resolved to one hero: anything else is the caller's mistake.
    const auto* hero = dynamic_cast<const RewardHero*>(reward.get());
    RewardHeroPuzzleGet* card = hero ? RewardHeroPuzzleGet::Create(parent, *hero) : nullptr;
    if (!card) continue;
    cards = true;
    // ClipEffects switches these glows off and on, so their active state soon stops telling
    // whether the card wants them. The wish is therefore noted now, right after the card has drawn
    // itself; without it a glow scrolled out of view could not come back. A missing object gives a
    // null entry, which ClipEffects passes over.
    if (layout == Layout::Scroll) {
      clippedEffects_.emplace_back(card->ObjEff, card->ObjEff && card->ObjEff->ActiveSelf());
      clippedEffects_.emplace_back(card->ObjEffComplete, card->ObjEffComplete && card->ObjEffComplete->ActiveSelf());
    }
  }
  // A row holding hero cards is as tall as a card.
  if (auto* grid = cards ? parent->GetComponent<UI::GridLayoutGroup>() : nullptr) {
    // The grid has one cell size, so a single hero card raises every cell to at least 250. A
    // taller cell keeps its height.
    grid->cellSize.y = std::max(grid->cellSize.y, RewardHeroPuzzleGet::kHeight);
  }
  // Called here too, so glows outside the band are hidden without waiting for the next Update.
  ClipEffects();
}

void RewardGetDialog::Update() { ClipEffects(); }

// With y growing downwards, a glow shows when it is wanted and its holder's centre lies between
// the two markers, ends included. With markers at 300 and 900, a centre at 300 shows and one at
// 280 does not. The list is empty outside the scrolling grid, so the per-frame call returns at
// once there.
void RewardGetDialog::ClipEffects() {
  if (clippedEffects_.empty()) return;
  Engine::GameObject* top = parts_.Object("Content/TransPosT");
  Engine::GameObject* bottom = parts_.Object("Content/TransPosB");
  if (!top || !bottom) return;
  const float from = top->GetComponent<UI::RectTransform>()->WorldRect().y;
  const float to = bottom->GetComponent<UI::RectTransform>()->WorldRect().y;
  for (auto& [effect, wanted] : clippedEffects_) {
    if (!effect) continue;
    // Measured at the effect's holder: a hidden object is not laid out.
    const float y = effect->Parent()->GetComponent<UI::RectTransform>()->WorldRect().Center().y;
    const bool shown = wanted && y >= from && y <= to;
    // Touches the object only when the state changes, since this runs every frame.
    if (effect->ActiveSelf() != shown) effect->SetActive(shown);
  }
}

void RewardGetDialog::OnClickContinue() {
  // A second click while the dialog is closing must not refresh the cards and close again.
  if (IsClosing()) return;
  Client* client = Client::Ins();
  if (RewardBoxService* boxes = client ? client->Services.rewardBoxes : nullptr) boxes->RefreshHomeCards();
  Close();
}

}  // namespace GameClient

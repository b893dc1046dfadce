/*
 * Presents up to three skills and reports the chosen index through onSelect; applying the skill is
 * left to that callback. Show stores the offer with its pool, level, chapter and health state, and
 * UpdateView draws cards and marker from those fields, both on opening and after a refresh. The
 * offer is padded to exactly three entries on both paths, and a null entry means an empty card. A
 * refresh needs redraw to be set and goes through a rewarded video whose callback may arrive after
 * the panel has closed.
 */
#include "battle/page/SkillContent.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/utility/Utility.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/json/JToken.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"
#include "framework/ui/sound/AudioManager.h"
#include "units/skills/SkillBest.h"
#include "units/skills/SkillText.h"

namespace Game {
namespace {

using GameClient::PoolType;
using GameClient::SkillData;

// The chapter in which GetBest, BestIndex and the marker give a recommendation.
constexpr int kRecommendChapter = 1;
constexpr int kDescriptionFont = 42;

// Press and release of the peek button.
class PeekHandler final : public UI::PointerHandler {
 public:
  explicit PeekHandler(SkillContent& panel) : panel_(panel) {}
  void OnPointerDown(UI::PointerEvent&) override { panel_.OnEyeEnter(); }
  void OnPointerUp(UI::PointerEvent&) override { panel_.OnEyeUp(); }

 private:
  SkillContent& panel_;
};

// Looks parts up by path, because names such as "Bg2/Icon" repeat under every card. Callers treat
// the result as possibly null.
template <typename T>
T* Part(Engine::GameObject* root, const std::string& path) {
  return UI::Binder(root, SkillContent::kTemplate, UI::Binder::Lookup::Path).Get<T>(path);
}

// Does nothing when there is no client or no analytics service.
void Analytics(const std::string& id, std::optional<Framework::JObject> parameters = {}) {
  GameClient::Client* client = GameClient::Client::Ins();
  if (client && client->Services.analytics) client->Services.analytics->Event(id, parameters);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// SkillItem

void SkillItem::Bind(Engine::GameObject* card) {
  button = card ? card->GetComponent<UI::Button>() : nullptr;
  // The card's root carries both the button and the first background; the other pictures are its
  // children.
  imgBg1 = card ? card->GetComponent<UI::Image>() : nullptr;
  imgBg2 = Part<UI::Image>(card, "Bg2");
  imgBg3 = Part<UI::Image>(card, "Bg3");
  imgIcon = Part<UI::Image>(card, "Bg2/Icon");
  txtDsc = Part<UI::Text>(card, "TxtDsc");
  // A fitter already on the text keeps its own settings; the font limit applies only to one added
  // here.
  if (txtDsc && !txtDsc->gameObject()->GetComponent<UI::AutoWrapText>()) {
    txtDsc->gameObject()->AddComponent<UI::AutoWrapText>()->maxFontSize = kDescriptionFont;
  }
}

void SkillItem::ShowBg(int rarity) {
  // Keeps the sprite names within the three sets: rarity 0 uses set 1 and rarity 5 uses set 3.
  const std::string r = std::to_string(std::clamp(rarity, 1, 3));
  if (imgBg1) imgBg1->SetSprite("Atlas/SkillCard/Bg_" + r);
  if (imgBg2) imgBg2->SetSprite("Atlas/SkillCard/Plate_" + r);
  if (imgBg3) imgBg3->SetSprite("Atlas/SkillCard/Ribbon_" + r);
}

void SkillItem::Show(const SkillData* data) {
  // An empty card keeps its backgrounds but loses its icon, ribbon and text, and its button stops
  // responding.
  if (button) button->SetInteractable(data != nullptr);
  if (imgIcon) imgIcon->gameObject()->SetActive(data != nullptr);
  if (imgBg3) imgBg3->gameObject()->SetActive(data != nullptr);
  const std::string text = data ? Utils::GetSkillDsc(*data) : "";
  if (txtDsc) {
    if (auto* fit = txtDsc->gameObject()->GetComponent<UI::AutoWrapText>()) {
      fit->Refresh(text);
    } else {
      txtDsc->text = text;
    }
  }
  if (!data || !imgIcon) return;
  // A skill whose own picture cannot be set gets a stock icon, so a reused card does not keep the
  // previous skill's.
  if (!imgIcon->SetSprite(Utils::GetSkillSprite(*data, true))) imgIcon->SetSprite("Atlas/Skill/1");
}

// ---------------------------------------------------------------------------------------------
// SkillContent

SkillContent* SkillContent::Create(Engine::GameObject* parent) {
  return Attach(UI::Template::Instantiate(kTemplate, parent));
}

SkillContent* SkillContent::Attach(Engine::GameObject* root) {
  if (!root) return nullptr;
  auto* panel = root->AddComponent<SkillContent>();
  panel->Bind();
  root->SetActive(false);
  return panel;
}

// Meant to run once per panel, from Attach: it adds listeners without removing earlier ones, so a
// second run would make one click fire twice.
void SkillContent::Bind() {
  Engine::GameObject* root = gameObject();
  canvasGroup_ = root->GetComponent<UI::CanvasGroup>();
  for (int i = 0; i < 3; ++i) {
    items_[static_cast<size_t>(i)].Bind(Part<Engine::GameObject>(root, "Cards/Card" + std::to_string(i)));
    // The index is captured by value, as the loop variable is gone by the time a card is clicked.
    if (UI::Button* b = items_[static_cast<size_t>(i)].button) b->onClick.AddListener([this, i] { OnSkillSelect(i); });
  }
  trGood_ = Part<Engine::GameObject>(root, "Cards/Good");
  goBtnVideo_ = Part<Engine::GameObject>(root, "BtnVideo");
  if (auto* video = Part<UI::Button>(root, "BtnVideo")) video->onClick.AddListener([this] { OnRefreshClick(); });
  if (auto* label = Part<UI::Text>(root, "BtnVideo/Label")) label->text = Framework::LocalizedUtil::T("UI_BATTLE_SKILL_REFRESH");
  if (auto* title = Part<UI::Text>(root, "TxtTitle")) title->text = Framework::LocalizedUtil::T("UI_BATTLE_CHOOSE_SKILL");
  if (Engine::GameObject* eye = Part<Engine::GameObject>(root, "BtnEye")) eye->AddComponent<PeekHandler>(*this);
}

void SkillContent::Show(Offer data, PoolType type, int level, int chapterId, bool isFullHp) {
  datas_ = std::move(data);
  // An offer of two skills gets a null third entry and a longer one is cut to three; UpdateView
  // and OnSkillSelect index the list relying on this.
  datas_.resize(3, nullptr);
  poolType_ = type;
  boxLevel_ = level;
  chapterId_ = chapterId;
  isFullHp_ = isFullHp;
  gameObject()->SetActive(true);
  // Undoes a peek that was still held when the panel last closed, which would leave it at 0.1.
  if (canvasGroup_) canvasGroup_->alpha = 1;
  // Each opening gives the refresh back.
  if (goBtnVideo_) goBtnVideo_->SetActive(true);
  UpdateView();
}

void SkillContent::Hide() { gameObject()->SetActive(false); }

bool SkillContent::IsOpen() const { return gameObject()->ActiveSelf(); }

// The button's visibility is the only record of whether this opening's refresh has been used.
bool SkillContent::CanRefresh() const { return IsOpen() && goBtnVideo_ && goBtnVideo_->ActiveSelf(); }

const SkillData* SkillContent::GetBest() const {
  return chapterId_ == kRecommendChapter ? GetBestSkill(datas_, isFullHp_) : nullptr;
}

int SkillContent::BestIndex() const {
  return chapterId_ == kRecommendChapter ? GetBestSkillIndex(datas_, isFullHp_) : -1;
}

void SkillContent::UpdateView() {
  const bool marked = chapterId_ == kRecommendChapter;
  if (trGood_) trGood_->SetActive(marked);
  const int best = BestIndex();
  for (size_t i = 0; i < items_.size(); ++i) {
    const SkillData* data = datas_[i];
    items_[i].ShowBg(data ? static_cast<int>(data->Rarity) : 1);
    items_[i].Show(data);
  }
  // Without a recommendation the marker stays where it was.
  if (marked && best >= 0 && trGood_) {
    // The marker moves only vertically: best 0 puts it at -210, best 2 at 210.
    trGood_->GetComponent<UI::RectTransform>()->anchoredPosition.y = kGoodY[static_cast<size_t>(best)];
  }
}

void SkillContent::OnSkillSelect(int index) {
  // Empty cards are refused here too, so a direct call cannot choose one either.
  if (index < 0 || index >= 3 || !datas_[static_cast<size_t>(index)]) return;
  // Closed before onSelect runs, so a callback that opens the next offer with Show is not hidden
  // again afterwards.
  Hide();
  if (UI::AudioManager* audio = UI::AudioManager::Ins(); audio && audio->SfxPlayer) {
    audio->SfxPlayer->Play("SoundEffect/SelectSkill");
  }
  if (onSelect) onSelect(index);
}

void SkillContent::OnRefreshClick() {
  if (!CanRefresh()) return;
  Framework::JObject local;
  local.Set("local", Framework::JToken("GamePage"));
  Analytics("Ad_Reward_Any_Click", local);
  Analytics("Ad_Reward_Skill_Refresh_Click");
  // A refused or abandoned video never calls back: the offer and the button stay.
  GameClient::Utility::Ads_ShowVideo([this, handle = Engine::Handle<SkillContent>(this)] {
    if (!handle.Get() || !IsOpen() || !redraw) return;
    Analytics("Ad_Reward_Skill_Refresh_Finish");
    // The refresh counts as used before the redraw, even if the old offer then stays.
    if (goBtnVideo_) goBtnVideo_->SetActive(false);
    // Only the Box pool passes its level on: a box of level 3 redraws with 3, every other pool
    // with 1.
    Offer fresh = redraw(poolType_, poolType_ == PoolType::Box ? boxLevel_ : 1);
    fresh.resize(3, nullptr);
    // A new offer without a single skill would leave nothing to choose: the old one stays.
    if (std::none_of(fresh.begin(), fresh.end(), [](const SkillData* s) { return s != nullptr; })) return;
    datas_ = std::move(fresh);
    // The listener gets the new list before the cards change, so an index later sent through
    // onSelect refers to an offer it already knows.
    if (onRefreshed) onRefreshed(datas_);
    UpdateView();
  });
}

// Peeking changes only the opacity; the panel stays open and the offer is untouched until OnEyeUp
// restores it.
void SkillContent::OnEyeEnter() {
  if (canvasGroup_) canvasGroup_->alpha = kPeekAlpha;
}

void SkillContent::OnEyeUp() {
  if (canvasGroup_) canvasGroup_->alpha = 1;
}

}  // namespace Game

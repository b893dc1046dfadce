/*
 * Builds the panel shared by the two battle results and fills it from the battle that is still
 * open. BuildContent is static and makes only the objects; their names are the paths by which Open
 * later binds them, so the two must change together. A derived dialog calls ReportTasks, which
 * stores the days survived, and then Open, which grants the rewards and creates the cells and
 * damage rows. Update then writes the day count every frame, and the continue button leads on to
 * the reserved-skill screen or home.
 */
#include "battle/dialogs/result/BattleResultDialog.h"

#include <cmath>

#include "battle/page/GameManager.h"
#include "battle/dialogs/DialogParts.h"
#include "battle/dialogs/reserve/ReserveSkillBoard.h"
#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/modules/PlayerModule.h"
#include "client/rows/HeroData.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Parts.h"
#include "framework/localization/LocalizedUtil.h"

namespace Game {
namespace {

using Framework::LocalizedUtil::T;
using DialogParts::Label;
using DialogParts::Place;
using GameClient::RewardType;

// One reward cell, the shared kind; an amount raised by the extra reward is marked.
void AddRewardCell(Engine::GameObject* parent, const GameClient::Reward& reward, bool raised) {
  Engine::GameObject* cell = GameClient::RewardItem::Create(parent, reward);
  if (!cell || !raised) return;
  // The mark is only a label: the amount in the reward was already raised when the list was made.
  UI::Text* mark = Label(cell, "TxtRaised", {110, 40}, {40, -70}, 28, Engine::Palette::Gold);
  mark->outlineWidth = 3;
  mark->text = "+20%";
}

}  // namespace

// Runs without a dialog instance, so no click handler is attached here. Fixed words are set at
// once, while the chapter name, days and damage stay empty until the dialog opens. Positions count
// from the panel's middle, with negative y above it.
Engine::GameObject* BattleResultDialog::BuildContent(Engine::GameObject* root, bool victory) {
  // From the top: the ribbon, the chapter, the days (with the record badge beside them), the
  // rewards (or the damage rows in their place), the damage line, the buttons. The reward area
  // holds two rows of cells; one row sits in its middle.
  auto* content = UI::Factory::Element("Content", root, {980, kHeight});
  UI::Factory::AddImage(content, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  auto* banner = Place(UI::Factory::Element("Banner", content, {860, 190}), {0, -590});
  UI::Factory::AddImage(banner, victory ? "Atlas/Battle/BannerWin" : "Atlas/Battle/BannerFail")->raycastTarget = false;
  UI::Text* title = Label(banner, "TxtTitle", {700, 120}, {0, -10}, 80, Engine::Palette::TextLight);
  title->outlineWidth = 4;
  title->text = T(victory ? "UI_BATTLE_WIN" : "UI_BATTLE_FAIL");
  Label(content, "TxtLevelName", {900, 70}, {0, -440}, 46, Engine::Palette::TextLight)->outlineWidth = 3;
  Label(content, "TxtSurviveLabel", {900, 60}, {0, -360}, 36, Engine::Palette::TextLight)->text = T("UI_RESULT_DAYS");
  Label(content, "TxtSurviveDays", {400, 130}, {0, -260}, 110, Engine::Palette::Gold)->outlineWidth = 5;
  // The badge's star is at its left end: the words sit right of it.
  auto* record = Place(UI::Factory::Element("ObjNewRecord", content, {300, 90}), {300, -270});
  UI::Factory::AddImage(record, "Atlas/Battle/NewRecord")->raycastTarget = false;
  Label(record, "TxtRecord", {210, 60}, {34, 0}, 30, Engine::Palette::TextLight)->text = T("UI_RESULT_NEW_RECORD");

  Label(content, "TxtRewardTitle", {900, 50}, {0, -160}, 34, Engine::Palette::TextLight)->text = T("UI_RESULT_REWARDS");
  const Engine::Vec2 area{920, 2 * GameClient::RewardItem::kHeight + 12};
  // Adding half the height keeps the area's top edge at -125 whatever the cell height is, so
  // taller cells grow downward, away from the reward title.
  const Engine::Vec2 areaAt{0, -125 + area.y / 2};
  auto* rewards = Place(UI::Factory::Element("TransReward", content, area), areaAt);
  auto* grid = rewards->AddComponent<UI::GridLayoutGroup>();
  grid->cellSize = {GameClient::RewardItem::kWidth, GameClient::RewardItem::kHeight};
  grid->spacing = {12, 12};
  grid->constraintCount = 5;
  grid->childAlignment = UI::ChildAlignment::MiddleCenter;

  constexpr float kDamageY = 320;
  UI::Text* damageLabel = Label(content, "TxtDamageLabel", {380, 50}, {-230, kDamageY}, 34, Engine::Palette::TextLight);
  damageLabel->text = T("UI_RESULT_DAMAGE");
  // The label ends at -230 + 190 = -40 and the amount begins at 100 - 125 = -25. Aligning them
  // towards each other keeps a gap of 15 units however long either text is.
  damageLabel->alignment = UI::Text::Anchor::MiddleRight;
  UI::Text* damage = Label(content, "TxtDamage", {250, 60}, {100, kDamageY}, 44, Engine::Palette::Gold);
  damage->outlineWidth = 3;
  damage->alignment = UI::Text::Anchor::MiddleLeft;
  Place(UI::Factory::MakeButton(content, "BtnDetails", T("UI_RESULT_DETAILS"), UI::Factory::kButtonBlue, {210, 80})
            ->gameObject(),
        {340, kDamageY});
  // The damage rows take the place of the reward cells while they are shown.
  auto* details = Place(UI::Factory::Element("TransDetails", content, area), areaAt);
  UI::Factory::AddImage(details, UI::Factory::kPanel, UI::Image::Type::Sliced)->raycastTarget = false;
  auto* list = details->AddComponent<UI::VerticalLayoutGroup>();
  list->spacing = 6;
  list->padding = {10, 10, 10, 10};
  list->childAlignment = UI::ChildAlignment::MiddleCenter;
  // Starts hidden so that the rewards show first and the first press of the details button opens
  // the rows.
  details->SetActive(false);

  // A victory moves the button to the right, leaving the left of the row for its reward button; a
  // defeat has this button alone, in the middle.
  Place(UI::Factory::MakeButton(content, "BtnContinue", T("UI_RESULT_CONTINUE"), UI::Factory::kButtonGreen, {420, 130})
            ->gameObject(),
        {victory ? 230.0f : 0.0f, kButtonsY});
  return content;
}

// Grants the rewards on each call, so it must run once per showing. It does not set the days
// survived: ReportTasks has to do that, or Update shows the value left from before.
void BattleResultDialog::Open(int chapter, bool isNewRecord, GameClient::RewardList rewards, bool extra) {
  isNewRecord_ = isNewRecord;
  isExtraReward_ = extra;
  // The list returned by the grant is kept, not the one passed in, so the cells show what was
  // really given. The top menu is told afterwards, when the new amounts are in place.
  rewardList_ = GameClient::GrantRewards(rewards);
  GameClient::PlayerModule::EventOnRefreshTopMenu.Trigger();

  // Binding comes before the two Init calls, which find their parents through parts_.
  UI::Binder bind(gameObject(), UI::ObjectPath(gameObject()), UI::Binder::Lookup::Path);
  parts_.Bind(bind, {"Content/TxtLevelName", "Content/ObjNewRecord", "Content/TransReward", "Content/TransDetails",
                     "Content/TxtDamage", "Content/BtnDetails/Label", "Content/TxtSurviveDays"});
  if (auto* name = parts_.Get<UI::Text>("Content/TxtLevelName")) name->text = T("UI_CHAPTER_TITLE_" + std::to_string(chapter));
  parts_.SetActive("Content/ObjNewRecord", isNewRecord_);
  // A dialog shown again keeps its objects: one listener, whatever came before.
  if (auto* details = bind.Get<UI::Button>("Content/BtnDetails")) {
    details->onClick.RemoveAllListeners();
    details->onClick.AddListener([this] { OnClickBtnDetail(); });
  }
  InitRewardUI();
  InitDamageDetails();
}

// The current day is not counted as survived: on day 12 the result is 11, and on day 1 it is 0.
// The lower bound keeps a day of 0 from giving -1.
int BattleResultDialog::DaysOfOpenBattle() {
  GameManager* manager = GameManager::Ins();
  return manager ? std::max(0, manager->Flow().CurDay() - 1) : 0;
}

void BattleResultDialog::ReportTasks(bool victory) {
  // Read before anything else of the opening can change it.
  surviveDays_ = DaysOfOpenBattle();
  if (victory) GameClient::TaskEvents::EventOnVictory.Trigger();
  GameClient::TaskEvents::EventOnMaxSurviveDays.Trigger({surviveDays_});
  GameClient::Client* client = GameClient::Client::Ins();
  if (GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>()) {
    GameClient::TaskEvents::EventOnMergeHero.Trigger({game->HeroLevelUpNum});
    // Cleared once reported, so the same merges are not counted again after the next battle.
    game->HeroLevelUpNum = 0;
  }
  // Comes last, after every counter above has been reported, so tasks completed by this battle can
  // be among those shown.
  if (client && client->Services.taskBanner) client->Services.taskBanner->ShowCompletedTasks();
}

// Adds one cell per reward in list order. The mark depends on the reward's type and the extra
// flag; amounts are not compared.
void BattleResultDialog::InitRewardUI() {
  Engine::GameObject* parent = parts_.Object("Content/TransReward");
  if (!parent) return;
  for (const GameClient::RewardPtr& reward : rewardList_) {
    const RewardType type = reward->Type;
    const bool known = type == RewardType::Gold || type == RewardType::Diamond || type == RewardType::Exp ||
                       type == RewardType::PassPoint || type == RewardType::HeroPuzzle;
    // A reward of another type has been granted all the same; it only gets no cell.
    if (!known) continue;
    const bool raised = isExtraReward_ && (type == RewardType::Gold || type == RewardType::PassPoint);
    AddRewardCell(parent, *reward, raised);
  }
}

// Writes the total damage, then adds a row for each battle hero with that hero's share of it.
// Without an open battle the totals are empty and everything reads as zero.
void BattleResultDialog::InitDamageDetails() {
  Engine::GameObject* parent = parts_.Object("Content/TransDetails");
  GameManager* manager = GameManager::Ins();
  GameClient::Client* client = GameClient::Client::Ins();
  std::map<int, std::int64_t> totals;
  if (manager) totals = manager->Monsters().HarmByHero();
  double total = 0;
  // The sum covers every entry of the totals, even one whose hero has no row below, so the bars
  // need not add up to a full one.
  for (const auto& [hero, harm] : totals) total += static_cast<double>(harm);
  if (UI::Text* text = parts_.Get<UI::Text>("Content/TxtDamage")) text->text = GameClient::SUtility::Kit_FormatBigNum(total, 2);
  // Checked only after the total is written, so the damage line is filled even when no rows can be
  // made.
  if (!parent || !client || !client->Game) return;
  for (const auto& [slot, hero] : client->Game->BattleHeroData) {
    if (!hero) continue;
    const auto found = totals.find(hero->ID);
    // A hero that dealt no damage has no entry in the totals but still gets a row, with 0 and an
    // empty bar.
    const double damage = found == totals.end() ? 0.0 : static_cast<double>(found->second);
    // With 300 of 1200 damage the weight is 0.25, a quarter of the bar. The test for a positive
    // total avoids dividing zero by zero.
    const float weight = total > 0 ? static_cast<float>(damage / total) : 0.0f;
    // One damage row: hero picture, level, share bar and amount.
    auto* row = UI::Factory::Element("HeroDamageCount", parent, {860, 80});
    UI::Factory::AddImage(row, "Atlas/Common/ListItem", UI::Image::Type::Sliced)->raycastTarget = false;
    auto* picture = Place(UI::Factory::Element("ImgHero", row, {72, 72}), {-380, 0});
    UI::Factory::AddImage(picture, "Atlas/Hero/" + std::to_string(hero->ID) + "_" +
                                       std::to_string(client->Game->GetHeroEvolutionRank(*hero)))->raycastTarget = false;
    const GameClient::HeroInfo* info = client->Game->GetHeroInfo(hero->ID);
    Label(row, "TxtHeroLevel", {120, 50}, {-270, 0}, 30)->text = T("UI_RESULT_LEVEL", info ? info->Level() : 1);
    auto* track = Place(UI::Factory::Element("ImgTrack", row, {420, 30}), {30, 0});
    UI::Factory::AddImage(track, "Atlas/Common/SliderTrack", UI::Image::Type::Sliced)->raycastTarget = false;
    auto* bar = UI::Factory::Stretched("ImgProgress", track);
    UI::Image* fill = UI::Factory::AddImage(bar, "Atlas/Common/White");
    fill->color = Engine::Palette::Gold;
    fill->type = UI::Image::Type::Filled;
    fill->fillAmount = weight;
    fill->raycastTarget = false;
    Label(row, "TxtDamage", {160, 50}, {340, 0}, 32)->text = GameClient::SUtility::Kit_FormatBigNum(damage, 2);
  }
}

// Reads the object's own active state, so there is no separate flag to keep in step with it.
bool BattleResultDialog::DetailsShown() const {
  Engine::GameObject* details = parts_.Object("Content/TransDetails");
  return details && details->ActiveSelf();
}

void BattleResultDialog::OnClickBtnDetail() {
  Engine::GameObject* details = parts_.Object("Content/TransDetails");
  if (!details) return;
  details->SetActive(!details->ActiveSelf());
  // The rewards take the opposite of the details' new state, so the two never share the area. The
  // button's words below also follow that new state and name what the next press will do.
  if (Engine::GameObject* rewards = parts_.Object("Content/TransReward")) rewards->SetActive(!details->ActiveSelf());
  if (auto* text = parts_.Get<UI::Text>("Content/BtnDetails/Label")) {
    text->text = T(details->ActiveSelf() ? "UI_RESULT_HIDE" : "UI_RESULT_DETAILS");
  }
}

// Any value from 0 up switches Update from showing the days at once to counting.
void BattleResultDialog::StartCountUp() { countUp_ = 0; }

void BattleResultDialog::ContinueToReserve() {
  // The dialog leaves first, so that the next screen opens over the battle page. Nothing after
  // this line uses the dialog's members.
  DialogParts::LeaveAtOnce(*this);
  if (!ReserveSkillBoard::Show()) {
    if (auto* menu = UI::UIMod<GameClient::ModMenu>::Ins(); menu && menu->HomeGroup()) menu->BackTo(menu->HomeGroup(), true);
  }
}

// Does nothing until Open has bound the day text. The count uses unscaled time, so it runs even
// while the game's time scale is 0.
void BattleResultDialog::Update() {
  UI::Text* days = parts_.Get<UI::Text>("Content/TxtSurviveDays");
  if (!days) return;
  if (countUp_ < 0) {
    days->text = std::to_string(surviveDays_);
    return;
  }
  countUp_ += Engine::Time::UnscaledDeltaTime();
  // Capped at 1, so the text rests on the final number while countUp_ goes on growing. Halfway
  // through, the easing gives 0.5, and 12 days show as 6.
  const float t = std::min(1.0f, countUp_ / kCountUpTime);
  days->text = std::to_string(static_cast<int>(std::lround(surviveDays_ * Engine::EaseValue(Engine::Ease::InOutCubic, t))));
}

}  // namespace Game

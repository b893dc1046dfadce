/*
 * Runs a home page that shows the player's level, stamina and currencies, and whose buttons open
 * development scenes or start or resume a battle. Awake binds the labels and the fixed buttons;
 * Refresh then rewrites the label texts, on a timer and when the page is shown or resumed. Further
 * buttons come from a provider in the client's services, built on the first show that finds one,
 * and their red dots follow marks until OnDestroy. The client and its modules are looked up again
 * at each use and may be absent: the labels then show fallbacks and no battle starts.
 */
#include "client/boot/HomePlaceholder.h"

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "client/core/NotifyMark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;

// Text keys of the page (every language's ScriptText has them).
constexpr const char* kTitleKey = "UI_HOME_TITLE";
constexpr const char* kSubtitleKey = "UI_HOME_SUBTITLE";
constexpr const char* kLevelKey = "UI_HOME_LEVEL";  // "{0}" is the level
constexpr const char* kDevScenesKey = "UI_HOME_DEV_SCENES";
constexpr const char* kBoardKey = "UI_HOME_BTN_BOARD";
constexpr const char* kGalleryKey = "UI_HOME_BTN_GALLERY";
constexpr const char* kBattleKey = "UI_HOME_BTN_BATTLE";      // "{0}" is the chapter
constexpr const char* kContinueKey = "UI_HOME_BTN_CONTINUE";
constexpr const char* kNoStaminaKey = "UI_HOME_NO_STAMINA";

// The text getters return references, so an unbound label needs a string that outlives the call.
const std::string kEmpty;

void SetText(UI::Binder& bind, const char* path, const std::string& text) {
  if (auto* label = bind.Get<UI::Text>(path)) label->text = text;
}

// The name is looked up first, so an unregistered scene is logged and the page stays as it is.
void OpenScene(const char* name) {
  if (!Engine::SceneRegistry::Contains(name)) {
    Engine::Log::Error("[主页]no scene named '", name, "' is registered");
    return;
  }
  Engine::Log::Info("[主页]opening the scene '", name, "'");
  Engine::SceneManager::LoadScene(name);
}

// Reads the first entry of the type only; later entries are not added in. No bag, no entry or a
// null first entry counts as 0.
int Amount(BagModule* bag, ItemType type) {
  if (!bag) return 0;
  const std::vector<BagItemInfo*> items = bag->GetItems(type);
  return items.empty() || !items.front() ? 0 : items.front()->Amount;
}

HomeEntryProvider* HomeEntries() {
  Client* client = Client::Ins();
  return client ? client->Services.homeEntries : nullptr;
}

// Without a client or its game module the player's switch cannot be read, and the music plays.
void PlayMenuMusic() {
  UI::AudioManager* audio = UI::AudioManager::Ins();
  if (!audio) return;
  Client* client = Client::Ins();
  if (client && client->Game && !client->Game->IsOpenMusic) return;  // the player's switch
  audio->PlayMainBGM();
}

}  // namespace

void HomePlaceholder::RegisterType() {
  // The static's initialiser runs once, so repeated calls register nothing twice.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<HomePlaceholder>("HomePlaceholder");
    return true;
  }();
  (void)registered;
}

void HomePlaceholder::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  bind.Bind(txtLevel_, "TopBar/Level/TxtValue");
  bind.Bind(txtStamina_, "TopBar/Stamina/TxtValue");
  bind.Bind(txtGold_, "TopBar/Gold/TxtValue");
  bind.Bind(txtDiamond_, "TopBar/Diamond/TxtValue");
  SetText(bind, "TxtTitle", T(kTitleKey));
  SetText(bind, "TxtSubtitle", T(kSubtitleKey));
  SetText(bind, "Panel/Header/TxtHeader", T(kDevScenesKey));
  SetText(bind, "Panel/BtnBoard/Label", T(kBoardKey));
  SetText(bind, "Panel/BtnGallery/Label", T(kGalleryKey));
  if (auto* board = bind.Get<UI::Button>("Panel/BtnBoard")) {
    board->onClick.AddListener([] { OpenScene(kBoardScene); });
  }
  // Only bound here: its text depends on whether a battle is saved, so Refresh writes it.
  bind.Bind(txtBattle_, "BtnBattle/Label");
  if (auto* battle = bind.Get<UI::Button>("BtnBattle")) {
    battle->onClick.AddListener([] { StartBattle(); });
  }
  if (auto* gallery = bind.Get<UI::Button>("Panel/BtnGallery")) {
    gallery->onClick.AddListener([] { OpenScene(kGalleryScene); });
  }
  Refresh();
}

void HomePlaceholder::Update() {
  const double now = Engine::Time::UnscaledTime();
  if (now < nextRefreshAt_) return;
  // Counted from now and not from the missed due time, so a long frame leads to one refresh, not a
  // burst of them.
  nextRefreshAt_ = now + kRefreshSeconds;
  Refresh();
}

void HomePlaceholder::OnUIShow(const UI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // Tried on each show and not in Awake, so a provider set after the page was made still gets its
  // buttons.
  BuildEntries();
  Refresh();
  PlayMenuMusic();
  if (HomeEntryProvider* entries = HomeEntries()) entries->OnHomeShown();
}

void HomePlaceholder::OnUIResume(bool fromCover) {
  SingleUiBehaviour::OnUIResume(fromCover);
  Refresh();
  // A resume that does not come from under a cover leaves the music alone.
  if (fromCover) PlayMenuMusic();
  if (HomeEntryProvider* entries = HomeEntries()) entries->OnHomeShown();
}

void HomePlaceholder::BuildEntries() {
  HomeEntryProvider* provider = HomeEntries();
  // A missing provider returns before the flag is set, so the next show tries again. Once set, the
  // flag keeps later shows from adding the buttons and mark listeners a second time.
  if (entriesBuilt_ || !provider) return;
  entriesBuilt_ = true;
  Engine::GameObject* column = UI::Factory::Element("Entries", gameObject(), {1020, 110});
  auto* area = column->GetComponent<UI::RectTransform>();
  area->SetAnchors({0, 0}, {0, 0});
  area->pivot = {0, 0};
  area->anchoredPosition = {40, 1330};
  float x = 0;
  for (const HomeEntry& entry : provider->HomeEntries()) {
    UI::Button* button = UI::Factory::MakeButton(column, entry.name, T(entry.labelKey),
                                                 UI::Factory::kButtonBlue, {220, 110});
    auto* rect = button->gameObject()->GetComponent<UI::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->pivot = {0, 0};
    rect->anchoredPosition = {x, 0};
    // 220 of button and 30 of gap. Four buttons end at 970, inside the column's 1020; a fifth
    // would run from 1000 to 1220, past its edge.
    x += 250;
    button->onClick.AddListener(entry.open);
    Engine::GameObject* dot = UI::Factory::Element("RedPoint", button->gameObject(), {44, 44});
    auto* dotRect = dot->GetComponent<UI::RectTransform>();
    dotRect->SetAnchors({1, 0}, {1, 0});
    dotRect->anchoredPosition = {-8, 8};
    UI::Image* image = UI::Factory::AddImage(dot, "Atlas/Common/Circle");
    image->color = Engine::Color::Hex(0xE53935);
    // The dot lies over the button, so it must not take the taps meant for it.
    image->raycastTarget = false;
    // Hidden until its mark reports on; an entry without a mark keeps it hidden.
    dot->SetActive(false);
    if (entry.mark) {
      // The callback holds a bare pointer to the dot, so the id is kept for OnDestroy to remove
      // the listener before the mark can call into a destroyed page.
      const int id = entry.mark->AddOnChange([dot](bool on) { dot->SetActive(on); });
      markListeners_.emplace_back(entry.mark, id);
    }
  }
}

void HomePlaceholder::OnDestroy() {
  // The marks belong to the client's modules: gone with a client destroyed first.
  if (Client::Ins()) {
    for (auto& [mark, id] : markListeners_) mark->RemoveOnChange(id);
  }
  markListeners_.clear();
  SingleUiBehaviour::OnDestroy();
}

// The selected chapter if it has data, otherwise the highest one the game module gives, and 0
// without that module. The fallback is not checked here, so StartBattle looks up its row before
// using it.
int HomePlaceholder::ChapterToStart() {
  Client* client = Client::Ins();
  GameModule* game = client ? client->Game : nullptr;
  if (!game) return 0;
  if (game->GetChapterData(game->CurSelectChapterID)) return game->CurSelectChapterID;
  return game->CurMaxChapterID();
}

// Returns true once the battle page is asked for. The checks that can refuse come before anything
// is spent or changed, so a false result leaves stamina, chapter and challenge count as they were.
bool HomePlaceholder::StartBattle() {
  Client* client = Client::Ins();
  GameModule* game = client ? client->Game : nullptr;
  PlayerModule* player = client ? client->Player : nullptr;
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!game || !player || !menu) {
    Engine::Log::Error("[主页]the battle cannot start before the client has started");
    return false;
  }
  if (!UI::UIPrefabs::Find(kBattleScreen)) {
    Engine::Log::Error("[主页]no battle page '", kBattleScreen, "' is registered");
    return false;
  }
  // A saved battle skips this whole block: resuming costs no stamina, adds no challenge and keeps
  // the selected chapter.
  if (!game->SaveGameData) {
    const int chapter = ChapterToStart();
    if (!game->GetChapterData(chapter)) {
      Engine::Log::Error("[主页]chapter ", chapter, " has no row; no battle starts");
      return false;
    }
    // Last of the checks because success already takes the stamina: a cost of 5 is passed as -5. A
    // refusal shows the tip and stops here.
    if (!player->ChangeStamina(-game->StaminaCost)) {
      UI::CommonTip::Show(T(kNoStaminaKey));
      return false;
    }
    game->CurSelectChapterID = chapter;
    ++game->CurrentLevelNumberOfChallenges;
    // Saved after the chapter and the count are set, so the charge is not written without them.
    client->Save();
  }
  Engine::Log::Info("[主页]opening the battle of chapter ", game->CurSelectChapterID,
                    game->SaveGameData ? " (resumed)" : "");
  menu->Cover({kBattleScreen});
  return true;
}

// Works with any label unbound or module absent: level falls back to 1, stamina to "0" and the
// currencies to 0. With a player, 12 stamina of 30 reads "12/30".
void HomePlaceholder::Refresh() {
  Client* client = Client::Ins();
  PlayerModule* player = client ? client->Player : nullptr;
  BagModule* bag = client ? client->Bag : nullptr;
  if (txtLevel_) txtLevel_->text = T(kLevelKey, player ? player->PlayerLevel : 1);
  if (txtStamina_) {
    txtStamina_->text = player ? std::to_string(player->GetStamina()) + "/" +
                                     std::to_string(player->StrengthMax)
                               : std::string("0");
  }
  if (txtGold_) txtGold_->text = std::to_string(Amount(bag, ItemType::Gold));
  GameModule* game = client ? client->Game : nullptr;
  // Uses the same ChapterToStart as StartBattle, so the button names the chapter a tap would open.
  if (txtBattle_) txtBattle_->text = game && game->SaveGameData ? T(kContinueKey) : T(kBattleKey, ChapterToStart());
  if (txtDiamond_) txtDiamond_->text = std::to_string(Amount(bag, ItemType::Diamond));
}

// The getters hand out the label's own string, which the next Refresh may change; copy it to
// compare before and after.
const std::string& HomePlaceholder::LevelText() const { return txtLevel_ ? txtLevel_->text : kEmpty; }
const std::string& HomePlaceholder::StaminaText() const {
  return txtStamina_ ? txtStamina_->text : kEmpty;
}
const std::string& HomePlaceholder::GoldText() const { return txtGold_ ? txtGold_->text : kEmpty; }
const std::string& HomePlaceholder::DiamondText() const {
  return txtDiamond_ ? txtDiamond_->text : kEmpty;
}

}  // namespace GameClient

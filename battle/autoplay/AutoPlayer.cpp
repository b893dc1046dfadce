#include "battle/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cinttypes>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/guide/GuideBoard.h"
#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "battle/page/SkillContent.h"
#include "client/boot/ModMenu.h"
#include "battle/dialogs/pause/GamePauseDialog.h"
#include "battle/dialogs/reserve/ReserveSkillBoard.h"
#include "battle/dialogs/result/GameFailDialog.h"
#include "battle/dialogs/result/GameWinDialog.h"
#include "battle/dialogs/revive/ReviveDialog.h"
#include "client/modules/BagModule.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/stack/UIGroup.h"
#include "platform/native/desktop/StandInScreens.h"

namespace Game {
namespace {

const char* ResultWord(BattleOutcome outcome) {
  switch (outcome) {
    case BattleOutcome::Won: return "won (victory)";
    case BattleOutcome::Lost: return "lost";
    default: return "unfinished";
  }
}

// The part at `path` of a screen the player presses (a direct path, as the templates read); a
// missing one is logged with the screen, the path and the parent, so a renamed button does not
// leave the player waiting in silence.
Engine::GameObject* PartOf(Engine::GameObject* screen, std::string_view path) {
  if (!screen) return nullptr;
  return UI::Binder(screen, screen->Name(), UI::Binder::Lookup::Path).Get<Engine::GameObject>(path);
}

// The day the summary names: a won chapter's flow stands one past its last day.
int ShownDay(const BattleFlow& flow) { return std::min(flow.CurDay(), std::max(1, flow.TotalDay())); }

}  // namespace

void AutoPlayer::StartCounting() {
  firstFrame_ = Engine::Time::FrameCount();
  simulatedStart_ = Engine::Time::UnscaledTime();
  wallStart_ = std::chrono::steady_clock::now();
}

bool AutoPlayer::PressButton(const char* path) {
  GameBoard* board = GameBoard::Ins();
  return UI::ClickCentre(board ? PartOf(board->gameObject(), path) : nullptr);
}

void AutoPlayer::PrepareProfile() {
  prepared_ = true;
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  if (!game) return;
  for (std::size_t slot = 0; slot < heroes.size() && slot < 4; ++slot) {
    if (const GameClient::HeroData* row = game->GetHeroData(heroes[slot])) {
      game->BattleHeroData[static_cast<int>(slot)] = row;
      if (GameClient::HeroInfo* info = game->GetHeroInfo(row->ID)) info->State = GameClient::HeroState::Battle;
    }
  }
  if (heroLevel > 0) {
    for (const auto& [slot, row] : game->BattleHeroData) {
      if (GameClient::HeroInfo* info = row ? game->GetHeroInfo(row->ID) : nullptr) info->SetLevel(heroLevel);
    }
  }
  const int last = static_cast<int>(game->ChapterCount());
  if (chapter > last) {
    // No battle to play: the run ends as a command-line error does.
    std::fprintf(stderr, "game: --chapter %d: there are %d chapters\n", chapter, last);
    Engine::Log::Info("autoplay: --chapter ", chapter, ": there are ", last, " chapters");  // the terminal has its line
    exitStatus_ = 2;
    done_ = true;
    if (quitWhenDone) {
      if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RequestQuit();
    }
    return;
  }
  if (chapter > game->CurMaxChapterID()) {
    game->CompletedChapterCount = chapter - 1;
    game->CurSelectChapterID = chapter;
    GameClient::GameModule::EventOnUpdateMaxChapter.Trigger();  // the battle tab follows
  }
}

Engine::GameObject* AutoPlayer::FindByName(Engine::GameObject* root, std::string_view name) {
  if (!root || !root->ActiveInHierarchy()) return nullptr;
  if (root->Name() == name) return root;
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (Engine::GameObject* found = FindByName(root->GetChild(i), name)) return found;
  }
  return nullptr;
}

bool AutoPlayer::AnswerHomeCover(Engine::GameObject* page, bool popupUp) {
  Engine::GameObject* guide = Engine::GameObject::FindInScene(kHomeGuide);
  Engine::GameObject* hole = PartOf(guide, "Frame");
  const bool guideUp = hole && hole->ActiveInHierarchy();
  Engine::GameObject* battleTab = PartOf(page, kBattleTab);
  const bool otherTab = !battleTab || !battleTab->ActiveInHierarchy();
  if (!popupUp && !guideUp && !otherTab) {
    // The page stays clear for a moment before the start: the popup queue shows its next
    // popup a few frames after the last one closed, and it must not open over the battle.
    coverFrames_ = 0;
    return ++clearFrames_ < kDialogFrames;
  }
  clearFrames_ = 0;
  // Read for a moment (a popup pops in, a guide step fades the page), then answered.
  if (++coverFrames_ < kDialogFrames) return true;
  coverFrames_ = 0;
  GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
  UI::UIGroupPtr top = menu ? menu->TopGroup() : nullptr;
  if (popupUp && top) {
    // Any other popup is closed (or continued, for a reward's, or opened, for a box's).
    for (const UI::UIItem& item : top->Items) {
      Engine::GameObject* object = item.Instance.Get();
      if (!object) continue;
      for (const char* path : {kCloseButton, kContinueButton, kBoxOpeningButton}) {
        if (UI::ClickCentre(object->Find(path))) return true;
      }
      if (UI::ClickCentre(FindByName(object, kCloseName))) return true;
    }
    return true;
  }
  if (guideUp) {
    // The control in the guide's hole (or, for the tap-anywhere step, the hole itself).
    UI::ClickCentre(hole);
    return true;
  }
  // A guide step led to another tab: back to the battle tab.
  UI::ClickCentre(PartOf(page, kBattleTabButton));
  return true;
}

void AutoPlayer::PressOnHome() {
  GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
  if (!menu || started_) return;
  if (!prepared_ && menu->HomeGroup()) PrepareProfile();
  if (done_) return;
  menu->firstLaunchBattle = false;
  UI::UIGroupPtr home = menu->HomeGroup();
  UI::UIGroupPtr top = menu->TopGroup();
  Engine::GameObject* page = home && !home->Items.empty() ? home->Items.front().Instance.Get() : nullptr;
  if (!page || !top) return;
  if (top != home) {
    // A saved unfinished battle: the home page offers it first (whatever else is on top has no
    // such button and is answered below).
    for (const UI::UIItem& item : top->Items) {
      Engine::GameObject* object = item.Instance.Get();
      if (object && UI::ClickCentre(object->Find(kResumeButton))) {
        StartCounting();
        started_ = GameBoard::Ins() != nullptr;
        if (started_) return;
      }
    }
  }
  if (AnswerHomeCover(page, top != home)) return;
  Engine::GameObject* tab = PartOf(page, kBattleTab);
  if (!tab || !tab->ActiveInHierarchy()) return;
  // The page takes no input for a moment after it opens.
  if (Engine::GameObject* block = PartOf(page, kInputBlock); block && block->ActiveInHierarchy()) return;
  // The tab shows the newest open chapter; an older one is reached with the previous arrow.
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  const int newest = game ? game->CurMaxChapterID() : 1;
  for (int i = chapter > 0 ? newest - chapter : 0; i > 0; --i) {
    if (!UI::ClickCentre(PartOf(tab, "BtnPreChapter"))) break;
  }
  if (seed) Engine::Random::Shared().Seed(*seed);
  StartCounting();
  if (!UI::ClickCentre(PartOf(tab, "BtnStart"))) {
    Finish("no battle button");
    return;
  }
  started_ = GameBoard::Ins() != nullptr;
  if (!started_) Finish("the battle did not open");
}

bool AutoPlayer::AnswerHostScreen() {
  // The stand-in host's own screens (--host-answer ask) cover the game: a player confirms the
  // store sheet and watches a video to its end, pressing nothing under it meanwhile.
  if (Engine::GameObject* store = Engine::GameObject::FindInScene(GameClient::StandIn::kStoreScreen)) {
    UI::ClickCentre(PartOf(store, "Panel/BtnBuy"));
    return true;
  }
  return Engine::GameObject::FindInScene(GameClient::StandIn::kVideoScreen) != nullptr;
}

void AutoPlayer::Update() {
  if (done_) return;
  // A drag is tested against the last frame's layout pass, as a finger meets what the last
  // frame showed; in a fight the player only presses buttons (laid out afresh as they are
  // pressed), so the frames of a fight, undrawn, skip the pass.
  const GameBoard* shown = GameBoard::Ins();
  const BattlePhase phase = shown && shown->Manager() ? shown->Manager()->Flow().Phase() : BattlePhase::Step;
  if (phase != BattlePhase::Fighting && phase != BattlePhase::FightStart) UI::UISystem::Get().RequestLayout();
  if (started_ && Engine::Time::FrameCount() - firstFrame_ > kMaxFrames) {
    Finish("stopped after too many frames");
    return;
  }
  if (AnswerHostScreen()) return;
  GameBoard* board = GameBoard::Ins();
  if (!result_.empty() && !board) {
    Finish("");  // back home from the result dialog
    return;
  }
  if (!board || !board->Manager()) {
    PressOnHome();
    return;
  }
  PlayBattle(*board);
}

void AutoPlayer::PlayBattle(GameBoard& board) {
  GameManager& manager = *board.Manager();
  BattleFlow& flow = manager.Flow();
  switch (flow.Outcome()) {
    case BattleOutcome::Won:
    case BattleOutcome::Lost:
      LeaveResult(board);
      return;
    case BattleOutcome::ReviveOffered:
      TakeRevive();
      return;
    default:
      break;
  }
  // The fast fight, as a player in a hurry sets it, once the button shows (the tutorial
  // brings it in on day 11; a hidden button is not pressed).
  if (flow.Speed() == 1 && flow.CurrentOffer() == nullptr && board.IsSpeedShown() && PressButton("Battle/BtnSpeed")) return;
  if (GamePauseDialog* pause = GamePauseDialog::Shown()) {
    // Paused by a stray press: back to the battle once the dialog has popped in.
    if (++pauseFrames_ >= kDialogFrames) {
      pauseFrames_ = 0;
      UI::ClickCentre(PartOf(pause->gameObject(), "Content/BtnGoOn"));
    }
    return;
  }
  if (const GuideBoard* guide = GuideBoard::Ins(); guide && guide->IsClickClose()) {
    // A tip read for a moment, then tapped away; a step that teaches an action waits for it.
    if (++guideFrames_ >= kDialogFrames) {
      guideFrames_ = 0;
      UI::ClickCentre(guide->gameObject());
    }
    return;
  }
  if (const SkillOffer* offer = flow.CurrentOffer()) {
    // The panel's own recommendation (chapter 1), else the rarest card.
    const SkillContent* panel = board.SkillPanel();
    const int best = panel ? panel->BestIndex() : -1;
    const int pick = best >= 0 ? best : offer->Recommended();
    PressButton(("Battle/SkillContent/Cards/Card" + std::to_string(pick)).c_str());
    return;
  }
  if (flow.Phase() != BattlePhase::Step) return;
  BoardModel& model = manager.Blocks().Model();
  if (!model.CanAcceptInput() || !model.IsIdle()) return;
  if (countedSteps_ >= 0 && flow.CurStep() < countedSteps_) ++movesMade_;
  countedSteps_ = flow.CurStep();
  if (StopForKill(manager)) return;
  // A drag that left the steps as they were was refused: after two of them a plain swap of
  // two blocks of the play area (a step like any move) gets the board going again.
  if (flow.CurStep() == lastSteps_) {
    ++refusedDrags_;
  } else {
    refusedDrags_ = 0;
  }
  lastSteps_ = flow.CurStep();
  TipsData tip;
  CellPos cell;
  DirState dir = DirState::None;
  if (refusedDrags_ >= 2) {
    const std::vector<CellPos> blocks = model.GetAllBlocks();
    for (std::size_t i = 0; i < blocks.size() && dir == DirState::None; ++i) {
      const CellPos c = blocks[(i + static_cast<std::size_t>(refusedDrags_)) % blocks.size()];
      for (DirState d : {DirState::UP, DirState::RIGHT, DirState::DOWN, DirState::LEFT}) {
        if (model.Grid().InPlayArea(Neighbour(c, d)) && model.At(Neighbour(c, d)).Exists()) {
          cell = c;
          dir = d;
          break;
        }
      }
    }
  } else if (model.CheckCanExchange(tip)) {
    cell = tip.cur;
    dir = tip.dir;
  } else {
    const BoardModel::TipPos line = model.GetBestLine();
    cell = {line.x, line.y};
    dir = static_cast<DirState>(line.dir);
  }
  HeroBlock* view = manager.Blocks().BlockAt(cell);
  if (!view || dir == DirState::None) return;
  const Engine::Vec2 from = view->GetGlobalPos();
  if (!PressLandsOn(from, view->gameObject())) {
    // Under the page's buttons (the board grows up beneath them as rows are added) a player
    // cannot take this block either: the next attempt moves another one.
    refusedDrags_ = std::max(refusedDrags_, 2);
    return;
  }
  const Engine::Vec2 delta = ToLayer(BoardGrid::LocalPos(Neighbour(cell, dir))) - ToLayer(BoardGrid::LocalPos(cell));
  UI::UISystem::Get().Events().Drag(from, from + delta * 0.6f, 6);
}

bool AutoPlayer::PressLandsOn(Engine::Vec2 at, const Engine::GameObject* target) {
  const UI::Graphic* hit = UI::UISystem::Get().Raycast(at);
  for (const Engine::GameObject* o = hit ? hit->gameObject() : nullptr; o; o = o->Parent()) {
    if (o == target) return true;
  }
  return false;
}

void AutoPlayer::TakeRevive() {
  ReviveDialog* dialog = ReviveDialog::Shown();
  if (!dialog) {
    PressButton("Battle/RevivePanel/BtnRevive");
    return;
  }
  if (dialog->VideoOutstanding() || ++reviveFrames_ < kDialogFrames) return;
  reviveFrames_ = 0;
  // Diamonds when there are enough, otherwise the video; the countdown decides the rest.
  GameClient::BagModule* bag = GameClient::Client::Need<GameClient::BagModule>();
  GameClient::BagItemInfo* diamonds =
      bag ? bag->AcquireItemInfo(GameClient::ItemType::Diamond) : nullptr;
  const bool canPay = diamonds && diamonds->Amount >= ReviveDialog::kDiamondCost;
  UI::ClickCentre(PartOf(dialog->gameObject(), canPay ? "Content/BtnBuy" : "Content/BtnFree"));
}

void AutoPlayer::LeaveResult(GameBoard& board) {
  if (result_.empty()) {
    BattleFlow& flow = board.Manager()->Flow();
    char line[256];
    std::snprintf(line, sizeof line, "chapter %d %s, day %d/%d, hp %d/%d, merges %d", flow.ChapterId(),
                  ResultWord(flow.Outcome()), ShownDay(flow), flow.TotalDay(), flow.Hp(), flow.MaxHp(),
                  board.Manager()->Merges());
    result_ = line;
    resultFrames_ = 0;
  }
  if (ReserveSkillBoard* reserve = ReserveSkillBoard::Shown()) {
    // The kept skill's roll: start it, then confirm once the button shows.
    Engine::GameObject* get = PartOf(reserve->gameObject(), "ObjCloseMask/BtnGet");
    if (!(get && get->ActiveInHierarchy() && UI::ClickCentre(get))) {
      UI::ClickCentre(PartOf(reserve->gameObject(), "ObjMain/BtnStart"));
    }
    return;
  }
  BattleResultDialog* dialog = GameWinDialog::Shown();
  if (!dialog) dialog = GameFailDialog::Shown();
  if (!dialog) {
    if (board.IsCastleFalling()) return;  // the defeat dialog follows the explosion
    if (++resultFrames_ > kDialogFrames) Finish("");  // no dialog opened: the line as it stands
    return;
  }
  if (continued_ || ++resultFrames_ < kDialogFrames) return;
  continued_ = UI::ClickCentre(PartOf(dialog->gameObject(), "Content/BtnContinue"));
}

bool AutoPlayer::StopForKill(GameManager& manager) {
  if (stopAfterMoves < 0 || movesMade_ < stopAfterMoves) return false;
  if (stopped_) return true;
  GameClient::Client* client = GameClient::Client::Ins();
  if (client && !client->SaveSettled()) return true;  // the last move's save is on its way
  stopped_ = true;
  const std::optional<Framework::JObject> save = manager.Flow().ToSaveObject();
  if (out) {
    std::fprintf(out, "autoplay: stopped after %d moves: %s\n", movesMade_, save ? save->ToString().c_str() : "no battle");
    std::fflush(out);
  }
  return true;
}

std::string AutoPlayer::SeededSummary() const { return seeded_; }

void AutoPlayer::Finish(const std::string& result) {
  done_ = true;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  const double simulated = Engine::Time::UnscaledTime() - simulatedStart_;
  const long long frames = static_cast<long long>(Engine::Time::FrameCount() - firstFrame_);
  char line[512];
  GameBoard* board = GameBoard::Ins();
  GameManager* manager = board ? board->Manager() : nullptr;
  if (!result_.empty()) {
    std::snprintf(line, sizeof line, "autoplay: %s, frames %lld, simulated %.1f s", result_.c_str(), frames, simulated);
  } else if (manager) {
    BattleFlow& flow = manager->Flow();
    std::snprintf(line, sizeof line, "autoplay: chapter %d %s, day %d/%d, hp %d/%d, merges %d, frames %lld, simulated %.1f s",
                  flow.ChapterId(), result.c_str(), ShownDay(flow), flow.TotalDay(), flow.Hp(), flow.MaxHp(),
                  manager->Merges(), frames, simulated);
  } else {
    std::snprintf(line, sizeof line, "autoplay: %s, frames %lld, simulated %.1f s", result.c_str(), frames, simulated);
  }
  seeded_ = line;
  char tail[96];
  std::snprintf(tail, sizeof tail, ", wall %.2f s (%.0fx)", wall, wall > 0 ? simulated / wall : 0.0);
  summary_ = seeded_ + tail;
  if (out) {
    std::fprintf(out, "%s\n", summary_.c_str());
    std::fflush(out);
  }
  Engine::Log::Info(summary_);
  if (quitWhenDone) {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RequestQuit();
  }
}

}  // namespace Game

/*
 * Builds a playable board without the rest of the battle: scenery, cell grid, block layer and a
 * driver component that owns the board objects. DemoHost answers what the board asks of its
 * battle, with a step count that never falls. Build creates the block manager before the map,
 * because the map reads the grid inside the manager's model, and then gives the finished map back
 * to the manager. After that BoardDriver's Update runs the board each frame and, if scripted,
 * plays moves as drags through the UI events.
 */
#include "battle/dev/BoardDemo.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/board/model/BoardResourcePaths.h"
#include "battle/board/view/BlockManager.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/board/view/MapController.h"
#include "battle/board/view/MapManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/sound/AudioPlayer.h"

namespace Game::BoardDemo {
namespace {

constexpr int kChapter = 1;
const std::vector<int> kHeroes{200001, 200002, 200003, 200004};

// The battle's side of the board, reduced to what a lone board needs.
class DemoHost : public BoardHost {
 public:
  // Build fills both pointers. While they are null, sounds are dropped and a box is answered at
  // once.
  UI::AudioPlayer* sound = nullptr;
  BlockManager* board = nullptr;
  int movesMade = 0;
  int combos = 0;

  int CurStep() const override { return 99; }  // unlimited steps
  // Moves are only counted here; CurStep keeps returning 99, so no number of moves uses up the
  // steps.
  void SubStep() override { ++movesMade; }
  void AddStep(int) override {}
  void ShowStep(int steps, BoardVec2) override { Engine::Log::Info("[棋盘] combo +", steps); }
  void OnMakeCombo() override { ++combos; }
  void PlaySound(std::string_view path) override {
    if (sound) sound->Play(path);
  }
  // No skill choice here: the box opens and the offer is answered when its animation ends.
  void ShowBoxSkill(const BoxTicket& box, std::function<void()> done) override {
    // Without a view there is no animation to wait for, so done is called directly; otherwise the
    // box would never be answered.
    HeroBlock* view = board ? board->ViewOf(box.uid) : nullptr;
    if (!view) {
      done();
      return;
    }
    view->PlayOpenBox(std::move(done));
  }
};

class BoardDriver : public Engine::Component {
 public:
  DemoHost host;
  FunctionRandom random{[](int a, int b) { return Engine::Random::Shared().RangeExclusive(a, b); }};
  MapManager map;
  // Declared after host, random and map, which the manager is set up with: members are destroyed
  // in reverse order, so the manager goes before the objects it was given.
  std::unique_ptr<BlockManager> blocks;
  bool started = false;
  bool scripted = false;
  float nextMove = 1.5f;
  int scriptedMoves = 0;

  void Update() override {
    // The start waits for the first Update, when Build has already connected the host, the map and
    // the block layer.
    if (!started) {
      started = true;
      blocks->StartSign();
    }
    blocks->Update();
    if (scripted) Play();
  }

  // The scripted player: drags the hinted block (or a random one) through the UI routing.
  void Play() {
    // The countdown goes on while the board is busy, so an overdue move is made in the first frame
    // that accepts input. The first move comes after 1.5 s at the earliest, later ones at least 1
    // s apart.
    nextMove -= Engine::Time::DeltaTime();
    if (nextMove > 0 || !blocks->Model().CanAcceptInput()) return;
    nextMove = 1.0f;
    TipsData tip;
    CellPos cell;
    DirState dir;
    // The hint is preferred; without one, GetBestLine supplies both the cell and the direction.
    if (blocks->Model().CheckCanExchange(tip)) {
      cell = tip.cur;
      dir = tip.dir;
    } else {
      const auto line = blocks->Model().GetBestLine();
      cell = {line.x, line.y};
      dir = static_cast<DirState>(line.dir);
    }
    HeroBlock* view = blocks->BlockAt(cell);
    // The timer has been reset by now, so a cell without a block costs this turn and the next try
    // comes a second later.
    if (!view) return;
    const Engine::Vec2 from = view->GetGlobalPos();
    const CellPos next = Neighbour(cell, dir);
    // Both cells are converted to layer units before subtracting, which gives the drag its
    // direction on screen. It covers 0.6 of the step between the cells: 60 units for a step of
    // 100.
    const Engine::Vec2 delta = ToLayer(BoardGrid::LocalPos(next)) - ToLayer(BoardGrid::LocalPos(cell));
    UI::UISystem::Get().Events().Drag(from, from + delta * 0.6f, 6);
    ++scriptedMoves;
    Engine::Log::Info("[棋盘] scripted move ", scriptedMoves, ": (", cell.x, ",", cell.y, ") ", DirName(dir));
  }
};

int MaxLevelByRarity(int heroId) {
  // Without the hero table here: the default heroes are Common, Pharaoh is Rare.
  return heroId == 200004 ? 7 : (heroId == 200003 ? 6 : 5);
}

// A picture that takes no input.
UI::Image* AddDecor(Engine::GameObject* object, const std::string& sprite) {
  UI::Image* image = UI::Factory::AddImage(object, sprite);
  image->raycastTarget = false;
  return image;
}

// An element centred on the top (edge 0) or bottom (edge 1) side of its parent.
Engine::GameObject* EdgeElement(const std::string& name, Engine::GameObject* parent,
                                Engine::Vec2 size, float edge) {
  auto* object = UI::Factory::Element(name, parent, size);
  auto* rect = object->GetComponent<UI::RectTransform>();
  // Anchor and pivot lie on the same edge, so an element left at position zero sits flush with
  // that side of its parent and extends inwards.
  rect->SetAnchors({0.5f, edge}, {0.5f, edge});
  rect->pivot = {0.5f, edge};
  return object;
}

}  // namespace

void Build() {
  auto* canvas = UI::Factory::RootCanvas("Board Canvas");
  const std::string atlas = BoardResourcePaths::ChapterAtlas(kChapter);
  auto* scenery = canvas->AddComponent<MapController>();
  scenery->imgBg = AddDecor(UI::Factory::Stretched("Background", canvas), atlas + "/bg_3");
  scenery->imgTop = AddDecor(EdgeElement("Top", canvas, {1080, 260}, 0), atlas + "/bg_1");

  // The board: its origin is the grid centre; the play area sits in the lower half.
  auto* board = UI::Factory::Element("Board", canvas, {1480, 2220});
  board->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -280};
  auto* boardBg = UI::Factory::Element("BoardBg", board, {888 + 40, 888 + 40});
  boardBg->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 370};
  AddDecor(boardBg, atlas + "/bg_4");
  // This layer and the block layer have the same parent and size, so a block can take over the
  // local position of its cell unchanged, as MoveBlock::Init does.
  auto* mapLayer = UI::Factory::Element("MapLayer", board, {1480, 2220});
  auto* blockLayer = UI::Factory::Element("MoveBlockLayer", board, {1480, 2220});
  auto* castle = EdgeElement("Castle", canvas, {1080, 360}, 1);
  scenery->imgCastle = AddDecor(castle, atlas + "/castle");
  scenery->imgBadCastle =
      AddDecor(UI::Factory::Element("BadCastle", castle, {1080, 360}), atlas + "/castle_2");
  // Called once the four picture pointers are set, because Show skips null ones. It also hides the
  // ruin, which was created visible on top of the castle.
  scenery->Show(kChapter);

  auto* driverObject = Engine::GameObject::Create("BoardDriver", canvas);
  auto* driver = driverObject->AddComponent<BoardDriver>();
  driver->host.sound = driverObject->AddComponent<UI::AudioPlayer>(
      Engine::AudioKind::Effect, UI::AudioManager::kSfxVolumeKey, 1.0f, UI::VolumeKey::Follow);
  // The manager has to exist before the next two steps: the host finds box views through it, and
  // the map keeps a pointer to the grid in its model.
  driver->blocks = std::make_unique<BlockManager>(driver->random, driver->host, MaxLevelByRarity);
  driver->host.board = driver->blocks.get();
  driver->map.Init(mapLayer, 10, 15, kChapter, &driver->blocks->Model().Grid());
  driver->blocks->Init(blockLayer, driver->map, kHeroes);
  // Grows the board picture with every added row (key A in debug builds).
  driver->blocks->Model().OnRowAdded.Register(
      {driver, [boardBg](int minY) { BlockManager::FitBoardPicture(boardBg, minY); }});
  const char* driverName = SDL_GetCurrentVideoDriver();
  const char* autoplay = std::getenv("BOARD_AUTOPLAY");
  // Either condition is enough, so BOARD_AUTOPLAY=0 does not stop the scripted player under the
  // offscreen or dummy driver. Both pointers can be null and are tested before a string is made
  // from them.
  driver->scripted = (autoplay && std::string(autoplay) == "1") ||
                     (driverName && (std::string(driverName) == "offscreen" || std::string(driverName) == "dummy"));
  Engine::Log::Info("[棋盘] board scene ready; scripted player ", driver->scripted ? "on" : "off");
}

}  // namespace Game::BoardDemo

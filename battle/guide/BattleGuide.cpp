#include "battle/guide/BattleGuide.h"

#include "battle/guide/GuideBoard.h"
#include "battle/page/GameBoard.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/template/Template.h"

namespace Game {
namespace {

constexpr Engine::Vec2 kHandFromMarker{-200, -50};  // left of and above the recommended card

UI::RectTransform* RectAt(GameBoard& board, const char* path) {
  return UI::Binder(board.gameObject(), GameBoard::kTemplate, UI::Binder::Lookup::Path).Get<UI::RectTransform>(path);
}

Engine::Vec2 CentreOf(UI::RectTransform* rect) {
  if (!rect) return {};
  const Engine::Rect area = rect->WorldRect();
  return {area.x + area.w / 2, area.y + area.h / 2};
}

}  // namespace

bool BattleGuide::IsDone(int step) {
  GameClient::Client* client = GameClient::Client::Ins();
  return !client || !client->Game || client->Game->CheckGuide(step);
}

void BattleGuide::Show(GameBoard& board, int step, std::function<void()> done) {
  if (IsDone(step)) {
    if (done) done();
    return;
  }
  Engine::GameObject* root = board.gameObject();
  UI::Binder bind(root, GameBoard::kTemplate, UI::Binder::Lookup::Path);
  if (step == 7) {
    if (Engine::GameObject* speed = bind.Get<Engine::GameObject>("Battle/BtnSpeed")) speed->SetActive(true);
  }
  UI::UISystem::Get().UpdateLayout();  // the places below are read from the last layout pass
  GuideData data;
  switch (step) {
    case 1: data = GuideData::Create1(); break;
    case 2: data = GuideData::Create2(RectAt(board, "Battle/GuideAnchors/GuideStep")); break;
    case 3: data = GuideData::Create3(); break;
    case 4: {
      Engine::GameObject* cards = bind.Get<Engine::GameObject>("Battle/SkillContent/Cards");
      UI::RectTransform* marker = RectAt(board, "Battle/SkillContent/Cards/Good");
      if (!marker || !marker->gameObject()->ActiveInHierarchy()) marker = RectAt(board, "Battle/SkillContent/Cards/Card0");
      const Engine::Vec2 hand = CentreOf(marker) + kHandFromMarker;
      data = GuideData::Create4(cards, hand.x, hand.y);
      break;
    }
    case 5: data = GuideData::Create5(RectAt(board, "Battle/Board/BossMask")); break;
    case 6: data = GuideData::Create6(bind.Get<Engine::GameObject>("Battle/DayContent")); break;
    case 7: data = GuideData::Create7(bind.Get<Engine::GameObject>("Battle/BtnSpeed"), RectAt(board, "Battle/GuideAnchors/GuideSpeed")); break;
    case 8: data = GuideData::Create8(RectAt(board, "Battle/Board/BossMask")); break;
    default:
      if (done) done();
      return;
  }
  data.owner = root;
  GuideBoard::Show(std::move(data), std::move(done));
}

}  // namespace Game

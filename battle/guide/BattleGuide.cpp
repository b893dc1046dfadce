/*
 * Shows one tutorial step over the battle page. Show passes over a step that is already done,
 * brings the layout up to date, finds the elements the step points at by their template paths, and
 * hands the filled GuideData to GuideBoard with the page as its owner. The helpers turn layout
 * rectangles into the point for the hand.
 */
#include "battle/guide/BattleGuide.h"

#include <string>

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

// The hand's fingertip from the recommended card's left edge and middle: on the card's skill
// picture, so the hand (which hangs down and right of its tip) stays clear of the card's text.
constexpr Engine::Vec2 kHandOnCard{60, 20};

UI::RectTransform* RectAt(GameBoard& board, const char* path) {
  return UI::Binder(board.gameObject(), GameBoard::kTemplate, UI::Binder::Lookup::Path).Get<UI::RectTransform>(path);
}

Engine::Vec2 CentreOf(UI::RectTransform* rect) {
  if (!rect) return {};
  const Engine::Rect area = rect->WorldRect();
  return {area.x + area.w / 2, area.y + area.h / 2};
}

// The card beside the recommended mark (the first card when none is marked).
Engine::Vec2 HandOnRecommendedCard(GameBoard& board) {
  UI::RectTransform* marker = RectAt(board, "Battle/SkillContent/Cards/Good");
  // With the mark missing or hidden the loop below does not run, and Card0 stays the choice.
  const bool marked = marker && marker->gameObject()->ActiveInHierarchy();
  UI::RectTransform* card = RectAt(board, "Battle/SkillContent/Cards/Card0");
  for (int i = 0; marked && i < 3; ++i) {
    UI::RectTransform* candidate = RectAt(board, ("Battle/SkillContent/Cards/Card" + std::to_string(i)).c_str());
    if (!candidate) continue;
    const Engine::Rect area = candidate->WorldRect();
    const float y = CentreOf(marker).y;
    // The mark belongs to the card whose height holds its centre: a centre at 500 picks a card
    // that spans 420 to 600. If no card matches, Card0 stays.
    if (y >= area.y && y <= area.y + area.h) card = candidate;
  }
  if (!card) return {};
  const Engine::Rect area = card->WorldRect();
  return {area.x + kHandOnCard.x, area.y + area.h / 2 + kHandOnCard.y};
}

}  // namespace

bool BattleGuide::IsDone(int step) {
  GameClient::Client* client = GameClient::Client::Ins();
  // Without a client or its Game module every step counts as done, so Show runs `done` at once and
  // a caller waiting for it goes on.
  return !client || !client->Game || client->Game->CheckGuide(step);
}

void BattleGuide::Show(GameBoard& board, int step, std::function<void()> done) {
  if (IsDone(step)) {
    if (done) done();
    return;
  }
  Engine::GameObject* root = board.gameObject();
  UI::Binder bind(root, GameBoard::kTemplate, UI::Binder::Lookup::Path);
  // The speed button is switched on before the layout pass, because step 7 reads its place and
  // points at it.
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
      const Engine::Vec2 hand = HandOnRecommendedCard(board);
      data = GuideData::Create4(cards, hand.x, hand.y);
      break;
    }
    case 5: data = GuideData::Create5(RectAt(board, "Battle/Board/BossMask")); break;
    case 6: data = GuideData::Create6(bind.Get<Engine::GameObject>("Battle/DayContent")); break;
    case 7: data = GuideData::Create7(bind.Get<Engine::GameObject>("Battle/BtnSpeed"), RectAt(board, "Battle/GuideAnchors/GuideSpeed")); break;
    case 8: data = GuideData::Create8(RectAt(board, "Battle/Board/BossMask")); break;
    // A step outside 1 to 8 shows nothing but still runs `done`, so the caller is not left
    // waiting.
    default:
      if (done) done();
      return;
  }
  // The owner is what lets GuideBoard::DropOwner find this step, open or queued, when the page
  // goes away.
  data.owner = root;
  GuideBoard::Show(std::move(data), std::move(done));
}

}  // namespace Game

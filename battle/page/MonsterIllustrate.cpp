/*
 * Introduces monsters one at a time from a queue of ids. Update takes the oldest id only while
 * nothing is showing, Show fills the panel and starts a tween sequence, and the last step of that
 * sequence parks the panel and clears isShowing_, which lets a later Update take the next id.
 * Attach has to succeed first, because Show uses the bound parts without checking them.
 */
#include "battle/page/MonsterIllustrate.h"

#include <algorithm>
#include <string>

#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"

namespace Game {

MonsterIllustrate* MonsterIllustrate::Attach(Engine::GameObject* root, MonsterRows rows) {
  if (!root) return nullptr;
  auto* panel = root->AddComponent<MonsterIllustrate>();
  panel->rows_ = std::move(rows);
  if (!panel->Bind()) return nullptr;
  panel->Park();
  return panel;
}

bool MonsterIllustrate::Bind() {
  UI::Binder bind(gameObject(), kTemplate);
  bind.Bind(imgMonsterIcon_, "ImgMonsterIcon");
  bind.Bind(txtTips_, "TxtTips");
  bind.Bind(goAttribute_, "GoAttribute");
  if (!bind.Ok()) return false;
  goAttribute_->SetActive(false);
  return true;
}

// Only waiting ids are compared. Update pops an id before showing it, so pushing the kind now on
// screen queues it once more.
void MonsterIllustrate::Push(int monsterId, bool) {
  if (std::find(monsterQueue_.begin(), monsterQueue_.end(), monsterId) == monsterQueue_.end())
    monsterQueue_.push_back(monsterId);
}

void MonsterIllustrate::Update() {
  if (isShowing_ || monsterQueue_.empty()) return;
  const int id = monsterQueue_.front();
  monsterQueue_.pop_front();
  Show(id);
}

float MonsterIllustrate::PanelX() const {
  return gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition.x;
}

void MonsterIllustrate::Park() {
  gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {kParkedX, kParkedY};
}

void MonsterIllustrate::Show(int monsterId) {
  isShowing_ = true;
  shown_ = monsterId;
  gameObject()->SetActive(true);
  const GameClient::MonsterData* row = rows_ ? rows_(monsterId) : nullptr;
  const std::string src = row ? row->imgSrc : std::string();
  const auto icon = Engine::Paths::PlainChild("Atlas/MonsterIcon", src, "怪物" + std::to_string(monsterId));
  // Without its picture the panel shows no icon rather than the last monster's or a blank box.
  imgMonsterIcon_->gameObject()->SetActive(icon && imgMonsterIcon_->SetSprite(*icon));
  // A row with monsterID 301002 gives the key MONSTER_TIPS_301002; without a row the requested id
  // takes its place.
  const std::string tip = Framework::LocalizedUtil::T("MONSTER_TIPS_" + std::to_string(row ? row->monsterID : monsterId));
  if (auto* fit = txtTips_->gameObject()->GetComponent<UI::AutoWrapText>()) {
    fit->Refresh(tip);
  } else {
    txtTips_->text = tip;
  }
  goAttribute_->SetActive(false);
  // The slide starts from wherever the panel stands, so it is parked first: x then runs from 1580
  // to 0 in 0.4 s while y stays at 202.5.
  Park();
  auto* rect = gameObject()->GetComponent<UI::RectTransform>();
  auto seq = Engine::Tweens::MakeSequence();
  seq->Append(Engine::Tweens::FloatTo(gameObject(),
                                      {[rect] { return rect->anchoredPosition.x; },
                                       [rect](float x) { rect->anchoredPosition.x = x; }},
                                      0.0f, kSlideTime))
      .AppendInterval(kShowTime)
      .AppendCallback([this] {
        // The panel leaves in one jump, 3.4 scaled seconds after it started. It stays active, so
        // Update keeps running for the queue.
        Park();
        isShowing_ = false;
      });
}

}  // namespace Game

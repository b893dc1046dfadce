#pragma once
// A hero's full card for a piece reward (template "UI/Parts/RewardHeroPuzzleGet"): the rarity's
// frame and pattern, the portrait, attribute and rare mark, the pieces received, the level and
// the piece bar towards the next level ("p/need", or "MAX" at level 15), with the jumping
// upgrade mark once the pieces reach the next level. The rewards popup lays one per piece
// reward; the hero screens may use it too.
//
//   RewardHeroPuzzleGet* card = RewardHeroPuzzleGet::Create(parent, *rewardHero);

#include "client/rewards/Reward.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Image;
class Text;
}

namespace GameClient {

class RewardHeroPuzzleGet final : public Engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Parts/RewardHeroPuzzleGet";
  static constexpr float kWidth = 180.0f, kHeight = 250.0f;

  static void RegisterType();
  // A card under `parent` drawn for `reward` (pieces of one known hero).
  static RewardHeroPuzzleGet* Create(Engine::GameObject* parent, const RewardHero& reward);

  void Awake() override;
  void OnDestroy() override;
  void Init(const RewardHero& data) { RefreshUI(data); }
  // Draws the hero's current record: frame, level, pieces against the next level's need.
  void RefreshUI(const RewardHero& data);
  bool ReadyToLevelUp() const { return ready_; }

  UI::Image* BG = nullptr;
  Engine::GameObject* ObjMask = nullptr;
  UI::Image* ImgBGPattern = nullptr;
  Engine::GameObject* ImgSpecial = nullptr;
  Engine::GameObject* ObjEff = nullptr;
  Engine::GameObject* ImgLock = nullptr;
  UI::Image* ImgAttribute = nullptr;
  UI::Image* ImgHero = nullptr;
  UI::Text* TxtGetNum = nullptr;
  UI::Text* TxtLevel = nullptr;
  UI::Image* ImgProgress = nullptr;
  Engine::GameObject* ImgProgressComplete = nullptr;
  Engine::GameObject* ObjEffComplete = nullptr;
  UI::Text* TxtProgress = nullptr;
  Engine::GameObject* ImgPuzzle = nullptr;
  Engine::GameObject* IMgUpgrade = nullptr;
  Engine::GameObject* AnimUpgrade = nullptr;

 private:
  bool ready_ = false;
};

}  // namespace GameClient

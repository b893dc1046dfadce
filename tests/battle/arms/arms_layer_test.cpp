// The weapon and effect-icon layers: every picture a weapon or an effect can ask for exists at
// the size the layer shows it, and the layers follow the models (shown weapons, running effects).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/arms/ArmsLayer.h"
#include "battle/arms/BuffIconLayer.h"
#include "engine/app/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/scene/GameObject.h"
#include "units/arms/ArmsManager.h"

namespace Game {
namespace {

// The path is relative to the resource folder and carries no extension. A file that cannot be
// opened leaves the text empty, so ReadSvgSize then works on an empty string.
Engine::SvgSize SizeOf(const std::string& rel) {
  std::ifstream in(Engine::Paths::SourceResourceDir().string() + "/" + rel + ".svg");
  std::stringstream text;
  text << in.rdbuf();
  return Engine::ReadSvgSize(text.str());
}

// Weapons come from the real manager's pools, set up for four hero ids, with a default ArmsWorld
// behind them.
struct Layer {
  ArmsManager arms{ArmsWorld{}};
  Layer() { arms.InitPool({200001, 200002, 200005, 200008}); }
  void Launch(int grade) {
    for (BaseArms* a : std::initializer_list<BaseArms*>{
             arms.LaunchFree(*arms.arrowPool, {0, 0}), arms.LaunchFree(*arms.axPool, {0, 0}),
             arms.LaunchFree(*arms.batPool, {0, 0}), arms.LaunchFree(*arms.singleBatPool, {0, 0}),
             arms.LaunchFree(*arms.fistPool, {0, 0}), arms.LaunchFree(*arms.airWavePool, {0, 0})}) {
      // The grade goes in between LaunchFree and Start, so a weapon already has its level when it
      // starts.
      a->heroLv = grade;
      arms.Start(*a);
    }
  }
};

TEST(ArmsLayer, EveryPictureAWeaponAsksForExistsAtItsShownSize) {
  Layer layer;
  std::vector<ArmsPicture> pictures;
  for (int grade = 1; grade <= 7; ++grade) {
    // Recycling at the end of each round leaves only the current grade's weapons in Active, while
    // the pictures of all seven grades gather in one list.
    layer.Launch(grade);
    for (const BaseArms* a : layer.arms.Active()) a->Pictures(pictures);
    layer.arms.RecycleAll();
  }
  // These names are listed by hand, so they are checked whether or not a launched weapon asks for
  // them.
  for (const char* fixed : {"Sandstorm_0", "Swirl_0", "SmokeBomb_0", "PoisonGas_0", "PoisonGas_2", "Blister_1", "Clod_2"}) {
    pictures.push_back({fixed});
  }
  for (const ArmsPicture& p : pictures) {
    const Engine::SvgSize size = SizeOf("Atlas/Arms/" + p.sprite);
    // Cutting at the last underscore drops the variant number: PoisonGas_0 and PoisonGas_2 both
    // look up PoisonGas and must share one size.
    const Engine::Vec2 shown = ArmsLayer::PictureSize(p.sprite.substr(0, p.sprite.rfind('_')));
    EXPECT_EQ(size.width, static_cast<int>(shown.x)) << p.sprite;
    EXPECT_EQ(size.height, static_cast<int>(shown.y)) << p.sprite;
  }
  for (int t = 0; t < kBuffTypeCount; ++t) {
    const char* name = BuffIconLayer::IconName(static_cast<BuffType>(t));
    EXPECT_EQ(SizeOf(std::string("Atlas/Buff/") + name).width, 64) << name;
  }
}

TEST(ArmsLayer, ItShowsOnePicturePerBladeAndNoneOnceTheWeaponsAreBack) {
  Engine::Runtime runtime;
  Layer layer;
  auto* object = Engine::GameObject::Create("AttackLayer");
  auto* view = object->AddComponent<ArmsLayer>();
  view->Bind(layer.arms);
  Ax* ax = layer.arms.LaunchFree(*layer.arms.axPool, {0, 0});
  // The count is set before Start; two blades plus the single arrow make the three pictures
  // expected below.
  ax->count = 2;
  layer.arms.Start(*ax);
  layer.arms.Start(*layer.arms.LaunchFree(*layer.arms.arrowPool, {0, 0}));
  runtime.Step(1.0f / 60);
  EXPECT_EQ(view->Shown(), 3u) << "two axes and an arrow";
  layer.arms.RecycleAll();
  // The view is read only after a frame has run, here as above, because it catches up with the
  // manager during the step.
  runtime.Step(1.0f / 60);
  EXPECT_EQ(view->Shown(), 0u);
}

}  // namespace
}  // namespace Game

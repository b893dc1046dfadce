// The weapon and effect-icon layers: every picture a weapon or an effect can ask for exists at
// the size the layer shows it, and the layers follow the models (shown weapons, running effects).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "battle/page/ArmsLayer.h"
#include "battle/page/BuffIconLayer.h"
#include "engine/app/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "units/arms/ArmsManager.h"

namespace Game {
namespace {

// The stream is not checked: a file that cannot be opened hands ReadSvgSize an empty text, so a
// missing picture has to show up in the size the caller compares.
Engine::SvgSize SizeOf(const std::string& rel) {
  std::ifstream in(Engine::Paths::SourceResourceDir().string() + "/" + rel + ".svg");
  std::stringstream text;
  text << in.rdbuf();
  return Engine::ReadSvgSize(text.str());
}

struct Layer {
  ArmsManager arms{ArmsWorld{}};
  Layer() { arms.InitPool({200001, 200002, 200005, 200008}); }
  // Puts one weapon from each of six pools into play at the origin. The grade is written between
  // the launch and Start, so a weapon already carries it when Start runs.
  void Launch(int grade) {
    for (BaseArms* a : std::initializer_list<BaseArms*>{
             arms.LaunchFree(*arms.arrowPool, {0, 0}), arms.LaunchFree(*arms.axPool, {0, 0}),
             arms.LaunchFree(*arms.batPool, {0, 0}), arms.LaunchFree(*arms.singleBatPool, {0, 0}),
             arms.LaunchFree(*arms.fistPool, {0, 0}), arms.LaunchFree(*arms.airWavePool, {0, 0})}) {
      a->heroLv = grade;
      arms.Start(*a);
    }
  }
};

// The weapon layer on a page of its own.
struct Screen {
  // Members initialize in this order, and each needs the ones above: the object is created with
  // the runtime in place, the component goes on that object, and the constructor body binds it to
  // the finished weapon pools.
  Engine::Runtime runtime;
  Layer layer;
  Engine::GameObject* object = Engine::GameObject::Create("AttackLayer");
  ArmsLayer* view = object->AddComponent<ArmsLayer>();
  Screen() { view->Bind(layer.arms); }
};

TEST(ArmsLayer, EveryPictureAWeaponAsksForExistsAtItsShownSize) {
  Layer layer;
  std::vector<ArmsPicture> pictures;
  for (int grade = 1; grade <= 7; ++grade) {
    layer.Launch(grade);
    for (const BaseArms* a : layer.arms.Active())
      if (a->IsShown()) a->Pictures(pictures);
    // Clears the field before the next grade. With earlier bats still active, the seven passes
    // would collect 1+2+...+7 = 28 skeleton pictures instead of the 7 expected below.
    layer.arms.RecycleAll();
  }
  // These names are checked along with what the launched weapons report. Only the sprite is set,
  // so they take the atlas branch below.
  for (const char* fixed : {"Sandstorm_0", "Swirl_0", "SmokeBomb_0", "PoisonGas_0", "PoisonGas_2", "Blister_1", "Clod_2"}) {
    pictures.emplace_back().sprite = fixed;
  }
  int skeletons = 0;
  for (const ArmsPicture& p : pictures) {
    if (!p.skeleton.empty()) {  // every part of every skin on the skeleton's box
      ++skeletons;
      auto data = Engine::SkeletonData::Load(p.skeleton);
      ASSERT_TRUE(data) << p.skeleton;
      EXPECT_TRUE(data->HasSkin(p.skin)) << p.skeleton << " skin " << p.skin;
      EXPECT_TRUE(data->FindClip(p.clip)) << p.skeleton << " clip " << p.clip;
      for (const std::string& part : data->AllAttachments()) {
        const Engine::SvgSize size = SizeOf(part);
        EXPECT_EQ(size.width, static_cast<int>(data->Size().x)) << part;
        EXPECT_EQ(size.height, static_cast<int>(data->Size().y)) << part;
      }
      continue;
    }
    const Engine::SvgSize size = SizeOf("Atlas/Arms/" + p.sprite);
    // The shown size is looked up by the name without its last underscore and what follows:
    // PoisonGas_0 and PoisonGas_2 both ask for PoisonGas, so their files must have the same size.
    const Engine::Vec2 shown = ArmsLayer::PictureSize(p.sprite.substr(0, p.sprite.rfind('_')));
    EXPECT_EQ(size.width, static_cast<int>(shown.x)) << p.sprite;
    EXPECT_EQ(size.height, static_cast<int>(shown.y)) << p.sprite;
  }
  EXPECT_EQ(skeletons, 7) << "a called bat at every grade";
  // Walks the enum by value, so a new effect type needs an icon 64 wide as soon as the count
  // includes it.
  for (int t = 0; t < kBuffTypeCount; ++t) {
    const char* name = BuffIconLayer::IconName(static_cast<BuffType>(t));
    EXPECT_EQ(SizeOf(std::string("Atlas/Buff/") + name).width, 64) << name;
  }
}

TEST(ArmsLayer, ItShowsOnePicturePerBladeAndNoneOnceTheWeaponsAreBack) {
  Screen screen;
  Layer& layer = screen.layer;
  ArmsLayer* view = screen.view;
  Ax* ax = layer.arms.LaunchFree(*layer.arms.axPool, {0, 0});
  // Two blades from one weapon give two pictures; the arrow brings the total to 3.
  ax->count = 2;
  layer.arms.Start(*ax);
  layer.arms.Start(*layer.arms.LaunchFree(*layer.arms.arrowPool, {0, 0}));
  screen.runtime.Step(1.0f / 60);
  EXPECT_EQ(view->Shown(), 3u) << "two axes and an arrow";
  layer.arms.RecycleAll();
  screen.runtime.Step(1.0f / 60);
  EXPECT_EQ(view->Shown(), 0u);
}

TEST(ArmsLayer, ACalledBatFlapsInItsTiersSkinAndFadesAsItFliesOff) {
  Screen screen;
  Layer& layer = screen.layer;
  ArmsLayer* view = screen.view;
  SingleBat* bat = layer.arms.LaunchFree(*layer.arms.singleBatPool, {0, 0});
  bat->heroLv = 6;
  // The frame before the beat loop and the 24 inside it come to 25, about 0.42 s, which stays
  // within this half second.
  bat->time = 0.5f;
  layer.arms.Start(*bat);
  // Models move first and the runtime steps second, so the view is read after it has seen the same
  // frame's state.
  auto frame = [&] {
    layer.arms.Update(1.0f / 60);
    screen.runtime.Step(1.0f / 60);
  };
  frame();
  ASSERT_EQ(view->SkeletonsShown(), 1u);
  auto* skeleton = screen.object->GetComponentInChildren<Engine::SkeletonAnimation>();
  ASSERT_TRUE(skeleton);
  EXPECT_EQ(skeleton->Skin(), "3") << "grade 6: the top tier";
  EXPECT_EQ(skeleton->CurrentAnimation(), "fly");
  const int wing = skeleton->Data()->FindBone("wingL");
  const Engine::Vec2 tip{4, 26};
  // Reversed extremes let the first sample set both ends of the range.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 24; ++i) {  // one beat
    const float y = skeleton->BoneMatrices()[static_cast<std::size_t>(wing)].Apply(tip).y;
    low = std::min(low, y);
    high = std::max(high, y);
    frame();
  }
  EXPECT_GT(high - low, 30) << "the wing beats";
  while (bat->IsShown()) frame();
  // The model is already hidden here, yet its picture must outlast it, partly transparent.
  frame();
  EXPECT_EQ(view->SkeletonsShown(), 1u) << "it flies off";
  EXPECT_LT(skeleton->color.a, 255);
  // Thirty frames are half a second, the time allowed for the fade to end and the skeleton to go.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(view->SkeletonsShown(), 0u);
}

}  // namespace
}  // namespace Game

// Mesh effects on triangle lists: gradients (whole and per character), blending, corner
// moves, the gem shape and character spacing with line alignment.

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/components/MeshEffects.h"
#include "framework/ui/components/SceneEffects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/ErrorLines.h"

namespace UI {
namespace {

// A quad as two triangles (TL, TR, BR, TL, BR, BL) at x..x+w, y..y+h.
void AddQuad(std::vector<SDL_Vertex>& v, float x, float y, float w, float h) {
  // Corners run clockwise from the top left with y growing downwards, and the texture coordinates
  // use the same order, so v is 0 along the top edge.
  const SDL_FPoint p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const SDL_FPoint t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Each quad adds six vertices, so character n starts at index 6n. Within it, index 0 is the top
  // left, 1 the top right, 2 the bottom right and 5 the bottom left; the checks below rely on
  // these positions.
  for (int i : {0, 1, 2, 0, 2, 3}) v.push_back({p[i], {255, 255, 255, 255}, t[i]});
}

class MeshEffectsTest : public ::testing::Test {
 protected:
  // Every call creates a separate object, so two effects made in one test never act on the same
  // graphic. A test that needs them together adds them to one object itself.
  template <typename T> T* Make() { return Engine::GameObject::Create("Fx")->AddComponent<T>(); }
  Engine::Runtime runtime_;
};

TEST_F(MeshEffectsTest, GradientColourRunsTopToBottomAndPerCharacterWhenSplit) {
  auto* g = Make<GradientColor>();
  g->m_colorTop = Engine::Color{255, 0, 0, 255};
  g->m_colorBottom = Engine::Color{0, 0, 255, 255};
  std::vector<SDL_Vertex> v;
  AddQuad(v, 0, 0, 100, 50);
  // The second argument says whether the mesh is a simple image; the corner-move test passes false
  // to be refused. The vertices are changed in place.
  g->ModifyMesh(v, true);
  EXPECT_EQ(v[0].color.r, 255);  // top-left
  EXPECT_EQ(v[0].color.b, 0);
  EXPECT_EQ(v[2].color.r, 0);    // bottom-right
  EXPECT_EQ(v[2].color.b, 255);

  std::vector<SDL_Vertex> text;
  AddQuad(text, 0, 0, 20, 40);
  // This character spans y 10 to 30 inside the first one's 0 to 40. A gradient over the whole text
  // would put its top a quarter of the way down, at about 191 red, so the full 255 expected below
  // proves that each character gets its own range.
  AddQuad(text, 20, 10, 20, 20);  // a shorter second character
  g->m_splitTextGradient = true;
  g->ModifyMesh(text, false);
  EXPECT_EQ(text[6].color.r, 255);  // the second character's own top is red
  EXPECT_EQ(text[8].color.b, 255);
}

TEST_F(MeshEffectsTest, GradientAlphaAndBlendModes) {
  auto* a = Make<GradientAlpha>();
  a->m_alphaBottom = 0.0f;
  std::vector<SDL_Vertex> v;
  AddQuad(v, 0, 0, 100, 50);
  a->ModifyMesh(v, true);
  EXPECT_EQ(v[0].color.a, 255);
  // Index 5 is the bottom-left corner, where the bottom alpha of 0 applies in full; the top-left
  // corner above keeps its 255.
  EXPECT_EQ(v[5].color.a, 0);

  auto* b = Make<BlendColor>();
  b->m_color = Engine::Color{100, 100, 100, 128};
  struct Case { BlendColor::BLEND_MODE mode; Uint8 r; Uint8 a; };
  // Vertex and effect are both 100 with alpha 128. Multiply scales by 255: 100 * 100 / 255 = 39
  // and 128 * 128 / 255 = 64. Additive gives 200 and Subtractive 0, and neither adds or subtracts
  // alpha, which stays at 128.
  const Case cases[] = {{BlendColor::BLEND_MODE::Multiply, 39, 64},
                        {BlendColor::BLEND_MODE::Additive, 200, 128},
                        {BlendColor::BLEND_MODE::Subtractive, 0, 128},
                        {BlendColor::BLEND_MODE::Override, 100, 128}};
  for (const Case& c : cases) {
    // The mesh is modified in place, so each mode needs a fresh vertex; otherwise it would blend
    // onto the previous mode's result.
    std::vector<SDL_Vertex> one = {{{0, 0}, {100, 100, 100, 128}, {0, 0}}};
    b->m_blendMode = c.mode;
    b->ModifyMesh(one, true);
    EXPECT_EQ(one[0].color.r, c.r) << static_cast<int>(c.mode);
    EXPECT_EQ(one[0].color.a, c.a) << static_cast<int>(c.mode);
  }
}

TEST_F(MeshEffectsTest, CornerMovesAndTheGemShapeNeedASimpleImage) {
  ::Testing::ExpectErrorLines({"这个组件只能用在simple的image上"});
  auto* clip = Make<ClipImageByMoveVert>();
  // A corner setting is an offset added to the vertex, not a new position. The quad starts at (0,
  // 0), so here the two happen to be equal. Corners left unset do not move.
  clip->LT = {10, 5};
  std::vector<SDL_Vertex> v;
  AddQuad(v, 0, 0, 100, 50);
  clip->ModifyMesh(v, true);
  EXPECT_FLOAT_EQ(v[0].position.x, 10);  // top-left moved
  EXPECT_FLOAT_EQ(v[0].position.y, 5);
  EXPECT_FLOAT_EQ(v[1].position.x, 100);  // top-right kept

  Engine::Log::Capture capture;
  std::vector<SDL_Vertex> sliced;
  AddQuad(sliced, 0, 0, 100, 50);
  // With false the mesh is not a simple image: the effect logs the error and must leave the
  // vertices as they were, which the check on x = 0 confirms.
  clip->ModifyMesh(sliced, false);
  EXPECT_TRUE(capture.Contains("这个组件只能用在simple的image上"));
  EXPECT_FLOAT_EQ(sliced[0].position.x, 0);

  auto* gem = Make<SoulStoneClipEffect>();
  std::vector<SDL_Vertex> g;
  AddQuad(g, 0, 0, 100, 200);
  gem->ModifyMesh(g, true);
  // The six input vertices are replaced by 18, so indices from the original quad mean nothing
  // after the call.
  ASSERT_EQ(g.size(), 18u);  // a fan of six triangles
  bool apex = false, shoulder = false;
  // The points are looked for by position, which leaves the order of the triangles free. The apex
  // is the middle of the top edge and must carry u = 0.5, so that the picture is cut to the shape
  // and not squeezed. The shoulder lies on the right edge, 50 below the top.
  for (const SDL_Vertex& x : g) {
    apex = apex || (x.position.x == 50 && x.position.y == 0 && x.tex_coord.x == 0.5f);
    shoulder = shoulder || (x.position.x == 100 && x.position.y == 50);
  }
  EXPECT_TRUE(apex);
  EXPECT_TRUE(shoulder);
}

TEST_F(MeshEffectsTest, TextSpacingKeepsEachLinesAlignment) {
  ::Testing::ExpectErrorLines({"Missing Text component"});
  auto* spacing = Make<TextSpacing>();
  spacing->Spacing = 10;
  struct Case { TextSpacing::LineAlign align; float first, middle, last; };
  // Three characters have two gaps of 10, so the line grows by 20. Left keeps the first character
  // and pushes the last by 20, Right keeps the last and pulls the first back by 20, and Center
  // splits the growth into -10 and +10.
  const Case cases[] = {{TextSpacing::LineAlign::Left, 0, 10, 20},
                        {TextSpacing::LineAlign::Center, -10, 0, 10},
                        {TextSpacing::LineAlign::Right, -20, -10, 0}};
  for (const Case& c : cases) {
    std::vector<SDL_Vertex> v;
    for (int i = 0; i < 3; ++i) AddQuad(v, i * 20.0f, 0, 20, 30);
    // No Text sits on this object, so the test supplies the line itself: one line covering all
    // three characters.
    spacing->lines = {{0, 3, c.align}};
    spacing->ModifyMesh(v, false);
    EXPECT_FLOAT_EQ(v[0].position.x, 0 + c.first);
    EXPECT_FLOAT_EQ(v[6].position.x, 20 + c.middle);
    EXPECT_FLOAT_EQ(v[12].position.x, 40 + c.last);
  }
  // The component made at the start of the test logged the same error before any capture existed,
  // so a second one is created while capturing.
  Engine::Log::Capture capture;
  Make<TextSpacing>();  // no text element on its object
  EXPECT_TRUE(capture.Contains("Missing Text component"));
}

// With an Image on the same object, the effects write to its corner colours and offsets during the
// frame instead of being handed a vertex list. Both arrays run top left, top right, bottom right,
// bottom left.
TEST_F(MeshEffectsTest, EffectsDriveTheGraphicsCornerSettingsEachLateUpdate) {
  ::Testing::ExpectErrorLines({"这个组件只能用在simple的image上"});
  Engine::GameObject* obj = Engine::GameObject::Create("Banner");
  auto* image = obj->AddComponent<Image>();
  auto* colour = obj->AddComponent<GradientColor>();
  colour->m_colorTop = Engine::Color{255, 0, 0, 255};
  colour->m_colorBottom = Engine::Color{0, 0, 255, 255};
  auto* alpha = obj->AddComponent<GradientAlpha>();
  alpha->m_alphaRight = 0.0f;
  auto* clip = obj->AddComponent<ClipImageByMoveVert>();
  clip->RB = {12, -4};
  runtime_.Step(0.016);
  // This must be an assertion that stops the test, because the next line dereferences the
  // optional.
  ASSERT_TRUE(image->cornerColors.has_value());
  const auto& c = *image->cornerColors;
  EXPECT_EQ(c[0], (Engine::Color{255, 0, 0, 255}));  // top-left: red, opaque
  EXPECT_EQ(c[1].a, 0);                              // top-right: faded out
  EXPECT_EQ(c[3], (Engine::Color{0, 0, 255, 255}));  // bottom-left: blue
  EXPECT_EQ(image->cornerOffsets[2], (Engine::Vec2{12, -4}));
  // If an update built on the previous frame's corners, green multiplied into the old red would
  // give black. Pure green shows that each update starts afresh.
  colour->m_colorTop = Engine::Color{0, 255, 0, 255};
  runtime_.Step(0.016);  // settings changes show at once, no compounding
  // The colours are read from the image again because the second step may have replaced the value
  // that c refers to.
  EXPECT_EQ((*image->cornerColors)[0], (Engine::Color{0, 255, 0, 255}));

  image->type = Image::Type::Sliced;
  // The offset written while the image was simple is cleared first; otherwise the old (12, -4)
  // would hide whether the effect still writes to a sliced image.
  image->cornerOffsets = {};
  Engine::Log::Capture capture;
  runtime_.StepFrames(3, 0.016);
  EXPECT_EQ(image->cornerOffsets[2], (Engine::Vec2{}));
  EXPECT_TRUE(capture.Contains("这个组件只能用在simple的image上"));

  Engine::GameObject* label = Engine::GameObject::Create("Label");
  auto* text = label->AddComponent<Text>();
  // Here a Text is present, so the spacing is passed on to its letterSpacing, and m_Virtical
  // likewise to its vertical flag.
  label->AddComponent<TextSpacing>()->Spacing = 6;
  label->AddComponent<TextPro>()->m_Virtical = true;
  runtime_.Step(0.016);
  EXPECT_FLOAT_EQ(text->letterSpacing, 6);
  EXPECT_TRUE(text->vertical);
}

TEST_F(MeshEffectsTest, VerticalTextPutsLinesInColumnsFromTheRight) {
  auto* pro = Make<TextPro>();
  pro->m_Virtical = true;
  pro->fontSize = 20;
  pro->size = {100, 100};
  // The counts assign the characters to lines in mesh order, so they must add up to the number of
  // quads: 2 + 1 = 3.
  pro->lineCharacterCounts = {2, 1};  // "AB" / "C"
  std::vector<SDL_Vertex> v;
  for (int i = 0; i < 3; ++i) AddQuad(v, -50 + i * 20.0f, -10, 20, 20);
  pro->ModifyMesh(v, false);
  // The top-left and bottom-right corners each occur twice among the six vertices. They lie
  // opposite each other, so the plain average is still the centre of the quad.
  auto centreOf = [&v](int ch) {
    float x = 0, y = 0;
    for (int j = 0; j < 6; ++j) {
      x += v[ch * 6 + j].position.x / 6;
      y += v[ch * 6 + j].position.y / 6;
    }
    return Engine::Vec2{x, y};
  };
  auto expectAt = [&](int ch, Engine::Vec2 at) {
    EXPECT_NEAR(centreOf(ch).x, at.x, 1e-3f) << ch;
    EXPECT_NEAR(centreOf(ch).y, at.y, 1e-3f) << ch;
  };
  // The 100 x 100 box is centred on the origin, so its right edge is x = 50 and its top y = -50.
  // Half a 20-unit character inwards gives (40, -40); each further character adds 20 to y and each
  // further line takes 20 from x.
  expectAt(0, {40, -40});  // first line: rightmost column, top
  expectAt(1, {40, -20});  // runs downwards
  expectAt(2, {20, -40});  // next line: one step left
}

TEST_F(MeshEffectsTest, HomeBackgroundDimsWhileCovered) {
  auto* bg = Make<MainBGManager>();
  auto* flower = Engine::GameObject::Create("Flower")->AddComponent<Image>();
  Engine::GameObject* hidden = Engine::GameObject::Create("Clouds");
  bg->flower = flower;
  bg->hide = {hidden};
  bg->onMainBoardCover();
  EXPECT_EQ(flower->color.a, 148);
  EXPECT_FALSE(hidden->ActiveSelf());
  // Covering is checked by alpha alone, but resuming must bring back the full opaque white and
  // switch the hidden objects on again.
  bg->onMainBoardResume();
  EXPECT_EQ(flower->color, (Engine::Color{255, 255, 255, 255}));
  EXPECT_TRUE(hidden->ActiveSelf());
  EXPECT_EQ(MainBGManager::Ins(), bg);
}

}  // namespace
}  // namespace UI

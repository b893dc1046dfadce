// Renders the widget gallery headless and compares it with the checked-in reference images, so
// drawing regressions fail. Set GAME_UPDATE_REFERENCE=1 to rewrite the references after an
// intended change of the look (and look at them before committing).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/gallery/Gallery.h"
#include "engine/ui/template/Template.h"

namespace {

// Draws the widget gallery into an in-memory surface with SDL's software renderer, then checks the
// pixels against stored pictures, or checks the text textures and how often they are rasterised.
// The fixture builds the page and steps two frames; a test may then scroll, calls Render, and only
// afterwards ExpectMatchesReference, which reads whatever the surface holds. The half scale is set
// on the renderer, the sprites and the UI system alike, and has to agree with this surface size.
constexpr int kWidth = 540, kHeight = 960;  // half the reference canvas

struct Comparison {
  // The defaults mean "entirely different", so a comparison that could not be made fails the
  // checks.
  double differingFraction = 1;
  int width = 0, height = 0;
};

// A pixel differs when any channel differs by more than `tolerance`; font rasterising may move
// a few edge pixels, so only the share of differing pixels decides.
Comparison Compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  Comparison result;
  if (!a || !b || a->w != b->w || a->h != b->h) return result;
  // Both pictures are brought to one 32-bit layout, because a loaded PNG may use another format
  // and the loop below reads whole pixels.
  SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
  long differing = 0;
  for (int y = 0; y < ca->h; ++y) {
    // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
    // the cast to pixels.
    auto* ra = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(ca->pixels) + y * ca->pitch);
    auto* rb = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(cb->pixels) + y * cb->pitch);
    for (int x = 0; x < ca->w; ++x) {
      // Blue, green and red; alpha is left out of the comparison.
      for (int shift : {0, 8, 16}) {
        int da = static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF);
        // With a tolerance of 40, channel values 100 and 140 still match, 100 and 141 do not.
        if (da > tolerance || da < -tolerance) {
          ++differing;
          // Leaves the channel loop so that a pixel is counted once, however many of its channels
          // differ.
          break;
        }
      }
    }
  }
  result.differingFraction = static_cast<double>(differing) / (ca->w * ca->h);
  result.width = ca->w;
  result.height = ca->h;
  SDL_FreeSurface(ca);
  SDL_FreeSurface(cb);
  return result;
}

class GalleryRender : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    // Lets the page's 1080x1920 units fit the 540x960 surface.
    SDL_RenderSetScale(renderer_, 0.5f, 0.5f);
    context_ = std::make_unique<Engine::DrawContext>(renderer_);
    Engine::Sprites::SetPixelsPerUnit(0.5f);
    // Leaves drawing to Render, which supplies the context.
    ui_.SetAutoDraw(false);
    ui_.SetPixelsPerUnit(0.5f);
    root_ = UI::Gallery::Build(/*withAddedSections=*/false);
    runtime_.StepFrames(2, 1.0 / 60);
  }
  void TearDown() override {
    // Released in reverse order of creation: the context uses the renderer, and the renderer draws
    // into the surface.
    context_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    // This setting is not part of the fixture, so without the reset later tests in the process
    // would run at half scale.
    Engine::Sprites::SetPixelsPerUnit(1.0f);
  }

  void Render() {
    // Layout comes first so that changes a test has just made, such as a scroll position or a new
    // text, are in place when drawing.
    ui_.UpdateLayout();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ui_.Draw(*context_);
    SDL_RenderPresent(renderer_);
  }

  void ExpectMatchesReference(const std::string& name) {
    std::string actualPath = (std::filesystem::temp_directory_path() / (name + "_actual.png")).string();
    // Saved before any check, so a failing run leaves its picture behind to look at.
    IMG_SavePNG(surface_, actualPath.c_str());
    std::string referencePath = std::string(GAME_TEST_DATA) + "/ui/" + name + ".png";
    const char* update = std::getenv("GAME_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
      IMG_SavePNG(surface_, referencePath.c_str());
      // Returns from this helper and marks the test as skipped, so a rewriting run is not reported
      // as a pass.
      GTEST_SKIP() << "reference rewritten: " << referencePath;
    }
    SDL_Surface* reference = IMG_Load(referencePath.c_str());
    ASSERT_NE(reference, nullptr) << "missing reference " << referencePath
                                  << " (run once with GAME_UPDATE_REFERENCE=1)";
    Comparison c = Compare(surface_, reference, 40);
    SDL_FreeSurface(reference);
    // A size mismatch shows here as width 0, which tells it apart from a real drawing difference.
    EXPECT_EQ(c.width, kWidth);
    // One percent of 540x960 is 5184 pixels.
    EXPECT_LT(c.differingFraction, 0.01) << "compare " << actualPath << " with " << referencePath;
  }

  UI::ScrollRect* PageScroll() {
    return root_->Find("Gallery/Scroll")->GetComponent<UI::ScrollRect>();
  }

  // Members are built in this order, so the Runtime exists before the UI system is fetched.
  Engine::Runtime runtime_;
  UI::UISystem& ui_ = UI::UISystem::Get();
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Engine::DrawContext> context_;
  Engine::GameObject* root_ = nullptr;
};

TEST_F(GalleryRender, TopOfThePageMatchesTheReference) {
  Render();
  ExpectMatchesReference("gallery_top");
}

TEST_F(GalleryRender, EndOfThePageMatchesTheReference) {
  UI::ScrollRect* scroll = PageScroll();
  ui_.UpdateLayout();  // the content grows to its sections in the layout pass
  scroll->SetVerticalNormalizedPosition(1.0f);
  Render();
  EXPECT_GT(scroll->gameObject()->Find("Viewport/Content")->GetComponent<UI::RectTransform>()->Size().y,
            3000.0f);  // a page that really scrolls
  ExpectMatchesReference("gallery_end");
}

TEST_F(GalleryRender, MiddleOfThePageMatchesTheReference) {
  ui_.UpdateLayout();
  // The position is a share of the scrollable height, so the content must have its final size
  // first.
  PageScroll()->SetVerticalNormalizedPosition(0.5f);
  Render();
  ExpectMatchesReference("gallery_middle");
}

TEST_F(GalleryRender, ChineseTextHasGlyphs) {
  Render();
  Engine::GameObject* label = root_->Find("Gallery/Scroll/Viewport/Content");
  ASSERT_NE(label, nullptr);
  UI::Binder bind(label, "test");
  UI::Text* cjk = bind.Get<UI::Text>("CjkLabel");
  ASSERT_NE(cjk, nullptr);
  const Engine::Texture* texture = cjk->RenderedTexture();
  ASSERT_NE(texture, nullptr);
  int inked = 0;
  for (int y = 0; y < texture->Height(); ++y) {
    // Samples at texel centres and counts those more than half opaque; a blank texture would give
    // 0.
    for (int x = 0; x < texture->Width(); ++x) inked += texture->AlphaAt(x + 0.5f, y + 0.5f) > 0.5f;
  }
  EXPECT_GT(inked, 200);
}

TEST_F(GalleryRender, UnchangedTextIsNotRasterisedAgain) {
  Render();
  // Taken after a first draw, so the initial rasterising is already in the count.
  uint64_t before = Engine::TextRasterizeCount();
  Render();
  Render();
  EXPECT_EQ(Engine::TextRasterizeCount(), before);
  UI::Binder bind(root_, "test");
  UI::Text* title = bind.Get<UI::Text>("TxtTitle");
  ASSERT_NE(title, nullptr);
  title->color.a = 128;  // fading never re-rasterises
  Render();
  EXPECT_EQ(Engine::TextRasterizeCount(), before);
  title->transform().SetLocalScale({1.15f, 1.15f});  // nor does a small scale punch
  Render();
  title->transform().SetLocalScale({1.0f, 1.0f});
  Render();
  EXPECT_EQ(Engine::TextRasterizeCount(), before);
  title->text = "Changed";
  Render();
  EXPECT_EQ(Engine::TextRasterizeCount(), before + 2);  // the text and its outline, once
  // Drawing the changed text a second time must reuse the new textures.
  Render();
  EXPECT_EQ(Engine::TextRasterizeCount(), before + 2);
}

}  // namespace

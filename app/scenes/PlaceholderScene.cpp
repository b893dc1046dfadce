// The placeholder "Menu" scene: a sky, a castle on the grass and the title, drawn with plain
// shapes until the real menu replaces it. It registers with the placeholder priority, so a
// "Menu" registered elsewhere with the default priority wins.

#include <SDL.h>

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/FramePhases.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {

using Engine::Color;

constexpr Color kOutline = Color::Hex(0x2B1D14);
constexpr Color kParchment = Color::Hex(0xF6E7C1);
constexpr Color kWood = Color::Hex(0x8C5A2B);
constexpr Color kDeepWood = Color::Hex(0x5A3718);
constexpr Color kStone = Color::Hex(0x8E9AA6);
constexpr Color kSky = Color::Hex(0x7FD1FF);
constexpr Color kGrass = Color::Hex(0x7CC65A);
constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kRuby = Color::Hex(0xE5484D);
constexpr Color kLight = Color::Hex(0xFFF8E7);
constexpr float kLine = 6.0f;  // outline width at the reference size

// 5 x 7 block letters for the title; '#' is a filled cell.
struct Glyph {
  char letter;
  std::array<std::string_view, 7> rows;
};
// Holds just the letters of the three texts drawn below. A new text may need new rows, since a
// letter without one leaves a blank space.
constexpr Glyph kGlyphs[] = {
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

// Draws filled shapes at once, in call order, so a later shape covers an earlier one. The renderer
// is borrowed, not owned.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Rect leaves the blend mode its last colour needed, so the renderer is put into ordinary
  // blending when the painter goes, whatever mode it had before.
  ~Painter() { SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND); }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Rect(float x, float y, float w, float h, Color c) {
    // Opaque shapes skip blending (much faster on the software renderer).
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &r);
  }

  // Builds a triangle fan: vertex 0 is the centre and vertices 1 to 49 are the rim, the last
  // repeating the first to close the circle. Step i adds triangle (0, i, i + 1), so i = 48 joins
  // vertices 48 and 49.
  void Circle(float cx, float cy, float radius, Color c) {
    constexpr int kSegments = 48;
    vertices_.clear();
    indices_.clear();
    const SDL_Color color{c.r, c.g, c.b, c.a};
    vertices_.push_back({{cx, cy}, color, {0, 0}});
    for (int i = 0; i <= kSegments; ++i) {
      const float a = static_cast<float>(i) * 2.0f * Engine::kPi / kSegments;
      vertices_.push_back({{cx + radius * std::cos(a), cy + radius * std::sin(a)}, color, {0, 0}});
      if (i > 0) indices_.insert(indices_.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }

  // Two crossed bars and a circle in each corner. The radius may be at most half the shorter side,
  // or a bar gets a negative size. The parts overlap, so a translucent colour would blend twice
  // there.
  void RoundRect(float x, float y, float w, float h, float radius, Color c) {
    Rect(x + radius, y, w - 2 * radius, h, c);
    Rect(x, y + radius, w, h - 2 * radius, c);
    Circle(x + radius, y + radius, radius, c);
    Circle(x + w - radius, y + radius, radius, c);
    Circle(x + radius, y + h - radius, radius, c);
    Circle(x + w - radius, y + h - radius, radius, c);
  }

  // A rounded shape with the art direction's dark outline.
  void Panel(float x, float y, float w, float h, float radius, Color fill) {
    // The radius grows with the box, which keeps the corner centres where the fill has them and
    // the border equally wide around the curves.
    RoundRect(x - kLine, y - kLine, w + 2 * kLine, h + 2 * kLine, radius + kLine, kOutline);
    RoundRect(x, y, w, h, radius, fill);
  }

  void OutlinedRect(float x, float y, float w, float h, Color fill) {
    Rect(x - kLine, y - kLine, w + 2 * kLine, h + 2 * kLine, kOutline);
    Rect(x, y, w, h, fill);
  }

  // Block letters centred on cx; `cell` is the size of one of the 5 x 7 cells.
  void Title(std::string_view text, float cx, float y, float cell, Color fill, Color shadow) {
    const float advance = cell * 6.0f;
    // Each letter is 5 cells plus a gap of 1, and the last gap is not counted. "MERGE" at cell 28
    // is 5 * 168 - 28 = 812 wide and starts at 540 - 406 = 134.
    float x = cx - (advance * static_cast<float>(text.size()) - cell) * 0.5f;
    for (const char letter : text) {
      for (const Glyph& g : kGlyphs) {
        if (g.letter != letter) continue;
        for (int row = 0; row < 7; ++row) {
          for (int col = 0; col < 5; ++col) {
            if (g.rows[row][col] != '#') continue;
            const float px = x + col * cell;
            const float py = y + row * cell;
            // A shadow spills right and down, onto cells drawn later, so their fills cover it and
            // it shows only in the gaps and along the edges.
            Rect(px + cell * 0.14f, py + cell * 0.18f, cell * 0.94f, cell * 0.94f, shadow);
            Rect(px, py, cell * 0.94f, cell * 0.94f, fill);
          }
        }
      }
      x += advance;
    }
  }

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

class PlaceholderMenuView : public Engine::Component {
 public:
  void OnEnable() override {
    draw_ = Engine::PhaseHook(Engine::FramePhase::Draw, [this] { Draw(); }, 0);
  }
  // The hook's callback captures this, so it must not outlive the enabled component.
  void OnDisable() override { draw_.Reset(); }

 private:
  // Repaints the whole picture from back to front. Clouds, flags and the play pill are computed
  // from the time alone, so no animation state is kept between frames.
  void Draw() {
    Engine::App* app = Engine::App::Current();
    if (!app || !app->Renderer()) return;
    app->PaintCanvas();
    Painter p(app->Renderer());
    const float t = static_cast<float>(Engine::Time::UnscaledTime());

    p.Rect(0, 0, 1080, 1400, kSky);
    p.Circle(850, 270, 126, kOutline);
    p.Circle(850, 270, 120, kGold);
    for (int i = 0; i < 3; ++i) {
      // Clouds move at 18, 25 and 32 units a second and wrap from x 1250 to -250. A cloud reaches
      // from 60 left of drift to 208 right of it, so both ends of the jump lie outside the 1080
      // wide picture.
      const float drift = std::fmod(t * (18.0f + 7.0f * i) + 380.0f * i, 1500.0f) - 250.0f;
      const float cy = 180.0f + 140.0f * i;
      p.Circle(drift, cy, 60, kLight);
      p.Circle(drift + 70, cy - 25, 75, kLight);
      p.Circle(drift + 150, cy, 58, kLight);
    }

    // Hills and grass.
    p.Circle(200, 1560, 420, Color::Hex(0x6AB54B));
    p.Circle(900, 1600, 460, Color::Hex(0x6AB54B));
    // Drawn after the hills to hide their lower parts; both peak at y 1140. It starts 10 above the
    // sky's lower edge, so no gap opens between them.
    p.Rect(0, 1390, 1080, 530, kGrass);

    // The castle.
    p.OutlinedRect(300, 1060, 480, 380, kStone);
    // The towers drawn next hide nearly all of the first and last battlements (x 300 to 364 and
    // 716 to 780), leaving three in view.
    for (int i = 0; i < 5; ++i) p.OutlinedRect(300 + i * 104.0f, 1010, 64, 56, kStone);
    p.OutlinedRect(230, 920, 130, 520, kStone);
    p.OutlinedRect(720, 920, 130, 520, kStone);
    for (int i = 0; i < 2; ++i) {
      p.OutlinedRect(230 + i * 78.0f, 870, 52, 56, kStone);
      p.OutlinedRect(720 + i * 78.0f, 870, 52, 56, kStone);
    }
    p.Panel(470, 1250, 140, 190, 60, kWood);
    p.Rect(536, 1250, 8, 190, kDeepWood);
    for (const float x : {288.0f, 778.0f}) {
      p.Rect(x - 3, 760, 8, 116, kOutline);
      // The flag moves up and down by at most 6 * 0.3 = 1.8 units. Using x as the phase sets the
      // flags 490 radians apart, close to 78 full turns, so they move almost together.
      const float wave = 6.0f * std::sin(t * 3.0f + x);
      p.OutlinedRect(x + 5, 766 + wave * 0.3f, 74, 44, kRuby);
    }

    // Title panel.
    p.Panel(90, 250, 900, 430, 24, kParchment);
    p.Title("MERGE", 540, 292, 28, kDeepWood, kGold);
    p.Title("DEFENCE", 540, 520, 18, kWood, kGold);

    // Play pill, breathing gently.
    const float pulse = 1.0f + 0.03f * std::sin(t * 2.5f);
    const float w = 420 * pulse;
    const float h = 150 * pulse;
    const float x = 540 - w * 0.5f;
    const float y = 1640 - h * 0.5f;
    p.Panel(x, y, w, h, h * 0.5f, kGold);
    p.RoundRect(x + 16, y + 10, w - 32, h * 0.42f, h * 0.2f, Color::Hex(0xFFDF7A));
    // The label is 7 rows of 10 high, so 35 above the middle centres it; its size does not pulse.
    p.Title("PLAY", 540, y + h * 0.5f - 35, 10, kDeepWood, Color::Hex(0xE0A82A));
  }

  Engine::PhaseHook draw_;
};

void BuildPlaceholderMenu() {
  Engine::GameObject::Create("PlaceholderMenu")->AddComponent<PlaceholderMenuView>();
}

// Constructed during static initialization, so the scene is registered before main looks it up by
// name.
const Engine::SceneRegistrar kRegistrar("Menu", BuildPlaceholderMenu,
                                        Engine::SceneRegistry::kPlaceholderPriority);

}  // namespace

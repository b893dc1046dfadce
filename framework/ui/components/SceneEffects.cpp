/*
 * Dims and restores the home background, scrolls texture windows and sets text in columns. The
 * text effect either switches the Text to its own vertical layout or moves character quads itself,
 * for which its font size, rectangle and line counts must already match the mesh.
 */
#include "framework/ui/components/SceneEffects.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

void MainBGManager::onMainBoardCover() {
  for (auto* h : {&flower, &word}) {
    if (Image* image = h->Get()) image->color = Engine::Color{255, 255, 255, 148};  // 0.58
  }
  for (const auto& h : hide) {
    if (Engine::GameObject* obj = h.Get()) obj->SetActive(false);
  }
}

// Restores fixed values, not remembered ones: an object in `hide` that was inactive before the
// cover becomes active here.
void MainBGManager::onMainBoardResume() {
  for (auto* h : {&flower, &word}) {
    if (Image* image = h->Get()) image->color = Engine::Color{255, 255, 255, 255};
  }
  for (const auto& h : hide) {
    if (Engine::GameObject* obj = h.Get()) obj->SetActive(true);
  }
}

void UVMove::Update() {
  RawImage* raw = gameObject()->GetComponent<RawImage>();
  if (raw == nullptr) return;
  const float dt = Engine::Time::DeltaTime();
  // Keeping only the fraction stops the offset from growing until float precision suffers. fmod
  // keeps the sign, so a negative speed yields offsets between -1 and 0.
  raw->uvRect.x = std::fmod(raw->uvRect.x + Speed.x * dt, 1.0f);
  raw->uvRect.y = std::fmod(raw->uvRect.y + Speed.y * dt, 1.0f);
}

bool TextPro::ApplyTo(Graphic& graphic) {
  Text* text = dynamic_cast<Text*>(&graphic);
  if (text == nullptr) return false;
  text->vertical = m_Virtical;
  return true;
}

void TextPro::ModifyMesh(std::vector<SDL_Vertex>& v, bool) {
  if (!m_Virtical) return;
  constexpr int kVertices = GradientColor::ONE_TEXT_VERTEX;
  const float step = lineSpacing * static_cast<float>(fontSize);
  // y down: the first character's centre sits at the top-right corner, half a size inside.
  const Engine::Vec2 first{centre.x + size.x / 2 - fontSize / 2.0f,
                           centre.y - size.y / 2 + fontSize / 2.0f};
  int character = 0;
  for (size_t line = 0; line < lineCharacterCounts.size(); ++line) {
    for (int k = 0; k < lineCharacterCounts[line]; ++k, ++character) {
      const size_t base = static_cast<size_t>(character) * kVertices;
      if (base + kVertices > v.size()) return;
      float cx = 0, cy = 0;
      for (int j = 0; j < kVertices; ++j) {
        cx += v[base + j].position.x;
        cy += v[base + j].position.y;
      }
      cx /= kVertices;
      cy /= kVertices;
      const float tx = first.x - step * static_cast<float>(line);
      const float ty = first.y + step * static_cast<float>(k);
      for (int j = 0; j < kVertices; ++j) {
        v[base + j].position.x += tx - cx;
        v[base + j].position.y += ty - cy;
      }
    }
  }
}

}  // namespace UI

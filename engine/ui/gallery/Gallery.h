#pragma once
// The widget gallery (dev scene "gallery"): every widget on one scrollable page, built from
// the template "UI/Gallery" and a list of sections. Other layers add sections (tweens,
// particles, components) with RegisterSection before the scene is built:
//
//   static const bool registered = UI::Gallery::RegisterSection("Tweens 缓动", 200,
//       [](Engine::GameObject* body) { ... add children; set body's height ... });
//
// A section body is 960 units wide; its height is what the builder leaves in its
// RectTransform's sizeDelta.y (default 300). Sections are shown by ascending order, then name.

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace UI::Gallery {

using SectionBuilder = std::function<void(Engine::GameObject* body)>;

bool RegisterSection(const std::string& title, int order, SectionBuilder builder);

// Builds the gallery page; returns its root canvas object. `withAddedSections` false shows only
// the toolkit's own sections (the reference images of the drawing test are made so, and stay
// valid when other layers add sections).
Engine::GameObject* Build(bool withAddedSections = true);

// The page's scroll view content and scroll rect names, for tests and tools.
inline constexpr const char* kTemplate = "UI/Gallery";

}  // namespace UI::Gallery

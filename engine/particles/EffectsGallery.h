#pragma once
// Gallery sections for tweens and for particles and lines (dev scene "gallery").
//
//   Engine::EffectsGallery::Register();   // before UI::Gallery::Build()
//
// Registering twice does nothing. Kept out of the built-in list so that the gallery's
// reference images (taken without these animated sections) stay valid.

namespace Engine::EffectsGallery {

void Register();

}  // namespace Engine::EffectsGallery

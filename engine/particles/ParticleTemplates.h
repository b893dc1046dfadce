#pragma once
// Template component types for effects: "ParticleSystem" and "LineRenderer" in screen and
// object templates (resources/**/*.json). Registering twice does nothing.
//
//   { "type": "ParticleSystem", "sprite": "Atlas/Battle/Spark", "looping": false,
//     "bursts": [[0, 16]], "rate": 0, "life": [0.3, 0.6], "speed": [200, 360],
//     "direction": -90, "spread": 360, "size": [18, 30], "gravity": [0, 600],
//     "colors": ["#FFE089", "#FF6A3D00"], "sizeOverLife": [1, 0.2], "playOnAwake": false }
//   { "type": "LineRenderer", "width": 14, "color": "#FF6A3D" }
//
// Pairs are [min, max] (one number: both); "colors" and "sizeOverLife" are evenly spaced keys.

namespace Engine {

void RegisterParticleTemplateTypes();

}  // namespace Engine

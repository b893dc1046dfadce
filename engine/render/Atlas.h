#pragma once
// Sprite atlases: every SVG in a resource folder ("Atlas/Hero" is resources/Atlas/Hero/*.svg)
// at the current pixels-per-unit. Loading an atlas reads only the file names and sizes; each
// sprite is rasterised into a picture of its own when it is first drawn (or its pixels are
// first read), and its main-memory pixels go once the renderer holds them (see Texture.h).
//
//   auto gold = Engine::Sprites::Load("Atlas/RewardIcon/Gold");        // path + name
//   auto hero = Engine::Sprites::GetAtlas("Atlas/Hero")->GetSprite("200003_4");
//
// File names are sprite names. A 9-slice carries its borders (reference units) in the name:
// "Panel.9s24.svg" (24 on every side) or "Bar.9s10_20_30_40.svg" (left_top_right_bottom);
// the sprite is still called "Panel" / "Bar".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

class Atlas {
 public:
  // Pixels one atlas's sprites may take together at their density (128 MB of ARGB; the largest
  // authored atlas, the chapter pictures, takes 10 million). An atlas declaring more (sizes
  // mistyped, or arriving with an update) is rasterised smaller as a whole, with one warning.
  static constexpr double kPixelBudget = 32.0 * 1024 * 1024;

  // Loads folder `path` (no extension, e.g. "Atlas/Common") at `pixelsPerUnit` texels per
  // reference unit. A missing folder gives an empty atlas and logs an error.
  static std::shared_ptr<Atlas> Load(const std::string& path, float pixelsPerUnit);

  // The sprite called `name`, or null with the error "Atlas <path>: no sprite <name>".
  std::shared_ptr<const Sprite> GetSprite(const std::string& name) const;
  bool HasSprite(const std::string& name) const { return sprites_.count(name) != 0; }
  std::vector<std::string> SpriteNames() const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

// The process-wide atlas cache.
class Sprites {
 public:
  // Pixels the loose pictures of LoadTexture may take together; a picture that would pass it
  // is rasterised smaller to fit what is left (one warning for the run).
  static constexpr double kPictureBudget = 32.0 * 1024 * 1024;

  // Texels per reference unit for atlases loaded from now on (the canvas scale, default 1).
  // Changing it drops the cache so that art is rasterised again at the new density.
  static void SetPixelsPerUnit(float pixelsPerUnit);
  static float PixelsPerUnit();

  static std::shared_ptr<Atlas> GetAtlas(const std::string& path);
  // "Atlas/Common/Panel": atlas "Atlas/Common", sprite "Panel"; null (logged) when missing.
  static std::shared_ptr<const Sprite> Load(const std::string& spritePath);
  // A loose picture "Textures/Splash" (.svg at its intrinsic size x pixels-per-unit, rasterised
  // when first drawn; or .png).
  static std::shared_ptr<Texture> LoadTexture(const std::string& path);
  static void Clear();
};

// The folder or file of a resource path in the resource roots (Engine::Paths), in order. `extension` includes the dot ("" for folders). Empty when nothing exists.
std::string FindResourceFile(const std::string& path, const std::string& extension);

}  // namespace Engine

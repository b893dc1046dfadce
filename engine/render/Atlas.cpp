/*
 * Finds art under the resource roots and turns it into sprites and textures, cached by path until
 * Clear. Atlas::Load reads only names and declared sizes, settles one density for the whole folder
 * and gives each sprite a texture with a callback that rasterises the SVG later. Loose pictures
 * work the same way but draw on a shared running pixel total, while PNG files are decoded at once.
 * The caches, the density and that total are function-local statics shared by all callers.
 */
#include "engine/render/Atlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/SvgRasterizer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Texels around each sprite, filled with copies of its edge texels: linear filtering at a
// sprite's edge (a small picture stretched far) then never blends in clear texels.
constexpr int kPadding = 2;

// A file that cannot be opened gives an empty string.
std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits "Panel.9s24" into name "Panel" and its borders.
void ParseSliceSuffix(const std::string& stem, std::string& name, SpriteBorder& border) {
  // The whole stem is the name until the suffix has been read in full, so each early return leaves
  // a usable name and an untouched border.
  name = stem;
  // The last ".9s" counts, so a name may itself contain that text.
  size_t at = stem.rfind(".9s");
  if (at == std::string::npos) return;
  std::string widths = stem.substr(at + 3);
  float values[4];
  int count = 0;
  std::stringstream parts(widths);
  std::string part;
  while (std::getline(parts, part, '_') && count < 4) {
    char* end = nullptr;
    values[count] = std::strtof(part.c_str(), &end);
    if (end == part.c_str()) return;  // not a slice suffix; keep the whole stem as the name
    ++count;
  }
  if (count == 1) {
    border = {values[0], values[0], values[0], values[0]};
  } else if (count == 4) {
    // The border's order is left, bottom, right, top: "Bar.9s10_20_30_40" is stored as {10, 40,
    // 30, 20}.
    border = {values[0], values[3], values[2], values[1]};  // written left_top_right_bottom
  } else {
    return;
  }
  name = stem.substr(0, at);
}

// The start of an SVG file up to the end of its root tag (where its size is written).
std::string ReadRootTag(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  char buffer[2048];
  // The last, short block makes read fail although it delivered bytes; the gcount test keeps that
  // block.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    // The search runs over all the text so far, because the tag may straddle two blocks.
    const size_t root = text.find("<svg");
    if (root != std::string::npos && text.find('>', root) != std::string::npos) break;
  }
  return text;
}

// One sprite's page: its picture at `rect` with a gutter of repeated edge texels around it.
SurfacePtr RasterizeSprite(const fs::path& file, const std::string& nameForLog,
                           const SDL_Rect& rect) {
  SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, rect.w + 2 * kPadding, rect.h + 2 * kPadding,
                                                 32, SDL_PIXELFORMAT_ARGB8888));
  if (!page) return page;
  SDL_FillRect(page.get(), nullptr, 0);
  SurfacePtr picture = RasterizeSvg(ReadWhole(file), rect.w, rect.h, nameForLog);
  if (!picture) return page;  // logged; the sprite stays clear
  SDL_Rect dst = rect;
  // Without blending the blit copies the picture's alpha as it is, rather than mixing it with the
  // clear page.
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(picture.get(), nullptr, page.get(), &dst);
  // Must follow the blit, since it copies the edge texels the blit has just placed.
  ExtrudeEdges(*page, rect, kPadding);
  return page;
}

// The pixels `size` takes at `pixelsPerUnit`, each side within the per-file cap (0 for a
// size that does not read).
double DeclaredPixels(SvgSize size, float pixelsPerUnit) {
  // Written as a negated test so that NaN sizes count as 0 too.
  if (!(size.width > 0 && size.height > 0)) return 0;
  const double side = kMaxSvgSide;
  // A 100 x 50 picture at 1.5 counts as 150 x 75 = 11250 pixels.
  return std::min(side, std::ceil(static_cast<double>(size.width) * pixelsPerUnit)) *
         std::min(side, std::ceil(static_cast<double>(size.height) * pixelsPerUnit));
}

// The scale of both sides that brings `pixels` within `budget` (1 when it is within).
float FitToBudget(double pixels, double budget) {
  if (!(pixels > budget)) return 1.0f;
  // Pixels grow with the square of the scale, hence the root: four times the budget gives 0.5,
  // half of each side.
  return static_cast<float>(std::sqrt(budget / pixels));
}

// Running total of the pixels given to loose SVG pictures; it grows in LoadTexture and returns to
// 0 only in Clear.
double& LoosePicturePixels() {
  static double pixels = 0;
  return pixels;
}

float& PixelsPerUnitSetting() {
  static float value = 1.0f;
  return value;
}

std::map<std::string, std::shared_ptr<Atlas>>& Cache() {
  static std::map<std::string, std::shared_ptr<Atlas>> cache;
  return cache;
}

std::map<std::string, std::shared_ptr<Texture>>& TextureCache() {
  static std::map<std::string, std::shared_ptr<Texture>> cache;
  return cache;
}

}  // namespace

std::string FindResourceFile(const std::string& path, const std::string& extension) {
  // A path that the normaliser refuses is treated like a file that does not exist.
  if (!Paths::NormalizeResourcePath(path)) return {};
  for (const fs::path& root : Paths::ResourceRoots()) {
    fs::path candidate = root / (path + extension);
    // The error code overload keeps an unreadable root from throwing; the search moves on to the
    // next one.
    std::error_code error;
    if (fs::exists(candidate, error)) return candidate.string();
  }
  return {};
}

// Works in two passes: the first adds up the declared sizes to settle the density, the second
// builds the sprites. It never returns null, which Sprites::Load relies on.
std::shared_ptr<Atlas> Atlas::Load(const std::string& path, float pixelsPerUnit) {
  auto atlas = std::make_shared<Atlas>();
  atlas->path_ = path;
  std::string folder = FindResourceFile(path, "");
  if (folder.empty() || !fs::is_directory(folder)) {
    Log::Error("Atlas ", path, ": folder not found under resources/");
    return atlas;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry);
  }
  // Directory order is unspecified. Sorting makes the choice between duplicates repeatable and
  // keeps files and sizes in step by index.
  std::sort(files.begin(), files.end());

  // The declared sizes first: an atlas past its budget is rasterised at one smaller density.
  std::vector<SvgSize> sizes;
  double declared = 0;
  for (const fs::path& file : files) {
    sizes.push_back(ReadSvgSize(ReadRootTag(file)));
    declared += DeclaredPixels(sizes.back(), pixelsPerUnit);
  }
  const float density = pixelsPerUnit * FitToBudget(declared, Atlas::kPixelBudget);
  if (density < pixelsPerUnit) {
    Log::Warning("Atlas ", path, ": its ", files.size(), " pictures declare ",
                 static_cast<long long>(declared), " pixels, more than its budget of ",
                 static_cast<long long>(Atlas::kPixelBudget), "; rasterised at ",
                 density / pixelsPerUnit, " of their size");
  }

  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& file = files[i];
    auto sprite = std::make_shared<Sprite>();
    ParseSliceSuffix(file.stem().string(), sprite->name, sprite->border);
    // Names are compared without their slice suffix, so "Panel.9s24.svg" and "Panel.svg" collide;
    // the first sorts earlier and wins.
    if (atlas->sprites_.count(sprite->name)) {
      Log::Error("Atlas ", path, ": two files for sprite ", sprite->name, "; keeping the first");
      continue;
    }
    const std::string nameForLog = path + "/" + file.filename().string();
    const SvgSize size = sizes[i];
    if (size.width <= 0 || size.height <= 0) {
      Log::Error("Atlas ", path, ": ", file.filename().string(), " has no width/height");
      continue;
    }
    const SvgPixels pixels = PixelSizeFor(size, density, nameForLog);
    sprite->atlasPath = path;
    // The picture starts inside the gutter: a 100 x 50 picture has its rect at (2, 2) on a page of
    // 104 x 54.
    sprite->rect = {kPadding, kPadding, pixels.width, pixels.height};
    sprite->page = std::make_shared<Texture>(
        pixels.width + 2 * kPadding, pixels.height + 2 * kPadding,
        [file, nameForLog, rect = sprite->rect] { return RasterizeSprite(file, nameForLog, rect); });
    // The declared size stays in reference units, so a lower density changes sharpness and not
    // layout.
    sprite->width = size.width;
    sprite->height = size.height;
    sprite->pixelsPerUnit = pixels.pixelsPerUnit;
    atlas->sprites_[sprite->name] = std::move(sprite);
  }
  return atlas;
}

std::shared_ptr<const Sprite> Atlas::GetSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  Log::Error("Atlas ", path_, ": no sprite ", name);
  return nullptr;
}

std::vector<std::string> Atlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

void Sprites::SetPixelsPerUnit(float pixelsPerUnit) {
  // A zero or negative density falls back to 1.
  if (pixelsPerUnit <= 0) pixelsPerUnit = 1;
  // A difference this small is taken as no change; otherwise rounding noise in the scale would
  // throw away all loaded art.
  if (std::fabs(pixelsPerUnit - PixelsPerUnitSetting()) < 1e-4f) return;
  PixelsPerUnitSetting() = pixelsPerUnit;
  // Sprites and textures still held elsewhere live on through their shared pointers at the old
  // density; only new lookups see the new one.
  Clear();
}

float Sprites::PixelsPerUnit() { return PixelsPerUnitSetting(); }

std::shared_ptr<Atlas> Sprites::GetAtlas(const std::string& path) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  auto atlas = Atlas::Load(path, PixelsPerUnitSetting());
  // An atlas whose folder was missing is cached as well, so its error is logged once and not on
  // each lookup.
  cache[path] = atlas;
  return atlas;
}

std::shared_ptr<const Sprite> Sprites::Load(const std::string& spritePath) {
  size_t slash = spritePath.rfind('/');
  if (slash == std::string::npos) {
    Log::Error("Sprite path ", spritePath, " has no atlas folder (expected Atlas/<Name>/<sprite>)");
    return nullptr;
  }
  // Splits at the last slash: "Atlas/Common/Panel" asks atlas "Atlas/Common" for "Panel".
  return GetAtlas(spritePath.substr(0, slash))->GetSprite(spritePath.substr(slash + 1));
}

std::shared_ptr<Texture> Sprites::LoadTexture(const std::string& path) {
  auto& cache = TextureCache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<Texture> texture;
  // An SVG wins over a PNG of the same path.
  if (std::string svgFile = FindResourceFile(path, ".svg"); !svgFile.empty()) {
    const SvgSize size = ReadSvgSize(ReadRootTag(svgFile));
    const float wanted = PixelsPerUnitSetting();
    // The picture takes at most what is left of the budget.
    const double left = std::max(1.0, Sprites::kPictureBudget - LoosePicturePixels());
    const float density = wanted * FitToBudget(DeclaredPixels(size, wanted), left);
    static bool warned = false;
    if (density < wanted && !warned) {
      warned = true;
      Log::Warning("Texture ", path, ": the loose pictures would take more than ",
                   static_cast<long long>(Sprites::kPictureBudget),
                   " pixels; it and any later ones past the budget are rasterised smaller");
    }
    const SvgPixels box = PixelSizeFor(size, density, svgFile);
    // Counts the size really chosen, after any shrinking, so later pictures see what is truly
    // left.
    LoosePicturePixels() += static_cast<double>(box.width) * box.height;
    texture = std::make_shared<Texture>(box.width, box.height, [svgFile, path, box] {
      return RasterizeSvg(ReadWhole(svgFile), box.width, box.height, path);
    });
  } else if (std::string png = FindResourceFile(path, ".png"); !png.empty()) {
    SurfacePtr pixels(IMG_Load(png.c_str()));
    if (pixels) texture = std::make_shared<Texture>(std::move(pixels));
  }
  if (!texture) Log::Error("Texture ", path, ": no .svg or .png under resources/");
  // A failed lookup is cached as null, so the file is not searched for again until Clear.
  cache[path] = texture;
  return texture;
}

void Sprites::Clear() {
  Cache().clear();
  TextureCache().clear();
  // The total must fall together with the cache, or reloaded pictures would be counted twice.
  LoosePicturePixels() = 0;
}

}  // namespace Engine

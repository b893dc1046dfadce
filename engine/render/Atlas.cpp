#include "engine/render/Atlas.h"

#include <SDL_image.h>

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
constexpr int kMaxPageSide = 2048;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits "Panel.9s24" into name "Panel" and its borders.
void ParseSliceSuffix(const std::string& stem, std::string& name, SpriteBorder& border) {
  name = stem;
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
    border = {values[0], values[3], values[2], values[1]};  // written left_top_right_bottom
  } else {
    return;
  }
  name = stem.substr(0, at);
}

struct Pending {
  std::string name;
  SpriteBorder border;
  SvgSize size;
  SurfacePtr pixels;
};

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
  if (!Paths::NormalizeResourcePath(path)) return {};
  for (const fs::path& root : Paths::ResourceRoots()) {
    fs::path candidate = root / (path + extension);
    std::error_code error;
    if (fs::exists(candidate, error)) return candidate.string();
  }
  return {};
}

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
  std::sort(files.begin(), files.end());

  std::vector<Pending> pending;
  for (const fs::path& file : files) {
    Pending item;
    ParseSliceSuffix(file.stem().string(), item.name, item.border);
    bool duplicate = false;
    for (const Pending& other : pending) duplicate = duplicate || other.name == item.name;
    if (duplicate) {
      Log::Error("Atlas ", path, ": two files for sprite ", item.name, "; keeping the first");
      continue;
    }
    std::string svg = ReadWhole(file);
    item.size = ReadSvgSize(svg);
    if (item.size.width <= 0 || item.size.height <= 0) {
      Log::Error("Atlas ", path, ": ", file.filename().string(), " has no width/height");
      continue;
    }
    int w = static_cast<int>(std::ceil(item.size.width * pixelsPerUnit));
    int h = static_cast<int>(std::ceil(item.size.height * pixelsPerUnit));
    item.pixels = RasterizeSvg(svg, w, h, path + "/" + file.filename().string());
    if (item.pixels) pending.push_back(std::move(item));
  }

  std::vector<std::pair<int, int>> sizes;
  for (const Pending& item : pending) sizes.push_back({item.pixels->w, item.pixels->h});
  PackResult packed = PackRects(sizes, kPadding, kMaxPageSide);
  std::vector<SurfacePtr> pageSurfaces;
  for (auto [w, h] : packed.pageSizes) {
    SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w + kPadding),
                                                   std::max(1, h + kPadding), 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(page.get(), nullptr, 0);
    pageSurfaces.push_back(std::move(page));
  }
  for (size_t i = 0; i < pending.size(); ++i) {
    const SDL_Rect placed{packed.placements[i].x, packed.placements[i].y, pending[i].pixels->w,
                          pending[i].pixels->h};
    SDL_Rect dst = placed;  // the blit may clip it
    SDL_Surface& page = *pageSurfaces[packed.placements[i].page];
    SDL_SetSurfaceBlendMode(pending[i].pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pending[i].pixels.get(), nullptr, &page, &dst);
    ExtrudeEdges(page, placed, kPadding);
  }
  for (auto& surface : pageSurfaces) {
    atlas->pages_.push_back(std::make_shared<Texture>(std::move(surface)));
  }
  for (size_t i = 0; i < pending.size(); ++i) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = pending[i].name;
    sprite->atlasPath = path;
    sprite->page = atlas->pages_[packed.placements[i].page];
    sprite->rect = {packed.placements[i].x, packed.placements[i].y, pending[i].pixels->w,
                    pending[i].pixels->h};
    sprite->width = pending[i].size.width;
    sprite->height = pending[i].size.height;
    sprite->border = pending[i].border;
    sprite->pixelsPerUnit = pixelsPerUnit;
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
  if (pixelsPerUnit <= 0) pixelsPerUnit = 1;
  if (std::fabs(pixelsPerUnit - PixelsPerUnitSetting()) < 1e-4f) return;
  PixelsPerUnitSetting() = pixelsPerUnit;
  Clear();
}

float Sprites::PixelsPerUnit() { return PixelsPerUnitSetting(); }

std::shared_ptr<Atlas> Sprites::GetAtlas(const std::string& path) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  auto atlas = Atlas::Load(path, PixelsPerUnitSetting());
  cache[path] = atlas;
  return atlas;
}

std::shared_ptr<const Sprite> Sprites::Load(const std::string& spritePath) {
  size_t slash = spritePath.rfind('/');
  if (slash == std::string::npos) {
    Log::Error("Sprite path ", spritePath, " has no atlas folder (expected Atlas/<Name>/<sprite>)");
    return nullptr;
  }
  return GetAtlas(spritePath.substr(0, slash))->GetSprite(spritePath.substr(slash + 1));
}

std::shared_ptr<Texture> Sprites::LoadTexture(const std::string& path) {
  auto& cache = TextureCache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<Texture> texture;
  if (std::string svgFile = FindResourceFile(path, ".svg"); !svgFile.empty()) {
    std::string svg = ReadWhole(svgFile);
    SvgSize size = ReadSvgSize(svg);
    float ppu = PixelsPerUnitSetting();
    auto pixels = RasterizeSvg(svg, static_cast<int>(std::ceil(size.width * ppu)),
                               static_cast<int>(std::ceil(size.height * ppu)), path);
    if (pixels) texture = std::make_shared<Texture>(std::move(pixels));
  } else if (std::string png = FindResourceFile(path, ".png"); !png.empty()) {
    SurfacePtr pixels(IMG_Load(png.c_str()));
    if (pixels) texture = std::make_shared<Texture>(std::move(pixels));
  }
  if (!texture) Log::Error("Texture ", path, ": no .svg or .png under resources/");
  cache[path] = texture;
  return texture;
}

void Sprites::Clear() {
  Cache().clear();
  TextureCache().clear();
}

}  // namespace Engine

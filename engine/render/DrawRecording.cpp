/*
 * Decides whether recorded drawing calls would paint the same as another recording's, and where a
 * translucent full-screen fill ends in them. The prefix comparison takes commands in pairs:
 * SameCall checks what a command itself holds, then the recording compares triangle vertices,
 * which live in its shared array. Values are compared exactly, with no tolerance. Forget clears
 * texture pointers but leaves serials, and that difference is how the comparison later recognises
 * a dead texture.
 */
#include "engine/render/DrawRecording.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

bool Equal(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Equal(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool Equal(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Equal(const SDL_Vertex& a, const SDL_Vertex& b) {
  return Equal(a.position, b.position) && Equal(a.color, b.color) && Equal(a.tex_coord, b.tex_coord);
}

// Whether an axis-aligned area covers all of `screen`.
bool Covers(const SDL_FRect& area, const SDL_FRect& screen) {
  // Touching edges count: an area equal to the screen covers it, one starting at x = 0.5 on a
  // screen starting at 0 does not.
  return area.x <= screen.x && area.y <= screen.y && area.x + area.w >= screen.x + screen.w &&
         area.y + area.h >= screen.y + screen.h;
}

// A translucent fill of the whole screen: a fill, or a quad of a one-colour texture.
bool IsBackdrop(const DrawCommand& command, const SDL_FRect& screen) {
  if (command.kind == DrawCommand::Kind::Fill) {
    return command.colors[0].a < 255 && Covers(command.area, screen);
  }
  // The null test must come first, as the next step reads the texture.
  if (command.kind != DrawCommand::Kind::Quad || !command.texture) return false;
  const std::optional<Color> colour = command.texture->OpaqueColour();
  if (!colour || command.colors[0].a == 255) return false;
  const SDL_FPoint* c = command.corners;
  // A mirrored quad passes this test but has a negative width or height, so Covers then refuses
  // it.
  const bool axisAligned = c[0].y == c[1].y && c[0].x == c[3].x && c[2].x == c[1].x && c[2].y == c[3].y;
  return axisAligned && Covers({c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y}, screen);
}

}  // namespace

bool DrawCommand::SameCall(const DrawCommand& other) const {
  if (kind != other.kind || kept != other.kept || serial != other.serial || version != other.version ||
      vertexCount != other.vertexCount || (texture == nullptr) != (other.texture == nullptr)) {
    return false;
  }
  switch (kind) {
    case Kind::Quad:
    case Kind::Gradient:
      for (int i = 0; i < 4; ++i) {
        if (!Equal(corners[i], other.corners[i])) return false;
      }
      // A plain quad uses only colors[0], so differences in its other three are ignored.
      for (int i = 0; i < (kind == Kind::Gradient ? 4 : 1); ++i) {
        if (!(colors[i] == other.colors[i])) return false;
      }
      return Equal(area, other.area);
    case Kind::Fill: return Equal(area, other.area) && colors[0] == other.colors[0];
    case Kind::PushClip:
      return clip.x == other.clip.x && clip.y == other.clip.y && clip.w == other.clip.w && clip.h == other.clip.h;
    // Only the vertex counts have been matched here; SamePrefix still has to compare the vertices.
    case Kind::Triangles:
    case Kind::PopClip: return true;
  }
  return false;
}

bool DrawRecording::SamePrefix(const DrawRecording& other, std::size_t count) const {
  if (commands.size() < count || other.commands.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawCommand& mine = commands[i];
    const DrawCommand& theirs = other.commands[i];
    if (!mine.SameCall(theirs)) return false;
    // A forgotten texture draws nothing that could be compared.
    if (mine.serial != 0 && !mine.texture) return false;
    if (mine.kind != DrawCommand::Kind::Triangles) continue;
    for (std::uint32_t v = 0; v < mine.vertexCount; ++v) {
      // Each side adds its own start: with firstVertex 6 and 9 and three vertices, 6..8 are
      // compared with 9..11.
      if (!Equal(vertices[mine.firstVertex + v], other.vertices[theirs.firstVertex + v])) return false;
    }
  }
  return true;
}

std::optional<std::size_t> DrawRecording::BackdropEnd(const SDL_FRect& screen) const {
  std::optional<std::size_t> end;
  int clipDepth = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    if (command.kind == DrawCommand::Kind::PushClip) ++clipDepth;
    if (command.kind == DrawCommand::Kind::PopClip && clipDepth > 0) --clipDepth;
    // Later matches overwrite earlier ones: backdrops at indices 3 and 7 give 8.
    if (clipDepth == 0 && IsBackdrop(command, screen)) end = i + 1;
  }
  return end;
}

void DrawRecording::Forget(std::uint64_t serial) {
  for (DrawCommand& command : commands) {
    if (command.serial == serial) command.texture = nullptr;
  }
}

}  // namespace Engine

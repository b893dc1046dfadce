#pragma once
// One frame's drawing calls kept as data, so that a frame can be compared with the one before
// it before anything is painted: a frame equal to the last is not drawn again, and a frame
// whose calls up to a dimming backdrop (a dialog's translucent full-screen fill) equal the
// last frame's draws the page under the backdrop from a kept picture (DrawContext.h).
//
// Commands name their texture by serial and version, so equal commands draw equal pixels; the
// Texture pointer is only for drawing the command and is cleared when the texture dies
// (Forget), which also makes the command unequal to any other.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

struct DrawCommand {
  enum class Kind : std::uint8_t { Quad, Gradient, Triangles, Fill, PushClip, PopClip };
  Kind kind = Kind::Fill;
  bool kept = false;                 // Quad: the stretched copy may be kept
  Texture* texture = nullptr;        // null for fills, flat triangles and forgotten textures
  std::uint64_t serial = 0;
  std::uint32_t version = 0;
  SDL_FRect area{};                  // Quad, Gradient: texels of the texture; Fill: the rect
  SDL_FPoint corners[4]{};           // Quad, Gradient
  Color colors[4]{};                 // Quad, Fill: [0] the tint; Gradient: the four corners
  SDL_Rect clip{};                   // PushClip
  std::uint32_t firstVertex = 0;     // Triangles: the range in DrawRecording::vertices
  std::uint32_t vertexCount = 0;

  // Same kind, texture (serial and version), geometry and colours; vertices are compared by
  // DrawRecording.
  bool SameCall(const DrawCommand& other) const;
};

struct DrawRecording {
  std::vector<DrawCommand> commands;
  std::vector<SDL_Vertex> vertices;

  void Clear() {
    commands.clear();
    vertices.clear();
  }
  bool Empty() const { return commands.empty(); }
  // Whether the first `count` commands of both recordings draw the same.
  bool SamePrefix(const DrawRecording& other, std::size_t count) const;
  bool Same(const DrawRecording& other) const {
    return commands.size() == other.commands.size() && SamePrefix(other, commands.size());
  }
  // The number of commands up to and including the last translucent fill over the whole of
  // `screen` drawn unclipped (a dialog's dimming backdrop); nothing when there is none.
  std::optional<std::size_t> BackdropEnd(const SDL_FRect& screen) const;
  // A texture that dies is drawn by none of the commands.
  void Forget(std::uint64_t serial);
};

}  // namespace Engine

/*
 * Looks up the message hooks of the sound and Wayland libraries at run time and installs handlers
 * that turn each message into one debug line of the log. RouteSystemLibraryMessages does the work
 * through Symbol, which yields null for a missing library or function, so that hook is passed
 * over. Both handlers expand their printf-style arguments with Format.
 */
#include "engine/platform/SystemLibraryLog.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The libraries' handler types, as their documentation gives them.
using SoundErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetSoundErrorHandler = int (*)(SoundErrorHandler handler);
using WaylandLogHandler = void (*)(const char* format, va_list args);
using SetWaylandLogHandler = void (*)(WaylandLogHandler handler);

// Text beyond 511 characters is cut off by the buffer. Trailing newlines and spaces go, so "no
// card \n" becomes "no card".
std::string Format(const char* format, va_list args) {
  char buffer[512];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  std::string text = buffer;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

void OnSoundError(const char* file, int line, const char* function, int /*err*/, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Format(format, args);
  va_end(args);
  Log::Debug("sound library: ", text, " (", file ? file : "?", ":", line, ", ", function ? function : "?", ")");
}

void OnWaylandMessage(const char* format, va_list args) {
  // Formatting uses up an argument list, so a copy is read and the library's own list stays as it
  // was.
  va_list copy;
  va_copy(copy, args);
  const std::string text = Format(format, copy);
  va_end(copy);
  Log::Debug("wayland library: ", text);
}

// Loads the library for good (SDL loads the same one later and so shares its handler).
void* Symbol(const char* library, const char* name) {
  // The handle is never closed: unloading the library would lose the handler installed in it.
  void* handle = dlopen(library, RTLD_NOW);
  return handle ? dlsym(handle, name) : nullptr;
}

}  // namespace

void RouteSystemLibraryMessages() {
  static bool routed = false;
  if (routed) return;
  // Set before the lookups, so a library that was missing is not tried again.
  routed = true;
  if (auto set = reinterpret_cast<SetSoundErrorHandler>(Symbol("libasound.so.2", "snd_lib_error_set_handler"))) {
    set(&OnSoundError);
  }
  if (auto set = reinterpret_cast<SetWaylandLogHandler>(Symbol("libwayland-client.so.0", "wl_log_set_handler_client"))) {
    set(&OnWaylandMessage);
  }
}

}  // namespace Engine

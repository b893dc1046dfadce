#pragma once
// Messages that system libraries print on their own (the sound library on a machine without a
// sound card, the Wayland client library when there is no Wayland session) go to our log at
// debug level instead of the terminal; the game's own line says what it means for the player.
//
//   Engine::RouteSystemLibraryMessages();   // once, before SDL starts video or audio
//
// The libraries are the ones SDL loads at run time; a library that is not installed is skipped.

namespace Engine {

void RouteSystemLibraryMessages();

}  // namespace Engine

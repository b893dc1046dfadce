// The floor of the boot benchmark: a bare SDL program doing what the game's headless start
// cannot avoid (video and events up, a 1080x1920 software canvas, one cleared frame), then
// printing the same line the game prints with --until-home.

#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  const Uint64 started = SDL_GetPerformanceCounter();
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
  if (!renderer) return 1;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 0xF6, 0xE7, 0xC1, 0xFF);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
  const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - started) /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  std::printf("home frame 1 after %.1f ms\n", ms);
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
  SDL_Quit();
  return 0;
}

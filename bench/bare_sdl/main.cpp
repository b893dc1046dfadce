// The floors of the boot and window benchmarks, a bare SDL program:
//   bare_sdl              what the game's headless start cannot avoid (video and events up, a
//                         1080x1920 software canvas, one cleared frame), then the same line
//                         the game prints with --until-home;
//   bare_sdl --window N   a 540x960 window that clears and presents at 60 frames a second
//                         for N seconds, paced as the game paces its window (the CPU a window
//                         costs when nothing is drawn).

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

int Headless() {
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

int Window(double seconds) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  int frames = 0;
  for (auto due = Clock::now(); Clock::now() < end; ++frames) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0xF6, 0xE7, 0xC1, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    due += period;
    if (Clock::now() < due) std::this_thread::sleep_until(due);
  }
  std::printf("%d frames in %.1f s\n", frames, seconds);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--window") == 0) return Window(std::atof(argv[2]));
  return Headless();
}

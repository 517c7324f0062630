// Memory over a whole game: the game booted as `cooking --headless --autoplay` boots it, played
// by the autoplay from the title screen through the five levels back to the level select, with
// every fourth frame drawn by the game's renderer (SDL's software renderer on a surface a
// quarter of the window's size on each side: the textures are the pictures' own size whatever
// the output, and the smaller output keeps the run short). The resident set size is read when
// the level select is first shown and again at the end, five seconds after the game came back to
// the level select.
//
//   build/release/bench/memory_bench [picture budget in MB, default the game's]
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "engine/Director.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

// Resident set size in megabytes (the second field of /proc/self/statm, in pages).
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string screenName() {
  eng::Scene* s = eng::Director::instance().runningScene();
  if (!s || s->children().empty()) return "";
  return s->children().front()->className();
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 350, 192, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "memory_bench: no software renderer: %s\n", SDL_GetError());
    return 1;
  }
  std::filesystem::path data = std::filesystem::temp_directory_path() / "cooking-memory-bench";
  std::filesystem::remove_all(data);
  app::SessionSettings settings;
  settings.dataFolder = data;
  settings.seed = 7;
  settings.ads = eng::AdServiceKind::Script;
  double atLevelSelect = 0, peak = 0, atEnd = 0;
  size_t budget = 0;
  std::string stuck;
  size_t texturesAtEnd = 0, textureBytesAtEnd = 0, textureBytesAtLevelSelect = 0;
  {
    auto scene = std::make_unique<eng::sdl::SceneRenderer>(renderer);
    if (argc > 1) scene->textures().setPictureBudget(static_cast<size_t>(std::atof(argv[1]) * 1024 * 1024));
    app::GameSession session(settings);
    session.boot();
    unsigned long frame = 0;
    stuck = app::runAutoplay(1, 5, true, [&] {
      if (++frame % 4 != 0) return;
      scene->drawDirector();
      double now = residentMegabytes();
      if (now > peak) peak = now;
      if (atLevelSelect == 0 && screenName() == "Level_Screen" && !eng::Director::instance().isInTransition()) {
        atLevelSelect = now;
        textureBytesAtLevelSelect = scene->textures().pictureBytes();
      }
    });
    // Five seconds on the level select at the end, drawn as a window would draw it: the
    // screens that have left are idle by then.
    for (int f = 0; f < 300; ++f) {
      eng::Director::instance().mainLoop(1.0 / 60);
      scene->drawDirector();
    }
    atEnd = residentMegabytes();
    texturesAtEnd = scene->textures().pictureCount();
    budget = scene->textures().pictureBudget();
    textureBytesAtEnd = scene->textures().pictureBytes();
    session.shutdown();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  std::filesystem::remove_all(data);
  if (!stuck.empty()) {
    std::fprintf(stderr, "memory_bench: the autoplay got stuck: %s\n", stuck.c_str());
    return 1;
  }
  std::printf("resident set: level select first shown %.1f MB, peak %.1f MB, end of the game (level select) %.1f MB\n"
              "  end minus level select %.1f MB (goal: at most 15)\n"
              "picture textures: %.1f MB of pixels on the level select first shown; at the end %zu, %.1f MB "
              "(budget %.1f MB)\n",
              atLevelSelect, peak, atEnd, atEnd - atLevelSelect, static_cast<double>(textureBytesAtLevelSelect) / (1024.0 * 1024.0),
              texturesAtEnd, static_cast<double>(textureBytesAtEnd) / (1024.0 * 1024.0), static_cast<double>(budget) / (1024.0 * 1024.0));
  return 0;
}

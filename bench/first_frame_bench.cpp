// How long the game takes from process start to its first frame in a window, against a bare SDL
// program that makes a window and its renderer and presents one frame, launched in turn in the
// same run so both see the same machine load. The game runs with a fresh data folder (a first
// launch: the store writes its defaults) and again on that folder (a later launch).
//
// The clock starts just before fork() and stops when the child writes its first-frame line:
// the game's "--verbose" log line "first frame shown" (echoed to standard error), or the bare
// program's own line. Needs a display; Xvfb is enough:
//   xvfb-run -a -s "-screen 0 1600x900x24" build/release/bench/first_frame_bench [runs] [path/to/cooking]
#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/DesktopWindow.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kBareFlag = "--bare-window";
constexpr const char* kBareLine = "first frame shown";

// The bare program: the least any SDL window can do before its first frame is seen.
int bareWindow() {
  eng::sdl::applyRenderHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 2;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1400, 768,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!w) return 2;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, 0);
  if (!r) return 2;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  std::fprintf(stderr, "%s\n", kBareLine);
  for (;;) {  // until told to go, like the game
    SDL_Event e;
    if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) break;
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

// Milliseconds from fork to the child's first-frame line on standard error; -1 if it never came.
double launch(const std::vector<std::string>& argv) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const auto start = Clock::now();
  pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::dup2(fds[1], STDERR_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  double ms = -1;
  std::string seen;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<size_t>(n));
    if (seen.find(kBareLine) != std::string::npos) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
  }
  ::kill(child, SIGTERM);  // SDL turns it into a quit
  ::close(fds[0]);
  int status = 0;
  for (int i = 0; i < 200 && ::waitpid(child, &status, WNOHANG) == 0; ++i) ::usleep(10000);
  if (::waitpid(child, &status, WNOHANG) == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  return ms;
}

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == kBareFlag) return bareWindow();
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "first_frame_bench needs a display (run it under xvfb-run)\n");
    return 1;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const fs::path self = fs::canonical("/proc/self/exe");
  const fs::path game = argc > 2 ? fs::path(argv[2]) : self.parent_path().parent_path() / "app" / "cooking";
  if (!fs::exists(game)) {
    std::fprintf(stderr, "no game at %s (give its path)\n", game.c_str());
    return 1;
  }
  std::vector<double> bare, fresh, existing;
  for (int i = 0; i < runs; ++i) {
    char pattern[] = "/tmp/first-frame-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::string data = pattern;
    const std::vector<std::string> gameArgs = {game.string(), "--verbose", "--data", data};
    bare.push_back(launch({self.string(), kBareFlag}));
    fresh.push_back(launch(gameArgs));
    existing.push_back(launch(gameArgs));
    std::error_code ec;
    fs::remove_all(data, ec);
    std::printf("run %d: bare window %.0f ms, game on a fresh data folder %.0f ms, on that folder again %.0f ms\n",
                i + 1, bare.back(), fresh.back(), existing.back());
  }
  std::printf("\nmedians of %d runs, from process start to the first frame shown:\n", runs);
  std::printf("  bare SDL window, renderer and one present: %.0f ms\n", median(bare));
  const double b = median(bare);
  auto ratio = [b](double launch) { return b > 0 ? launch / b : 0.0; };
  std::printf("  game, first launch (fresh data folder):    %.0f ms: %.2f times the bare window (goal: at most 1.6)\n",
              median(fresh), ratio(median(fresh)));
  std::printf("  game, later launch (existing data folder): %.0f ms: %.2f times the bare window (goal: at most 1.6)\n",
              median(existing), ratio(median(existing)));
  return 0;
}

// Which SVG renderer draws the picture art: librsvg's rsvg-convert (what the build runs) or
// SDL2_image's own SVG loader (nanosvg inside SDL2_image). Both draw every SVG the build composed
// (build/<preset>/art/svg/, icons of the set and our drawings, at the pictures' sizes):
//   - BM_SdlImageSvg: SDL2_image loading each SVG into a surface, in this process;
//   - BM_RsvgConvert: one rsvg-convert process per SVG, one after the other;
//   - BM_CompareRenderers: how far SDL2_image's picture is from rsvg-convert's PNG, per picture
//     (pixels whose colour or alpha differs by more than 64 of 255), with the worst ones named.
//
//   cmake --build --preset release --target art svg_raster_bench && build/release/bench/svg_raster_bench
// and on the parts alone (each icon the catalogue uses and each of our drawings, standalone):
//   node scripts/art/sources.mjs --resources Resources --out /tmp/parts
//        --icons scripts/art/node_modules/@iconify-json/fluent-emoji-flat/icons.json   (one line)
//   COOKING_SVG_CORPUS=/tmp/parts build/release/bench/svg_raster_bench
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ResourceFolder.h"

extern char** environ;

namespace {

// The drawn art's SVGs, or those of COOKING_SVG_CORPUS (the same layout: svg/*.svg, *.png).
std::vector<std::filesystem::path> svgs() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  const char* corpus = std::getenv("COOKING_SVG_CORPUS");
  for (auto& e : std::filesystem::directory_iterator((corpus ? std::filesystem::path(corpus) : eng::findArtFolder()) / "svg", ec))
    if (e.path().extension() == ".svg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

SDL_Surface* sdlImage(const std::filesystem::path& svg) {
  SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

void BM_SdlImageSvg(benchmark::State& state) {
  const auto files = svgs();
  if (files.empty()) return state.SkipWithError("no drawn art: build the art target first");
  for (auto _ : state)
    for (auto& f : files) SDL_FreeSurface(sdlImage(f));
  state.counters["pictures"] = static_cast<double>(files.size());
}

void BM_RsvgConvert(benchmark::State& state) {
  const auto files = svgs();
  if (files.empty()) return state.SkipWithError("no drawn art: build the art target first");
  const std::string out = (std::filesystem::temp_directory_path() / "cooking-rsvg-bench.png").string();
  for (auto _ : state) {
    for (auto& f : files) {
      std::vector<std::string> args = {"rsvg-convert", "-f", "png", "-o", out, f.string()};
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      pid_t pid;
      if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0)
        return state.SkipWithError("no rsvg-convert");
      waitpid(pid, nullptr, 0);
    }
  }
  std::filesystem::remove(out);
  state.counters["pictures"] = static_cast<double>(files.size());
}

// The share of pixels (0..1) where the two pictures differ clearly; 1 when SDL2_image drew none.
double difference(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return 1;
  long differ = 0;
  for (int y = 0; y < a->h; ++y) {
    auto* ra = reinterpret_cast<Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch);
    auto* rb = reinterpret_cast<Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      Uint8 c[2][4];
      SDL_GetRGBA(ra[x], a->format, &c[0][0], &c[0][1], &c[0][2], &c[0][3]);
      SDL_GetRGBA(rb[x], b->format, &c[1][0], &c[1][1], &c[1][2], &c[1][3]);
      int worst = std::abs(c[0][3] - c[1][3]);
      if (c[0][3] > 32 || c[1][3] > 32)
        for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(c[0][i] - c[1][i]));
      differ += worst > 64;
    }
  }
  return static_cast<double>(differ) / (static_cast<double>(a->w) * a->h);
}

void BM_CompareRenderers(benchmark::State& state) {
  const auto files = svgs();
  if (files.empty()) return state.SkipWithError("no drawn art: build the art target first");
  std::vector<std::pair<double, std::string>> scores;
  for (auto _ : state) {
    scores.clear();
    for (auto& f : files) {
      SDL_Surface* ours = sdlImage(f);
      std::filesystem::path png = f.parent_path().parent_path() / (f.stem().string() + ".png");
      SDL_Surface* loaded = IMG_Load(png.c_str());
      SDL_Surface* reference = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      scores.push_back({difference(ours, reference), f.stem().string()});
      SDL_FreeSurface(ours);
      SDL_FreeSurface(loaded);
      SDL_FreeSurface(reference);
    }
  }
  std::sort(scores.rbegin(), scores.rend());
  int over2 = 0, over10 = 0;
  for (auto& [d, name] : scores) over2 += d > 0.02, over10 += d > 0.10;
  state.counters["pictures"] = static_cast<double>(scores.size());
  state.counters["differ_over_2pct"] = over2;
  state.counters["differ_over_10pct"] = over10;
  std::string worst;
  for (size_t i = 0; i < std::min<size_t>(8, scores.size()); ++i) {
    char line[160];
    std::snprintf(line, sizeof line, "%s%s %.0f%%", i ? ", " : "worst: ", scores[i].second.c_str(), scores[i].first * 100);
    worst += line;
  }
  state.SetLabel(worst);
}

}  // namespace

BENCHMARK(BM_SdlImageSvg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RsvgConvert)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CompareRenderers)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();

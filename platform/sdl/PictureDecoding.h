#pragma once
// Pictures' files decoded into surfaces on several threads at once. The decoding starts when the
// object is made, so it can run while the caller does something else (a launch makes its
// renderer meanwhile); take() finishes it on the calling thread too and hands the surfaces over,
// to be made into textures on the thread that owns the renderer (TextureCache::adopt).
#include <SDL2/SDL.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng::sdl {

class PictureDecoding {
 public:
  // Starts decoding the files of `names` that the manifest or the disk gives (each name once),
  // leaving out those `held` says are loaded already. Fewer than two to decode are left to the
  // draw, which loads a picture as always.
  explicit PictureDecoding(const std::vector<std::string>& names,
                           const std::function<bool(const std::string&)>& held = {});
  // Waits for the threads and frees what was not taken.
  ~PictureDecoding();
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;

  // Decodes what the threads have not taken yet, waits for them and hands over the decoded
  // pictures by name (a file that could not be decoded is left out: the draw logs why). The
  // caller owns the surfaces.
  std::vector<std::pair<std::string, SDL_Surface*>> take();

  static constexpr size_t kThreads = 4;  // decoding a screen's pictures at once, the caller's thread counted

 private:
  struct Job {
    std::string name;
    std::string file;
    SDL_Surface* surface = nullptr;
  };
  void decode();
  void join();

  std::vector<Job> jobs_;
  std::atomic<size_t> next_{0};
  std::vector<std::thread> threads_;
};

}  // namespace eng::sdl

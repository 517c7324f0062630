#include "platform/sdl/PictureDecoding.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "engine/Assets.h"

namespace eng::sdl {

PictureDecoding::PictureDecoding(const std::vector<std::string>& names,
                                 const std::function<bool(const std::string&)>& held) {
  std::unordered_set<std::string_view> asked;
  for (const std::string& name : names) {
    if ((held && held(name)) || !asked.insert(name).second) continue;
    const PictureInfo* info = Assets::instance().pictureForDrawing(name);
    if (info && info->file) jobs_.push_back({name, info->file->string()});
  }
  if (jobs_.size() < 2) {
    jobs_.clear();  // nothing to share out: the draw loads it as always
    return;
  }
  IMG_Init(IMG_INIT_PNG);  // once, here: the decoder's own first-use set-up is not thread-safe
#ifndef __EMSCRIPTEN__  // the web build has no threads: take() decodes them all
  const size_t helpers = std::min<size_t>({jobs_.size() - 1, kThreads - 1,
                                           std::max(1u, std::thread::hardware_concurrency()) - 1});
  try {
    for (size_t i = 0; i < helpers; ++i)
      threads_.emplace_back([this] {
        decode();
        SDL_TLSCleanup();  // a failed decode left SDL's error text in this thread's storage
      });
  } catch (const std::system_error&) {
    // No more threads to be had: take() decodes what the others do not.
  }
#endif
}

PictureDecoding::~PictureDecoding() {
  join();
  for (Job& j : jobs_)
    if (j.surface) SDL_FreeSurface(j.surface);
}

void PictureDecoding::decode() {
  for (size_t i; (i = next_.fetch_add(1)) < jobs_.size();) jobs_[i].surface = IMG_Load(jobs_[i].file.c_str());
}

void PictureDecoding::join() {
  for (auto& t : threads_) t.join();
  threads_.clear();
}

std::vector<std::pair<std::string, SDL_Surface*>> PictureDecoding::take() {
  decode();
  join();
  std::vector<std::pair<std::string, SDL_Surface*>> out;
  for (Job& j : jobs_) {
    if (j.surface) out.emplace_back(std::move(j.name), j.surface);
    j.surface = nullptr;
  }
  jobs_.clear();
  return out;
}

}  // namespace eng::sdl

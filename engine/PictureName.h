#pragma once
// A picture's name, interned: equal names share one entry for the life of the program, so
// comparing two names compares pointers, and each name has a small number from 1 up that a
// cache can index by. The game names about a thousand pictures, so entries are never freed.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

namespace detail {
struct PictureEntry {
  std::string name;
  uint32_t id;
};
}  // namespace detail

class PictureName {
 public:
  PictureName() = default;  // no picture
  explicit PictureName(std::string_view name);

  bool empty() const { return entry_ == nullptr; }
  const std::string& str() const;
  // 0 for no picture; otherwise below count() + 1.
  uint32_t id() const { return entry_ ? entry_->id : 0; }
  // How many names have been interned so far.
  static uint32_t count();

  friend bool operator==(PictureName a, PictureName b) { return a.entry_ == b.entry_; }

 private:
  const detail::PictureEntry* entry_ = nullptr;
};

}  // namespace eng

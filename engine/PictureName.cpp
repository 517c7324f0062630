#include "engine/PictureName.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace eng {
namespace {

struct Interned {
  std::mutex lock;  // a name may be made on any thread
  std::deque<detail::PictureEntry> entries;  // a deque keeps addresses as it grows
  std::unordered_map<std::string_view, const detail::PictureEntry*> byName;
};

// Never destroyed: sprites that outlive main's end (static scenes) still read their names.
Interned& interned() {
  static auto* table = new Interned;
  return *table;
}

const std::string kNoPicture;

}  // namespace

PictureName::PictureName(std::string_view name) {
  if (name.empty()) return;
  Interned& t = interned();
  std::lock_guard hold(t.lock);
  if (auto it = t.byName.find(name); it != t.byName.end()) {
    entry_ = it->second;
    return;
  }
  entry_ = &t.entries.emplace_back(detail::PictureEntry{std::string(name), static_cast<uint32_t>(t.entries.size() + 1)});
  t.byName.emplace(entry_->name, entry_);
}

const std::string& PictureName::str() const { return entry_ ? entry_->name : kNoPicture; }

uint32_t PictureName::count() {
  Interned& t = interned();
  std::lock_guard hold(t.lock);
  return static_cast<uint32_t>(t.entries.size());
}

}  // namespace eng

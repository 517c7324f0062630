/*
 * Watches the running scene frame by frame and saves numbered pictures of it through shot_.
 * frame() restarts its count during a transition and whenever the scene pointer changes, so only
 * frames of a scene running by itself add up. keepFinale() keeps a separate count for a DishFinale
 * found anywhere in the scene's tree. A picture that fails is reported on err_ and the run goes
 * on.
 */
#include "app/ScreenKeeper.h"

#include <cstdio>

#include "app/StateDump.h"
#include "engine/Director.h"
#include "game/kitchen/DishFinale.h"

namespace app {

ScreenKeeper::ScreenKeeper(std::filesystem::path folder, ScriptRunner::ShotFn shot, std::ostream& err)
    : folder_(std::move(folder)), shot_(std::move(shot)), err_(err) {
  std::error_code ec;
  // The error_code overload keeps a folder that cannot be made from throwing out of the
  // constructor.
  std::filesystem::create_directories(folder_, ec);
}

void ScreenKeeper::frame() {
  auto& d = eng::Director::instance();
  if (d.isInTransition()) {
    settled_ = 0;
    return;
  }
  const void* scene = d.runningScene();
  if (scene != scene_) {
    scene_ = scene;
    settled_ = 0;
    ++scenes_;
    finaleFrames_ = 0;
  }
  ++settled_;
  keepFinale();
  // With 50 and 300, pictures fall on settled frames 50, 350 and 650. again is then 0, 1 and 2, so
  // the file names end in nothing, -2 and -3.
  if (settled_ < kSettleFrames || (settled_ - kSettleFrames) % kEveryFrames != 0) return;
  const int again = (settled_ - kSettleFrames) / kEveryFrames;  // 0 for the first picture of a scene
  char number[16];
  std::snprintf(number, sizeof number, "%02d-", scenes_);
  std::string file = number + screenClass(d.runningScene());
  if (again) file.append("-").append(std::to_string(again + 1));
  file += ".png";
  std::string path = (folder_ / file).string();
  std::string error;
  if (!shot_(path, error)) err_ << "cooking: " << error << "\n";
}

namespace {
const DishFinale* findFinale(const eng::Node* node) {
  if (auto* f = dynamic_cast<const DishFinale*>(node)) return f;
  for (const auto& child : node->children())
    if (const DishFinale* f = findFinale(child.get())) return f;
  return nullptr;
}
}  // namespace

void ScreenKeeper::keepFinale() {
  const eng::Node* scene = eng::Director::instance().runningScene();
  // A negative count means this scene's finale is already saved; the tree search is then skipped
  // until frame() resets the count for a new scene.
  if (finaleFrames_ < 0 || !scene || !findFinale(scene)) return;
  if (++finaleFrames_ < kFinaleFrames) return;
  finaleFrames_ = -1;
  char number[16];
  std::snprintf(number, sizeof number, "%02d-", scenes_);
  std::string path = (folder_ / (number + screenClass(scene) + "-finale.png")).string();
  std::string error;
  if (!shot_(path, error)) err_ << "cooking: " << error << "\n";
}

}  // namespace app

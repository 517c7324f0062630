#pragma once
// Test harness: a clean engine, a temporary data folder, fixed 1/60 s frames, input at design
// points, node finders and the audio, URL and log records.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/System.h"
#include "platform/headless/HeadlessLoop.h"

namespace testing_support {

class Harness : public eng::HeadlessLoop {
 public:
  // The design space follows the fit mode: always landscape when kept in proportion, portrait
  // in a window not wider than tall when stretched (exact).
  explicit Harness(eng::Size window = {1400, 768}, eng::FitMode fit = eng::FitMode::Keep);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Runs the scene as the first scene (or replaces the running one at the next frame).
  void run(eng::ScenePtr scene);
  eng::Scene* scene() const { return eng::Director::instance().runningScene(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Finders over the running scene, depth first in child order.
  eng::Node* findByPicture(const std::string& picture) const;
  std::vector<eng::Node*> findAllByPicture(const std::string& picture) const;
  eng::Node* findByName(const std::string& name) const;
  eng::Node* findByTag(int tag) const;
  eng::Node* findByClass(const std::string& className) const;
  std::vector<eng::Node*> findAll(const std::function<bool(eng::Node*)>& match) const;
  // The node's position in design (world) space.
  static eng::Vec2 worldPosition(const eng::Node* n);

  std::vector<std::string> effectsPlayed() const { return eng::Audio::instance().effectsPlayed(); }
  const std::vector<eng::AudioEvent>& audioEvents() const { return eng::Audio::instance().events(); }
  const std::vector<std::string>& openedUrls() const { return eng::System::instance().openedUrls(); }
  std::vector<std::string> logTexts(const std::string& tag) const;

 private:
  std::filesystem::path dataDir_;
};

}  // namespace testing_support

/*
 * Prepares the engine's shared singletons for one test and searches the running scene's tree.
 * Construction and destruction both reset the same process-wide state, so two harnesses alive at
 * once would disturb each other. Every finder ends up in findAll, and the single-node ones return
 * its first match or nullptr. The pointers they give are borrowed from the scene and do not keep a
 * node alive.
 */
#include "tests/support/Harness.h"

#include <unistd.h>

#include "engine/Assets.h"
#include "engine/Sprite.h"
#include "engine/UserSettings.h"

namespace testing_support {
namespace {
// Tests a node before its children, so the root itself can match and a parent precedes its
// descendants. A null root, as when no scene runs, adds nothing.
void walk(eng::Node* n, const std::function<bool(eng::Node*)>& match, std::vector<eng::Node*>& out) {
  if (!n) return;
  if (match(n)) out.push_back(n);
  for (auto& c : n->children()) walk(c.get(), match, out);
}
void resetEngine() {
  eng::Director::instance().reset();
  eng::Audio::instance().reset();
  eng::System::instance().reset();
  eng::Log::clear();
  eng::Assets::instance().clearMissing();
}
}  // namespace

Harness::Harness(eng::Size window, eng::FitMode fit) {
  resetEngine();
  auto& d = eng::Director::instance();
  d.setFrameSize(window);
  d.setFitMode(fit);
  // A square window counts as portrait: 800x800 gives 768x1400 under Exact, but 1400x768 under
  // Keep.
  const bool portrait = fit == eng::FitMode::Exact && !(window.width > window.height);
  d.setDesignResolution(portrait ? eng::Size{768, 1400} : eng::Size{1400, 768});
  char tmpl[] = "/tmp/cooking-test-XXXXXX";
  // mkdtemp fills in the X's in place, so the template has to be a writable array. If it fails,
  // dataDir_ stays empty and the destructor removes nothing.
  if (char* made = mkdtemp(tmpl)) dataDir_ = made;
  eng::openUserSettings(dataDir_);
}

Harness::~Harness() {
  resetEngine();
  eng::closeUserSettings();
  // With an error_code, a failed removal is reported there instead of thrown out of the
  // destructor.
  std::error_code ec;
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void Harness::run(eng::ScenePtr scene) { eng::Director::instance().runWithScene(std::move(scene)); }

std::vector<eng::Node*> Harness::findAll(const std::function<bool(eng::Node*)>& match) const {
  std::vector<eng::Node*> out;
  walk(scene(), match, out);
  return out;
}

eng::Node* Harness::findByPicture(const std::string& picture) const {
  auto all = findAllByPicture(picture);
  return all.empty() ? nullptr : all.front();
}

std::vector<eng::Node*> Harness::findAllByPicture(const std::string& picture) const {
  return findAll([&](eng::Node* n) {
    auto* s = dynamic_cast<eng::Sprite*>(n);
    return s && s->picture() == picture;
  });
}

eng::Node* Harness::findByName(const std::string& name) const {
  auto all = findAll([&](eng::Node* n) { return n->name() == name; });
  return all.empty() ? nullptr : all.front();
}

eng::Node* Harness::findByTag(int tag) const {
  auto all = findAll([&](eng::Node* n) { return n->tag() == tag; });
  return all.empty() ? nullptr : all.front();
}

eng::Node* Harness::findByClass(const std::string& className) const {
  auto all = findAll([&](eng::Node* n) { return n->className() == className; });
  return all.empty() ? nullptr : all.front();
}

eng::Vec2 Harness::worldPosition(const eng::Node* n) {
  // A position is relative to the parent, so the parent converts it; a node without one is taken
  // as already in world space.
  if (!n->parent()) return n->position();
  return n->parent()->convertToWorldSpace(n->position());
}

std::vector<std::string> Harness::logTexts(const std::string& tag) const {
  std::vector<std::string> out;
  for (auto& l : eng::Log::lines())
    if (l.tag == tag) out.push_back(l.text);
  return out;
}

}  // namespace testing_support

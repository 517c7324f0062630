#pragma once
// A running scene on a throw-away resource folder whose manifest sizes the pictures the widget
// tests use, with the game's own step-burst particle file copied in.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ResourceFolder.h"
#include "engine/Assets.h"
#include "engine/Scene.h"
#include "tests/support/Harness.h"

namespace widget_test {

class TempResources {
 public:
  TempResources() {
    char tmpl[] = "/tmp/cooking-widgets-XXXXXX";
    if (char* made = mkdtemp(tmpl)) root_ = made;
    std::filesystem::create_directories(root_ / "manifest");
    write("manifest/widgets.txt",
          "btn.png | 120x100\n"
          "btn_pressed.png | 120x100\n"
          "btn_disabled.png | 120x100\n"
          "full.png | 1400x768\n"
          "bar.png | 400x40\n"
          "frame0.png | 50x50\n"
          "frame1.png | 50x50\n"
          "frame2.png | 50x50\n"
          "frame3.png | 50x50\n"
          "frame4.png | 50x50\n"
          "still.png | 50x50\n");
    std::error_code ec;
    std::filesystem::copy_file(eng::findResourceFolders().at(0) / "toolComplete.plist",
                               root_ / "toolComplete.plist", ec);
    eng::Assets::instance().setResourceRoot(root_);
  }
  ~TempResources() {
    eng::Assets::instance().setResourceFolders(eng::findResourceFolders());
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  void write(const std::string& name, const std::string& text) const { std::ofstream(root_ / name) << text; }

 private:
  std::filesystem::path root_;
};

// The harness first (it resets the engine), then the resources, then a running scene.
struct Stage {
  testing_support::Harness h;
  TempResources resources;
  eng::ScenePtr scene = eng::Scene::create();
  Stage() {
    h.run(scene);
    h.step();
  }
};

}  // namespace widget_test

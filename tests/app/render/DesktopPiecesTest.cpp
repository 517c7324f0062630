// The desktop pieces around the renderer: the frame clock's pause clamp, input mapping from
// SDL events, the sound mixer's effect ids, and the ad overlay's banner strip.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/MixerAudio.h"
#include "tests/app/render/RenderFixture.h"

namespace render_test {
namespace {

// The clock is built with the 1/60 s frame that stands in for a pause, and each case feeds one
// measured gap to step() and checks the step handed to the game.
TEST(FrameClock, OrdinaryGapsCountAsTheyAreAndLongPausesAsOneFrame) {
  eng::sdl::FrameClock clock(1.0 / 60);
  struct Case {
    double elapsed, step;
  };
  // The cut lies just past a tenth of a second: 0.1 counts in full, while 0.1001 and 3.0 both
  // become 1/60. Zero, negative and not-a-number gaps give 0, so game time never runs backwards on
  // a bad reading.
  const Case cases[] = {{1.0 / 60, 1.0 / 60}, {0.05, 0.05}, {0.1, 0.1}, {0.1001, 1.0 / 60},
                        {3.0, 1.0 / 60},      {0, 0},       {-1, 0},    {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(clock.step(c.elapsed), c.step) << c.elapsed;
}

// Records what reaches a full-screen layer's touch and key listeners.
class InputMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& d = eng::Director::instance();
    d.reset();
    // With the frame at half the design size, one window pixel is two design units, and y is
    // turned over because design y grows upwards: window (100, 100) becomes (200, 768 - 200) =
    // (200, 568).
    d.setFrameSize({700, 384});  // a window half the design size
    d.setDesignResolution({1400, 768});
    auto scene = eng::Scene::create();
    auto layer = eng::Layer::create();
    auto touch = std::make_shared<eng::TouchListener>();
    touch->onBegan = [this](const eng::Touch& t) {
      log.push_back("began " + point(t.location()));
      return true;
    };
    touch->onMoved = [this](const eng::Touch& t) { log.push_back("moved " + point(t.location())); };
    touch->onEnded = [this](const eng::Touch& t) { log.push_back("ended " + point(t.location())); };
    touch->onCancelled = [this](const eng::Touch&) { log.push_back("cancelled"); };
    layer->addTouchListener(touch);
    auto keys = std::make_shared<eng::KeyListener>();
    keys->onKeyReleased = [this](eng::KeyCode k) { log.push_back(k == eng::KeyCode::Back ? "back" : "other key"); };
    layer->addKeyListener(keys);
    scene->addChild(layer);
    d.runWithScene(scene);
    // The mapper is told the window size separately from the Director; both must be 700 x 384 for
    // the expected design points to hold.
    input.setWindowSize(700, 384);
  }
  // The listeners capture this fixture and the Director outlives it, so the Director is reset
  // while the log they write to still exists.
  void TearDown() override { eng::Director::instance().reset(); }
  static std::string point(eng::Vec2 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
  // One frame runs after each event, so whatever the mapper passed on has reached the listeners
  // before the next event is handled and the log keeps the order of sending.
  void send(const SDL_Event& e) {
    input.handle(e);
    eng::Director::instance().mainLoop(1.0 / 60);
  }
  // SDL_Event is a union, so the position goes into the member that matches the type. `which`
  // names the device: SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a finger.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    return e;
  }
  // Finger positions are fractions of the window, not pixels: x = 0.25 lands on design x = 0.25 *
  // 1400 = 350.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
  }
  // GoogleTest builds a new fixture for each test, so no touch in progress and no log entry
  // carries over from one test to the next.
  eng::sdl::InputMapper input;
  std::vector<std::string> log;
};

TEST_F(InputMapping, TheLeftMouseButtonIsTheTouchInDesignUnits) {
  send(mouse(SDL_MOUSEMOTION, 10, 10));  // hovering touches nothing
  send(mouse(SDL_MOUSEBUTTONDOWN, 327, 286));
  send(mouse(SDL_MOUSEMOTION, 350, 192));
  // A right press in the middle of the drag must neither start a second touch nor end the first;
  // the log shows no trace of it.
  send(mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT));
  send(mouse(SDL_MOUSEBUTTONUP, 350, 192));
  // Window (327, 286) of 700 x 384 is design (654, 196).
  EXPECT_EQ(log, (std::vector<std::string>{"began 654,196", "moved 700,384", "ended 700,384"}));
}

TEST_F(InputMapping, TheFirstFingerOwnsTheTouchAndMouseCopiesOfFingersAreIgnored) {
  // Finger 7 holds the touch until its own release. Finger 8 and the mouse copy arrive in between,
  // so a mapper that took either would add entries to the log.
  send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger
  send(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  send(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  send(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
  send(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  EXPECT_EQ(log, (std::vector<std::string>{"began 700,384", "moved 350,384", "ended 350,384"}));
}

TEST_F(InputMapping, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKey) {
  // The letter is the counter-example: it still reaches the listener, but as a key other than
  // Back. The listener records releases only, hence one entry for each key.
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a}) {
    send(key(SDL_KEYDOWN, k));
    send(key(SDL_KEYUP, k));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"back", "back", "back", "other key"}));
}

TEST_F(InputMapping, ATouchInProgressIsCancelledWhenTheGameGoesAway) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  input.cancelTouch();
  // cancelTouch() does not go through send(), so the frame that delivers the cancellation is run
  // by hand.
  eng::Director::instance().mainLoop(1.0 / 60);
  send(mouse(SDL_MOUSEBUTTONUP, 100, 100));  // the release after that is no touch of ours
  EXPECT_EQ(log, (std::vector<std::string>{"began 200,568", "cancelled"}));
}

// A short silent WAV file.
void writeWav(const std::string& path, int seconds) {
  // Mono 16-bit samples take two bytes each: 2 seconds are 44100 samples and 88200 bytes. The RIFF
  // size adds 36 for what follows that field ahead of the samples: 4 for "WAVE", 24 for the format
  // chunk and 8 for the data chunk's header.
  const uint32_t rate = 22050, samples = rate * static_cast<uint32_t>(seconds), bytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2),
      u16(16), f.write("data", 4), u32(bytes);
  std::vector<char> zeros(bytes, 0);
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

TEST(MixerAudio, EffectsStopByTheirOwnIdOrAllTogether) {
  // SDL picks its audio driver when audio is opened, so the variable has to be set before open().
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = eng::sdl::MixerAudio::open();
  ASSERT_TRUE(mixer) << "the dummy audio driver should always open";
  testing_support::TempFolder dir;
  // Effect 3 is not looped, so the counts below rely on the clip outlasting these checks.
  writeWav(dir.file("pour.wav"), 2);
  mixer->playEffect(1, dir.file("pour.wav"), true);
  mixer->playEffect(2, dir.file("pour.wav"), true);
  mixer->playEffect(3, dir.file("pour.wav"), false);
  // Mix_Playing(-1) counts the channels now playing, over all channels.
  EXPECT_EQ(Mix_Playing(-1), 3);
  mixer->stopEffect(2);
  EXPECT_EQ(Mix_Playing(-1), 2);
  mixer->stopEffect(2);   // already stopped: nothing else stops
  mixer->stopEffect(99);  // never played
  EXPECT_EQ(Mix_Playing(-1), 2);
  mixer->stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // An id whose effect ended does not stop the next effect that reuses its channel.
  mixer->playEffect(4, dir.file("pour.wav"), false);
  mixer->stopAllEffects();
  mixer->playEffect(5, dir.file("pour.wav"), true);
  mixer->stopEffect(4);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Many effects at once get more channels.
  for (unsigned id = 10; id < 60; ++id) mixer->playEffect(id, dir.file("pour.wav"), true);
  // The 50 effects with ids 10 to 59 plus effect 5, still looping, make 51, far beyond the eight
  // channels SDL_mixer starts with.
  EXPECT_EQ(Mix_Playing(-1), 51);
}

class AdOverlayDrawing : public RenderFixture {};

TEST_F(AdOverlayDrawing, TheBannerCoversExactlyItsHeightAtTheTop) {
  // The scene is left empty, so the picture stays black below the banner and any other colour must
  // come from the overlay.
  runScene();
  eng::AdScreenState ads;
  ads.bannerShown = true;
  ads.bannerHeight = 50;
  std::string error;
  shot_.setOverlay([&](eng::sdl::SceneRenderer& r) { eng::sdl::drawAdOverlay(r, ads); });
  draw();
  SDL_Surface* s = shot_.surface();
  // The pitch is in bytes, so a quarter of it steps one row of 32-bit pixels; the mask drops the
  // top byte so that opaque black compares equal to 0.
  auto pixel = [&](int x, int y) { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff; };
  EXPECT_NE(pixel(5, 25), 0u) << "no banner at the top";
  EXPECT_EQ(pixel(5, 55), 0u) << "the banner is taller than it says";
  EXPECT_FALSE(eng::sdl::adCoversGame(ads));
  // A banner alone leaves the game uncovered; a reward video with time left covers it.
  ads.rewardVideoSecondsLeft = 2.5;
  EXPECT_TRUE(eng::sdl::adCoversGame(ads));
  SDL_Rect r = eng::sdl::rectangleBannerRect(4, 1400, 768, 1);
  EXPECT_EQ(r.w, 300);
  EXPECT_EQ(r.y + r.h, 768 - 12);  // bottom centre
}

}  // namespace
}  // namespace render_test

// The particle description files the game ships and the emitter simulation behind every
// emitter node: what each file looks like on screen, how bad files are survived, and the
// stop / restart behaviour the kitchens rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ResourceFolder.h"
#include "engine/Log.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSimulation.h"

namespace {

using eng::ParticleConfig;
using eng::ParticleSimulation;

// Runs the shipped particle files through loading and simulation, stepping time by hand so that
// the results don't depend on a real clock. The helpers at the top load a file or edit its text,
// and the resulting config is then handed to a simulation together with a fixed seed. The first
// group of tests judges what comes out of parsing, including damaged text; the second judges
// emission, stopping, restarting and the setters. Both groups share the global log, which their
// fixture empties around each test.
constexpr double kFrame = 1.0 / 60;

// The parsing, stopping and live-count tests loop over this list, so a new file added here gets
// those checks at once. Its duration and its motion are listed by hand in two separate tables
// further down and need their own rows.
const std::vector<std::string> kGameFiles = {
    "BurgerFrieParticle.plist", "DonutParticleLiq_1.plist", "FlourParticle.plist",
    "FrieParticle.plist", "JugWaterPart.plist", "PizzaSmokePart.plist",
    "PlayParticle.plist", "Prtcl_SCVV5StoveOilBubble.plist", "SaltParticle.plist",
    "TalParticle.plist", "YestParticle.plist", "fallingstar.plist", "toolComplete.plist"};

std::filesystem::path resource(const std::string& name) { return eng::findResourceFolders().at(0) / name; }

// Binary mode keeps the bytes as they are on disk, which matters because the editing helpers below
// search for exact tabs and line ends. A file that can't be opened gives an empty string rather
// than an error, so the caller has to check for that.
std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Uses EXPECT because gtest's ASSERT can't be used in a function that returns a value. A file with
// problems therefore fails the test but still hands back its config, and the caller carries on
// with it.
ParticleConfig loadGameFile(const std::string& name) {
  std::vector<std::string> problems;
  ParticleConfig c = eng::loadParticleConfig(resource(name), &problems);
  EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems.front());
  return c;
}

// A file's text with one key's value element replaced (the key must be there).
std::string withValue(std::string xml, const std::string& key, const std::string& valueElement) {
  size_t k = xml.find("<key>" + key + "</key>");
  EXPECT_NE(k, std::string::npos) << key;
  // The 11 is the length of the <key> and </key> tags around the name, so the search starts right
  // behind the closing tag and finds the opening of the value element.
  size_t start = xml.find('<', k + key.size() + 11);
  // The replacement runs to the end of the line, so the old value must stand on one line with
  // nothing after it that should be kept.
  size_t end = xml.find('\n', start);
  return xml.replace(start, end - start, valueElement);
}

// Cuts two whole lines, the key's and the value's below it, and so relies on the layout of the
// shipped files: a tab before the key and a value that takes exactly one line. A value spread over
// several lines would leave its tail behind and break the XML.
std::string withoutKey(std::string xml, const std::string& key) {
  size_t k = xml.find("\t<key>" + key + "</key>");
  EXPECT_NE(k, std::string::npos) << key;
  size_t valueEnd = xml.find('\n', xml.find('\n', k) + 1);
  return xml.erase(k, valueEnd + 1 - k);
}

bool allFinite(const eng::Particle& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.size) &&
         std::isfinite(p.rotation) && std::isfinite(p.color.r) && std::isfinite(p.color.a);
}

// A plain config for tests that want one effect at a time.
ParticleConfig still(int maxParticles, float life) {
  ParticleConfig c;
  c.name = "still";
  c.maxParticles = maxParticles;
  c.life = life;
  c.duration = ParticleConfig::kEndless;
  return c;
}

// The log is shared by the whole process, so tests that count error lines need it empty at the
// start. Clearing it again afterwards keeps the deliberate errors of the malformed-file cases out
// of whatever runs next.
class ParticleLogTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::clear(); }
  void TearDown() override { eng::Log::clear(); }
};

// ---------------------------------------------------------------------------------------------
using ParticleConfigTest = ParticleLogTest;

TEST_F(ParticleConfigTest, EveryGameFileParsesWithoutProblems) {
  for (const auto& name : kGameFiles) {
    SCOPED_TRACE(name);
    ParticleConfig c = loadGameFile(name);
    EXPECT_GT(c.maxParticles, 0);
    EXPECT_LE(c.maxParticles, ParticleConfig::kMaxParticles);
    EXPECT_GT(c.emissionRate(), 0);
    EXPECT_FALSE(c.textureFileName.empty());
  }
  // The problems list was already checked inside loadGameFile; this makes sure that nothing was
  // reported through the log alone.
  EXPECT_TRUE(eng::Log::errors().empty());
}

// Pours run until the kitchen stops them; bursts end by themselves; the liquid's 2 s is set by
// the game but the file agrees.
TEST_F(ParticleConfigTest, PoursAreEndlessAndBurstsAreShort) {
  // Equal bounds pin the duration exactly: -1 to -1 accepts only the endless marker, and 2 to 2
  // only two seconds. The other rows allow a range, so those files can be retuned a little without
  // touching the test.
  struct Case { const char* file; float minDuration, maxDuration; };
  const Case cases[] = {
      {"FlourParticle.plist", -1, -1}, {"JugWaterPart.plist", -1, -1}, {"SaltParticle.plist", -1, -1},
      {"YestParticle.plist", -1, -1}, {"TalParticle.plist", -1, -1}, {"BurgerFrieParticle.plist", -1, -1},
      {"FrieParticle.plist", -1, -1}, {"Prtcl_SCVV5StoveOilBubble.plist", -1, -1},
      {"PlayParticle.plist", 0.3f, 2}, {"toolComplete.plist", 0.3f, 2}, {"fallingstar.plist", 0.3f, 2},
      {"DonutParticleLiq_1.plist", 2, 2}, {"PizzaSmokePart.plist", 2, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    ParticleConfig c = loadGameFile(k.file);
    EXPECT_GE(c.duration, k.minDuration);
    EXPECT_LE(c.duration, k.maxDuration);
  }
}

// Half a second after starting, where the particles are relative to the emitter says whether
// the effect pours down, rises or bursts around its point.
TEST_F(ParticleConfigTest, EachEffectMovesTheWayItsNameSays) {
  enum Motion { Falls, Rises, StaysAround };
  struct Case { const char* file; Motion motion; };
  const Case cases[] = {
      {"FlourParticle.plist", Falls}, {"JugWaterPart.plist", Falls}, {"SaltParticle.plist", Falls},
      {"YestParticle.plist", Falls}, {"TalParticle.plist", Falls}, {"DonutParticleLiq_1.plist", Falls},
      {"fallingstar.plist", Falls}, {"PizzaSmokePart.plist", Rises},
      {"BurgerFrieParticle.plist", StaysAround}, {"FrieParticle.plist", StaysAround},
      {"Prtcl_SCVV5StoveOilBubble.plist", StaysAround}, {"PlayParticle.plist", StaysAround},
      {"toolComplete.plist", StaysAround},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    ParticleSimulation sim(loadGameFile(k.file), 7);
    // Thirty steps of 1/60 s make the half second. No emitter position is passed, so the mean
    // height below is measured from the origin, with y growing upwards.
    for (int i = 0; i < 30; ++i) sim.update(kFrame);
    // Has to be fatal, because the mean below divides by this count.
    ASSERT_GT(sim.liveCount(), 0u);
    double meanY = 0;
    for (auto& p : sim.particles()) meanY += p.position.y;
    meanY /= static_cast<double>(sim.liveCount());
    // The mean over all live particles is used because single ones may scatter against the trend.
    // For an effect that stays around its point the limit holds in both directions, so a mean of
    // -70 fails just as 70 does.
    switch (k.motion) {
      case Falls: EXPECT_LT(meanY, -15); break;
      case Rises: EXPECT_GT(meanY, 5); break;
      case StaysAround: EXPECT_LT(std::abs(meanY), 60); break;
    }
  }
}

TEST_F(ParticleConfigTest, FallingStarsCoverTheScreenWidthFromTheTopCentre) {
  ParticleSimulation sim(loadGameFile("fallingstar.plist"), 3);
  const eng::Vec2 topCentre(700, 768);
  // The extremes start far outside the screen on the wrong side, so the first particle seen
  // replaces them. If nothing were ever emitted they would keep these values and all three checks
  // at the end would fail.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f;
  // 150 frames are 2.5 s, longer than the 2 s that the duration table allows this burst, so the
  // later frames follow stars that are still falling. The extremes are gathered in every frame
  // because a star may have died by the last one.
  for (int i = 0; i < 150; ++i) {
    sim.update(kFrame, topCentre);
    for (auto& p : sim.particles()) {
      minX = std::min(minX, p.position.x);
      maxX = std::max(maxX, p.position.x);
      minY = std::min(minY, p.position.y);
    }
  }
  EXPECT_LT(minX, 150);
  EXPECT_GT(maxX, 1250);
  EXPECT_LT(minY, 100);  // they reach the bottom of the 768-high screen
}

TEST_F(ParticleConfigTest, MalformedFilesGiveAClampedOrSilentEmitterAndOneLogLine) {
  // The edited cases below all start from this one valid file, so each differs from it in a single
  // place and the reported problem can only come from that edit.
  const std::string good = readText(resource("SaltParticle.plist"));
  ASSERT_FALSE(good.empty());
  struct Case {
    const char* what;
    std::string xml;
    std::function<void(const ParticleConfig&)> check;
  };
  auto silent = [](const ParticleConfig& c) { EXPECT_TRUE(c.emitsNothing()); };
  auto withPictureInside = [&good](const std::string& data) {
    std::string xml = good;
    // Searching from the end finds the outermost closing tag, so the extra key lands in the
    // top-level dictionary even if others are nested inside it.
    xml.insert(xml.rfind("</dict>"), "<key>textureImageData</key><string>" + data + "</string>");
    return xml;
  };
  auto drawsItsFile = [](const ParticleConfig& c) { EXPECT_EQ(c.textureFileName, "particle_dot.png"); };
  // The cases show two ways of surviving. A file that can't be read as a dictionary, or whose
  // count or life is negative, gives an emitter that emits nothing. A single unusable value is
  // replaced and the rest of the file still counts: a life of nan becomes the default life, a size
  // of 1e30 is cut to kMaxSize, and a texture path keeps only its last part, or the default name
  // if that part is "..".
  const Case cases[] = {
      {"bad XML", "<plist><dict><key>maxParticles</key><integer>5</integer>", silent},
      {"empty file", "", silent},
      {"not a property list", "<html><body/></html>", silent},
      {"a <dict> that is an array", "<plist><array/></plist>", silent},
      {"only one key", "<plist><dict><key>maxParticles</key><integer>50</integer></dict></plist>",
       [](const ParticleConfig& c) {
         EXPECT_EQ(c.maxParticles, 50);
         EXPECT_FLOAT_EQ(c.life, ParticleConfig{}.life);
         EXPECT_EQ(c.textureFileName, ParticleConfig{}.textureFileName);
       }},
      {"missing life", withoutKey(good, "particleLifespan"),
       [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.life, ParticleConfig{}.life); }},
      {"a million particles", withValue(good, "maxParticles", "<integer>1000000</integer>"),
       [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, ParticleConfig::kMaxParticles); }},
      {"negative particles", withValue(good, "maxParticles", "<integer>-5</integer>"), silent},
      {"negative life", withValue(good, "particleLifespan", "<real>-3</real>"), silent},
      {"NaN life", withValue(good, "particleLifespan", "<real>nan</real>"),
       [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.life, ParticleConfig{}.life); }},
      {"infinite speed", withValue(good, "speed", "<real>-inf</real>"),
       [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.speed, 0); }},
      {"past double's range", withValue(good, "gravityy", "<real>1e400</real>"),
       [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.gravity.y, 0); }},
      {"huge size", withValue(good, "startParticleSize", "<real>1e30</real>"),
       [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.startSize, ParticleConfig::kMaxSize); }},
      {"words for a number", withValue(good, "angle", "<real>lots</real>"),
       [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.angle, ParticleConfig{}.angle); }},
      {"endless by mistake", withValue(good, "duration", "<real>-7</real>"),
       [](const ParticleConfig& c) { EXPECT_EQ(c.duration, ParticleConfig::kEndless); }},
      {"unknown emitter type", withValue(good, "emitterType", "<integer>7</integer>"),
       [](const ParticleConfig& c) { EXPECT_EQ(c.mode, eng::EmitterMode::Gravity); }},
      {"texture with a folder", withValue(good, "textureFileName", "<string>../../secret/grain.png</string>"),
       [](const ParticleConfig& c) { EXPECT_EQ(c.textureFileName, "grain.png"); }},
      {"texture that is only a folder", withValue(good, "textureFileName", "<string>pictures/..</string>"),
       [](const ParticleConfig& c) { EXPECT_EQ(c.textureFileName, ParticleConfig{}.textureFileName); }},
      {"a picture inside that is not base64", withPictureInside("%%% not a picture!"), drawsItsFile},
      {"a picture inside, never used", withPictureInside("H4sIAAAAAAAAA+3BMQEAAADCoPVPbQ0PoAAAAAAAAAAAAAAA"), drawsItsFile},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The fixture clears the log once per test, not once per row. Without this the second case
    // would already find two errors where exactly one is expected.
    eng::Log::clear();
    std::vector<std::string> problems;
    // The text is passed directly, so the name serves to identify the source, and the log line has
    // to contain it.
    ParticleConfig c = eng::parseParticleConfig(k.xml, "case.plist", &problems);
    EXPECT_FALSE(problems.empty());
    auto errors = eng::Log::errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("case.plist"), std::string::npos) << errors[0];
    k.check(c);

    // A config can pass its own check and still upset the simulation, so every case is also run
    // for 300 frames, or 5 s. A nan or infinity that slipped through parsing would show up in the
    // particles here.
    ParticleSimulation sim(c, 1);
    size_t most = 0;
    for (int i = 0; i < 300; ++i) {
      sim.update(kFrame);
      most = std::max(most, sim.liveCount());
      for (auto& p : sim.particles()) ASSERT_TRUE(allFinite(p));
    }
    EXPECT_LE(most, static_cast<size_t>(c.maxParticles));
    if (c.emitsNothing()) {
      EXPECT_EQ(most, 0u);
    }
  }
}

TEST_F(ParticleConfigTest, AMissingFileIsOneLogLineAndASilentEmitter) {
  ParticleConfig c = eng::loadParticleConfig(resource("NoSuchParticle.plist"));
  EXPECT_TRUE(c.emitsNothing());
  auto errors = eng::Log::errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoSuchParticle.plist"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
using ParticleSimulationTest = ParticleLogTest;

// Every emitter the game creates is stopped at once and must show nothing until restarted.
TEST_F(ParticleSimulationTest, AStoppedEmitterEmitsNothing) {
  for (const auto& name : kGameFiles) {
    SCOPED_TRACE(name);
    ParticleSimulation sim(loadGameFile(name), 11);
    // One step of ten frames gives the emitter a chance to have particles in the air, so that
    // stop() has something to remove. The count must be zero straight after stop(), without
    // another update, and stay zero for the 10 s that follow.
    sim.update(kFrame * 10);
    sim.stop();
    EXPECT_EQ(sim.liveCount(), 0u);
    EXPECT_FALSE(sim.isActive());
    for (int i = 0; i < 600; ++i) {
      sim.update(kFrame);
      ASSERT_EQ(sim.liveCount(), 0u);
    }
  }
}

// "Restart" is one burst: particles only during the duration, all gone once the longest life
// has passed after it, and nothing more afterwards.
TEST_F(ParticleSimulationTest, ARestartGivesOneBurstThatDiesOut) {
  for (const char* name : {"PlayParticle.plist", "toolComplete.plist", "fallingstar.plist",
                           "DonutParticleLiq_1.plist", "PizzaSmokePart.plist"}) {
    SCOPED_TRACE(name);
    ParticleConfig c = loadGameFile(name);
    ParticleSimulation sim(c, 5);
    // Stopping first puts the emitter in the state the game leaves it in, so the burst below can
    // only come from resetSystem().
    sim.stop();
    sim.resetSystem();
    EXPECT_TRUE(sim.isActive());
    double t = 0;
    size_t most = 0;
    while (t < c.duration) {
      sim.update(kFrame);
      t += kFrame;
      most = std::max(most, sim.liveCount());
    }
    EXPECT_GT(most, 0u);
    // The time summed up in t can differ from the simulation's own by a rounding error, so the
    // loop may end just short of the duration. One more frame puts the emitter clearly past it
    // before isActive() is checked.
    sim.update(kFrame);
    t += kFrame;
    EXPECT_FALSE(sim.isActive());
    // The last particle can be born right at the end of the duration and live for the life plus
    // its full variance. The variance in a file may be negative, hence the absolute value, and two
    // frames are added for rounding to whole steps.
    const double allDead = c.duration + c.life + std::abs(c.lifeVariance) + 2 * kFrame;
    while (t < allDead) {
      sim.update(kFrame);
      t += kFrame;
    }
    EXPECT_EQ(sim.liveCount(), 0u);
    for (int i = 0; i < 300; ++i) sim.update(kFrame);
    EXPECT_EQ(sim.liveCount(), 0u);
  }
}

TEST_F(ParticleSimulationTest, ARestartDuringABurstStartsAfresh) {
  ParticleConfig c = loadGameFile("toolComplete.plist");
  ParticleSimulation sim(c, 5);
  for (int i = 0; i < 20; ++i) sim.update(kFrame);
  ASSERT_GT(sim.liveCount(), 0u);
  sim.resetSystem();
  EXPECT_EQ(sim.liveCount(), 0u);
  // Twenty frames before the restart and twenty after it make 0.67 s in total, more than the
  // burst's 0.5 s. The emitter can only still be active if the restart also set its elapsed time
  // back to zero.
  for (int i = 0; i < 20; ++i) sim.update(kFrame);
  EXPECT_TRUE(sim.isActive());  // a fresh 0.5 s has not run out yet
}

TEST_F(ParticleSimulationTest, EndlessPoursKeepEmittingUntilStopped) {
  ParticleSimulation sim(loadGameFile("SaltParticle.plist"), 2);
  for (int i = 0; i < 600; ++i) sim.update(kFrame);
  EXPECT_TRUE(sim.isActive());
  EXPECT_GT(sim.liveCount(), 0u);
  // Unlike stop(), this ends only the emission and leaves the live particles alone, so the count
  // is still above zero right after it. The 120 frames that follow give them 2 s to die.
  sim.stopEmitting();  // the grains in the air finish falling
  EXPECT_GT(sim.liveCount(), 0u);
  for (int i = 0; i < 120; ++i) sim.update(kFrame);
  EXPECT_EQ(sim.liveCount(), 0u);
}

TEST_F(ParticleSimulationTest, LiveCountNeverExceedsTheLimit) {
  for (const auto& name : kGameFiles) {
    SCOPED_TRACE(name);
    ParticleConfig c = loadGameFile(name);
    ParticleSimulation sim(c, 9);
    // Makes the bursts endless too; otherwise they would run out early and the limit would hardly
    // be tested.
    sim.setDuration(-1);
    for (int i = 0; i < 600; ++i) {
      // The long step comes at frame 0 and then at every hundredth, six times in all. Five seconds
      // of emission falls due at once there, which is when an unchecked count would overshoot.
      sim.update(i % 100 == 0 ? 5.0 : kFrame);  // an occasional long hitch
      ASSERT_LE(sim.liveCount(), static_cast<size_t>(c.maxParticles));
    }
    sim.setTotalParticles(10);
    // No update lies between the setter and this check, so lowering the limit must drop the
    // surplus particles at once.
    EXPECT_LE(sim.liveCount(), 10u);
    for (int i = 0; i < 120; ++i) {
      sim.update(kFrame);
      ASSERT_LE(sim.liveCount(), 10u);
    }
    sim.setTotalParticles(1000000);
    // The limit can be raised again, but only up to what the config was loaded with; a million
    // ends at the file's own maximum.
    EXPECT_EQ(sim.totalParticles(), c.maxParticles);
    for (int i = 0; i < 120; ++i) {
      sim.update(kFrame);
      ASSERT_LE(sim.liveCount(), static_cast<size_t>(c.maxParticles));
    }
  }
}

TEST_F(ParticleSimulationTest, TheSameSeedGivesTheSameParticles) {
  ParticleConfig c = loadGameFile("PlayParticle.plist");
  ParticleSimulation a(c, 42), b(c, 42), other(c, 43);
  for (int i = 0; i < 20; ++i) {
    a.update(kFrame);
    b.update(kFrame);
    other.update(kFrame);
  }
  ASSERT_EQ(a.liveCount(), b.liveCount());
  ASSERT_GT(a.liveCount(), 0u);
  bool differs = false;
  for (size_t i = 0; i < a.liveCount(); ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_EQ(a.particles()[i].size, b.particles()[i].size);
    // The third simulation may hold fewer particles, so its index is checked first. One differing
    // position is enough to show that the seed matters.
    if (i < other.liveCount() && !(a.particles()[i].position == other.particles()[i].position)) differs = true;
  }
  EXPECT_TRUE(differs);
}

TEST_F(ParticleSimulationTest, EmitsAtMaxParticlesOverLifePerSecond) {
  ParticleSimulation sim(still(100, 2), 1);  // 50 a second
  for (int i = 0; i < 60; ++i) sim.update(kFrame);
  EXPECT_NEAR(static_cast<double>(sim.liveCount()), 50, 1);
}

TEST_F(ParticleSimulationTest, ABurstLongerThanAStepEmitsOnlyForItsDuration) {
  ParticleConfig c = still(100, 10);  // 10 a second
  c.duration = 0.5;
  ParticleSimulation sim(c, 1);
  // Ten a second for 0.5 s gives 5 particles, while counting the whole step would give 30. Their
  // life of 10 s outlasts the step, so none has died before the count is taken.
  sim.update(3.0);  // one long step must not count as three seconds of emission
  EXPECT_NEAR(static_cast<double>(sim.liveCount()), 5, 1);
  EXPECT_FALSE(sim.isActive());
}

TEST_F(ParticleSimulationTest, FreeParticlesStayWhereBornRelativeOnesFollow) {
  for (auto type : {eng::ParticlePositionType::Free, eng::ParticlePositionType::Relative}) {
    ParticleConfig c = still(10, 10);
    c.positionType = type;
    ParticleSimulation sim(c, 1);
    sim.update(1.0, {100, 50});  // one a second: born at the end of this step
    ASSERT_EQ(sim.liveCount(), 1u);
    // The emitter moves 400 to the right while the particle itself stands still. A free particle
    // keeps its birth place of (100, 50); a relative one is stored as an offset from the emitter,
    // so it stays at (0, 0) and moves along with it.
    sim.update(kFrame, {500, 50});
    eng::Vec2 expected = type == eng::ParticlePositionType::Free ? eng::Vec2(100, 50) : eng::Vec2(0, 0);
    EXPECT_EQ(sim.particles()[0].position, expected);
  }
}

TEST_F(ParticleSimulationTest, ColourAndSizeGoFromStartToFinishOverTheLife) {
  ParticleConfig c = still(1, 1);
  c.startColor = {1, 0, 0, 1};
  c.finishColor = {0, 0, 1, 0};
  c.startSize = 10;
  c.finishSize = 30;
  ParticleSimulation sim(c, 1);
  sim.update(1.0);  // one a second: the particle is born at the end of this step
  // Half of the 1 s life passes, so each value should be midway: red from 1 to 0 gives 0.5, and
  // size from 10 to 30 gives 20. The limit of one particle keeps a second one from being born
  // meanwhile.
  for (int i = 0; i < 30; ++i) sim.update(kFrame);
  ASSERT_EQ(sim.liveCount(), 1u);
  const eng::Particle& p = sim.particles()[0];
  EXPECT_NEAR(p.color.r, 0.5, 0.03);
  EXPECT_NEAR(p.color.b, 0.5, 0.03);
  EXPECT_NEAR(p.color.a, 0.5, 0.03);
  EXPECT_NEAR(p.size, 20, 0.6);
}

TEST_F(ParticleSimulationTest, GravityPullsAndRadiusModeCircles) {
  ParticleConfig falling = still(1, 5);
  falling.gravity = {0, -100};
  ParticleSimulation drop(falling, 1);
  drop.update(5.0);  // one every 5 s: born at the end of this step
  ASSERT_EQ(drop.liveCount(), 1u);
  for (int i = 0; i < 60; ++i) drop.update(kFrame);
  // After one second that is 0.5 * 100 * 1 = 50 downwards. The tolerance leaves room for the error
  // of adding up the movement frame by frame.
  EXPECT_NEAR(drop.particles()[0].position.y, -50, 1.5);  // half g t squared

  ParticleConfig ring = still(1, 1);
  ring.mode = eng::EmitterMode::Radius;
  // In this mode maxRadius is the distance at birth and minRadius the one at the end of life, even
  // when the first is the smaller, as here. Only the distance is checked, so the test doesn't
  // depend on the angle the particle has turned to.
  ring.maxRadius = 20;
  ring.minRadius = 180;
  ring.rotatePerSecond = 90;
  ParticleSimulation spin(ring, 1);
  spin.update(1.0);
  ASSERT_EQ(spin.liveCount(), 1u);
  EXPECT_NEAR(spin.particles()[0].position.length(), 20, 0.1);
  for (int i = 0; i < 30; ++i) spin.update(kFrame);
  ASSERT_EQ(spin.liveCount(), 1u);
  EXPECT_NEAR(spin.particles()[0].position.length(), 100, 1.5);  // halfway from 20 to 180
}

TEST_F(ParticleSimulationTest, TheGameCanTintRestrictAndRetimeAnEmitter) {
  ParticleConfig c = loadGameFile("DonutParticleLiq_1.plist");
  ParticleSimulation sim(c, 4);
  const eng::Color4F strawberry{1, 0.4f, 0.6f, 1};
  // The setters are called before the first update, so every particle is born with the new values.
  // Start and end colour are the same, which keeps green at 0.4 at any age.
  sim.setStartColor(strawberry);
  sim.setEndColor(strawberry);
  sim.setPositionVariance({0, 0});
  sim.setDuration(4);
  for (int i = 0; i < 10; ++i) sim.update(kFrame);
  ASSERT_GT(sim.liveCount(), 0u);
  for (auto& p : sim.particles()) {
    EXPECT_NEAR(p.color.g, 0.4, 0.02);
    EXPECT_NEAR(p.position.x, 0, 3);  // no sideways scatter left, only a narrow angle
  }
  for (int i = 0; i < 60 * 3; ++i) sim.update(kFrame);
  EXPECT_TRUE(sim.isActive());  // 3 s in: still inside the new 4 s
  // Going endless in mid-run must take effect on a running emitter: the next three seconds bring
  // it to about 6.2 s, past the 4 s set before.
  sim.setDuration(-1);
  for (int i = 0; i < 60 * 3; ++i) sim.update(kFrame);
  EXPECT_TRUE(sim.isActive());
}

TEST_F(ParticleSimulationTest, NonsenseStepsAreIgnored) {
  ParticleSimulation sim(loadGameFile("FlourParticle.plist"), 8);
  // Flour emits without end, so any of these three steps would produce particles if it were
  // counted as time. The huge but finite step afterwards is accepted, and there the limit and
  // finite values are what must hold.
  sim.update(std::numeric_limits<double>::quiet_NaN());
  sim.update(-1);
  sim.update(std::numeric_limits<double>::infinity());
  EXPECT_EQ(sim.liveCount(), 0u);
  sim.update(1e12);
  EXPECT_LE(sim.liveCount(), static_cast<size_t>(sim.config().maxParticles));
  for (auto& p : sim.particles()) EXPECT_TRUE(allFinite(p));
}

}  // namespace

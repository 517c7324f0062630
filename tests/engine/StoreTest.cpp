// The stored settings hold a child's progress: these tests check that nothing written is lost
// (across restarts, unwritable folders and kills at any instant) and that a damaged file is
// kept for inspection and never crashes the game.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"

namespace fs = std::filesystem;
using eng::Store;

namespace {

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<fs::path> setAsideFiles(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().rfind("settings.store.corrupt-", 0) == 0) out.push_back(e.path());
  return out;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    root_ = pattern;
    eng::Log::clear();
  }
  void TearDown() override {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root_, ec))
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

// ---------------------------------------------------------------------------------------------
// Round trip and reading

TEST_F(StoreTest, ValuesSurviveANewStoreOnTheSameFolder) {
  const std::vector<Store::Entry> written = {
      {"", Store::Type::Int, 7},
      {"SCV_CakeColor2", Store::Type::Int, 3},
      {"isFirst", Store::Type::Bool, 1},
      {"isLevelOpen4", Store::Type::Bool, 0},
      {"max", Store::Type::Int, INT_MAX},
      {"min", Store::Type::Int, INT_MIN},
      {"percent %41 sign", Store::Type::Bool, 1},
      {"tab\tnew\nline end", Store::Type::Int, -1},
      {std::string("nul\0byte", 8), Store::Type::Int, 0},
      {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x8D\xB0", Store::Type::Bool, 1},
  };
  {
    Store store(root_);
    store.setInt("isLevelOpen4", 9);  // replaced below by a bool: the type changes with it
    for (const auto& e : written) {
      if (e.type == Store::Type::Bool)
        store.setBool(e.key, e.value != 0);
      else
        store.setInt(e.key, e.value);
    }
    store.flush();
  }
  Store again(root_);
  std::vector<Store::Entry> sorted = written;
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.key < b.key; });
  EXPECT_EQ(again.entries(), sorted);
  EXPECT_TRUE(again.getBool("isFirst"));
  EXPECT_FALSE(again.getBool("isLevelOpen4", true));
  EXPECT_EQ(again.getInt("SCV_CakeColor2"), 3);
  EXPECT_EQ(again.getInt("min"), INT_MIN);
  EXPECT_TRUE(again.has(""));
  EXPECT_TRUE(eng::Log::errors().empty());
  // Readable by a person looking into the data folder.
  EXPECT_NE(readBytes(again.file()).find("int SCV_CakeColor2 3\n"), std::string::npos);
}

TEST_F(StoreTest, ABatchReachesTheDiskWholeWhenItReturns) {
  Store store(root_);
  store.setBool("isFirst", false);
  const std::string before = readBytes(store.file());
  store.batch([&] {
    store.setBool("isFirst", true);
    store.flush();  // joins the batch: nothing is written halfway
    store.batch([&] { store.setInt("SCV_CakeColor1", 4); });
    store.setBool("isLevelOpen2", true);
    EXPECT_TRUE(store.getBool("isFirst"));  // reads see the batch at once
    EXPECT_EQ(readBytes(store.file()), before);
  });
  Store again(root_);
  EXPECT_EQ(again.entries(), (std::vector<Store::Entry>{{"SCV_CakeColor1", Store::Type::Int, 4},
                                                        {"isFirst", Store::Type::Bool, 1},
                                                        {"isLevelOpen2", Store::Type::Bool, 1}}));
  // Sets after a batch are written one by one again.
  store.setInt("SCV_CakeColor1", 5);
  EXPECT_EQ(Store(root_).getInt("SCV_CakeColor1"), 5);
  EXPECT_TRUE(eng::Log::errors().empty());
}

TEST_F(StoreTest, MissingFileAndMissingFolderReadEmpty) {
  fs::path folder = root_ / "not" / "made" / "yet";
  Store store(folder);
  EXPECT_TRUE(store.entries().empty());
  EXPECT_FALSE(store.has("isFirst"));
  EXPECT_FALSE(store.getBool("isFirst"));
  EXPECT_TRUE(store.getBool("isFirst", true));
  EXPECT_EQ(store.getInt("SCV_CakeColor1", 5), 5);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(eng::Log::errors().empty());
}

TEST_F(StoreTest, ReadingTheOtherTypeGivesTheFallbackAndReportsOnce) {
  Store store(root_);
  store.setInt("count", 3);
  store.setBool("flag", true);
  EXPECT_TRUE(store.getBool("count", true));
  EXPECT_FALSE(store.getBool("count", false));
  EXPECT_EQ(store.getInt("flag", 42), 42);
  EXPECT_EQ(store.getInt("flag", 0), 0);
  EXPECT_EQ(eng::Log::errors().size(), 2u);  // one per key, not one per read
}

// ---------------------------------------------------------------------------------------------
// Damaged files

struct DamagedFile {
  const char* name;
  std::string (*make)(const std::string& good);  // from a good file's bytes
};

const DamagedFile kDamagedFiles[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"header only", [](const std::string& g) { return g.substr(0, g.find('\n') + 1); }},
    {"cut in the middle", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"cut one byte short", [](const std::string& g) { return g.substr(0, g.size() - 1); }},
    {"end line missing",
     [](const std::string& g) { return g.substr(0, g.rfind('\n', g.size() - 2) + 1); }},
    {"value changed",
     [](const std::string& g) {
       std::string s = g;
       s[s.find(" 3\n") + 1] = '4';
       return s;
     }},
    {"record dropped",
     [](const std::string& g) {
       std::string s = g;
       size_t at = s.find("int ");
       return s.erase(at, s.find('\n', at) - at + 1);
     }},
    {"text after the end line", [](const std::string& g) { return g + "bool extra true\n"; }},
    {"newer format", [](const std::string& g) { return "engine-store 2" + g.substr(g.find('\n')); }},
    {"windows line endings",
     [](const std::string& g) {
       std::string s;
       for (char c : g) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
       return s;
     }},
    {"garbage text", [](const std::string&) { return std::string("isFirst=1\nisLevelOpen4=yes\n"); }},
    {"binary",
     [](const std::string&) {
       std::string s;
       for (int i = 0; i < 4096; ++i) s += static_cast<char>((i * 131 + 7) & 0xFF);
       return s;
     }},
};

class StoreDamagedFileTest : public StoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(StoreDamagedFileTest, IsSetAsideReportedOnceAndReadAsEmpty) {
  std::string good;
  {
    Store store(root_);
    store.setBool("isFirst", true);
    store.setInt("SCV_CakeColor1", 3);
    good = readBytes(store.file());
  }
  const std::string damaged = GetParam().make(good);
  ASSERT_NE(damaged, good);
  writeBytes(root_ / "settings.store", damaged);
  eng::Log::clear();

  Store store(root_);
  EXPECT_TRUE(store.entries().empty());
  EXPECT_FALSE(store.getBool("isFirst"));
  ASSERT_EQ(eng::Log::errors().size(), 1u);
  EXPECT_NE(eng::Log::errors()[0].find("settings.store"), std::string::npos);
  auto aside = setAsideFiles(root_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), damaged);

  // The store is usable again and the set-aside file stays as it was.
  store.setInt("SCV_CakeColor1", 2);
  EXPECT_EQ(Store(root_).getInt("SCV_CakeColor1"), 2);
  EXPECT_EQ(readBytes(aside[0]), damaged);
  EXPECT_EQ(eng::Log::errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Store, StoreDamagedFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& testCase) {
                           std::string n = testCase.param.name;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// A browser keeps the files only once they are copied to its storage, which it does when the
// store says its folder changed: after each write that reached the file and after a damaged
// file was set aside, never for a set that wrote nothing, and after a batch only once.
TEST_F(StoreTest, SaysWhenItsFolderChangedSoABrowserCanKeepIt) {
  std::vector<std::string> seen;  // what the file held at each call
  Store::setAfterFolderChange([&](const fs::path& folder) {
    EXPECT_EQ(folder, root_);
    seen.push_back(fs::exists(root_ / "settings.store") ? readBytes(root_ / "settings.store") : "");
  });
  struct Restore {
    ~Restore() { Store::setAfterFolderChange(nullptr); }
  } restore;

  writeBytes(root_ / "settings.store", "damaged");
  Store store(root_);
  ASSERT_EQ(seen.size(), 1u) << "the damaged file set aside";
  EXPECT_EQ(seen[0], "");

  store.setBool("isLevelOpen4", true);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1].find("isLevelOpen4 true"), std::string::npos) << "called after the write, not before";

  store.setBool("isLevelOpen4", true);  // already stored: nothing written
  store.batch([&] {
    store.setInt("SCV_CakeColor1", 2);
    store.setInt("SCV_CakeColor2", 3);
  });
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[2].find("SCV_CakeColor2 3"), std::string::npos);
}

TEST_F(StoreTest, ASecondDamagedFileDoesNotReplaceTheFirstSetAside) {
  writeBytes(root_ / "settings.store", "first damaged file");
  { Store store(root_); }
  writeBytes(root_ / "settings.store", "second damaged file");
  { Store store(root_); }
  auto aside = setAsideFiles(root_);
  std::sort(aside.begin(), aside.end());
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(readBytes(aside[0]), "first damaged file");
  EXPECT_EQ(readBytes(aside[1]), "second damaged file");
  EXPECT_EQ(eng::Log::errors().size(), 2u);
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndReadAsEmpty) {
  // A folder where the file should be cannot be read as a file, for root too.
  fs::create_directories(root_ / "settings.store" / "inside");
  Store store(root_);
  EXPECT_TRUE(store.entries().empty());
  EXPECT_EQ(eng::Log::errors().size(), 1u);
  auto aside = setAsideFiles(root_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
  store.setBool("isFirst", true);
  EXPECT_TRUE(Store(root_).getBool("isFirst"));
}

// ---------------------------------------------------------------------------------------------
// Unwritable folders

// A folder that cannot be written, with the text of the errno the store should report.
// chmod does not stop root, so a path below a regular file stands in for it then.
std::pair<fs::path, std::string> unwritableFolder(const fs::path& root, bool readOnlyDir) {
  if (readOnlyDir) {
    fs::path dir = root / "read-only";
    fs::create_directories(dir);
    ::chmod(dir.c_str(), 0500);
    int probe = ::open((dir / "probe").c_str(), O_WRONLY | O_CREAT, 0644);
    if (probe < 0) return {dir, std::strerror(EACCES)};
    ::close(probe);  // running as root: chmod does not stop writes
    ::unlink((dir / "probe").c_str());
  }
  writeBytes(root / "plain-file", "x");
  return {root / "plain-file" / "sub", std::strerror(ENOTDIR)};
}

class StoreUnwritableTest : public StoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StoreUnwritableTest, KeepsValuesInMemoryAndReportsOnce) {
  auto [folder, errnoText] = unwritableFolder(root_, GetParam());
  Store store(folder);
  EXPECT_NO_THROW({
    store.setBool("isFirst", true);
    store.setInt("SCV_CakeColor3", 4);
    store.setBool("isLevelOpen5", true);
    store.flush();
  });
  EXPECT_TRUE(store.getBool("isFirst"));
  EXPECT_EQ(store.getInt("SCV_CakeColor3"), 4);
  EXPECT_EQ(store.entries().size(), 3u);
  auto errors = eng::Log::errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(folder.string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(errnoText), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Store, StoreUnwritableTest, ::testing::Values(false, true),
                         [](const auto& testCase) {
                           return std::string(testCase.param ? "ReadOnlyFolder" : "BelowARegularFile");
                         });

TEST_F(StoreTest, ValuesKeptInMemoryAreSavedOnceTheFolderBecomesWritable) {
  fs::path blocker = root_ / "data";
  writeBytes(blocker, "x");
  Store store(blocker / "sub");
  store.setBool("isLevelOpen4", true);
  store.setInt("SCV_CakeColor1", 2);
  ASSERT_EQ(eng::Log::errors().size(), 1u);

  fs::remove(blocker);
  store.flush();
  Store again(blocker / "sub");
  EXPECT_TRUE(again.getBool("isLevelOpen4"));
  EXPECT_EQ(again.getInt("SCV_CakeColor1"), 2);
  EXPECT_EQ(eng::Log::errors().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Killed at any instant

// The writer's step n stores one value; the reader replays steps to know what must be there.
Store::Entry stepValue(uint32_t step) {
  int n = static_cast<int>(step);
  switch (step % 3) {
    case 0:
      return {"isLevelOpen" + std::to_string(n / 3 % 7 + 1), Store::Type::Bool, n / 21 % 2 == 0};
    case 1:
      return {"counter", Store::Type::Int, n};
    default:
      return {"SCV_CakeColor" + std::to_string(n / 3 % 3 + 1), Store::Type::Int, n};
  }
}

std::vector<Store::Entry> stateAfter(uint32_t steps) {
  std::map<std::string, Store::Entry> state;
  for (uint32_t s = 1; s <= steps; ++s) {
    Store::Entry e = stepValue(s);
    state[e.key] = e;
  }
  std::vector<Store::Entry> out;
  for (auto& [key, e] : state) out.push_back(e);
  return out;
}

// Runs in the forked child: stores step after step, `perBatch` steps in each write (1: plain
// sets, more: batches), and reports the last step of each write once it returned.
[[noreturn]] void runWriter(const fs::path& folder, int reportFd, uint32_t perBatch) {
  Store store(folder);
  auto apply = [&](uint32_t step) {
    Store::Entry e = stepValue(step);
    if (e.type == Store::Type::Bool)
      store.setBool(e.key, e.value != 0);
    else
      store.setInt(e.key, e.value);
  };
  for (uint32_t step = 1; step < 1'000'000; step += perBatch) {
    if (perBatch == 1)
      apply(step);
    else
      store.batch([&] {
        for (uint32_t s = step; s < step + perBatch; ++s) apply(s);
      });
    uint32_t last = step + perBatch - 1;
    if (::write(reportFd, &last, sizeof last) != sizeof last) ::_exit(3);
  }
  ::_exit(0);
}

int threadCount() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

TEST_F(StoreTest, KillingTheWriterAtAnyInstantLosesNoReturnedWrite) {
  if (threadCount() != 1)
    GTEST_SKIP() << "fork() needs a single-threaded test process; another test left a thread "
                    "running (run this test on its own, as ctest does)";
  // A new seed each run unless COOKING_STORE_KILL_SEED names one: a failure prints it, and the
  // same seed replays the same kill instants.
  const char* given = std::getenv("COOKING_STORE_KILL_SEED");
  const unsigned seed = given && *given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  std::cout << "kill test seed " << seed << " (replay: COOKING_STORE_KILL_SEED=" << seed << ")\n";
  SCOPED_TRACE("seed " + std::to_string(seed) + "; replay with COOKING_STORE_KILL_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);

  uint32_t totalSteps = 0;
  for (int round = 0; round < 200; ++round) {
    // Rounds alternate plain sets and batches of five sets in one write.
    const uint32_t perBatch = round % 4 < 2 ? 1 : 5;
    SCOPED_TRACE("round " + std::to_string(round) + ", sets per write " + std::to_string(perBatch));
    fs::path folder = root_ / ("round" + std::to_string(round));
    if (round % 2 == 1) {  // every other round starts from an existing file
      Store seeded(folder);
      seeded.setInt("counter", -5);
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
      ::close(fds[0]);
      runWriter(folder, fds[1], perBatch);
    }
    ::close(fds[1]);

    // Start the clock once the child is writing, so the kill lands among the writes.
    uint32_t last = 0, step = 0;
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 10000) == 1 && ::read(fds[0], &step, sizeof step) == sizeof step) last = step;
    std::this_thread::sleep_for(std::chrono::microseconds(eng::drawBelow(random, 3001)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer failed: " << status;
    while (::read(fds[0], &step, sizeof step) == sizeof step) last = step;
    ::close(fds[0]);
    ASSERT_GE(last, 1u) << "the writer never reported a write";
    totalSteps += last;

    // The file holds every reported write, and at most the one whole write after it: never
    // part of a batch.
    eng::Log::clear();
    Store reader(folder);
    auto found = reader.entries();
    bool matches = found == stateAfter(last) || found == stateAfter(last + perBatch);
    EXPECT_TRUE(matches) << "last reported step " << last << ", counter "
                         << reader.getInt("counter", INT_MIN);
    EXPECT_TRUE(eng::Log::errors().empty()) << eng::Log::errors()[0];
    EXPECT_TRUE(setAsideFiles(folder).empty());
    if (!matches) break;
  }
  RecordProperty("total_steps", static_cast<int>(totalSteps));
}

}  // namespace

#pragma once
// Runs programs for the process-level tests: no shell, a time limit, output captured, and
// background processes that are always ended by their id.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int exitCode = -1;  // -1 when it was killed (a signal or the time limit)
  bool timedOut = false;
  std::string out, err;
};

// Starts `argv` (searched on PATH) with the given descriptors as its standard input, output and
// error, and `extraEnv` added to the environment. It runs in its own process group, gets no
// other descriptor of ours but `keepFd`, and is killed if the test process dies first (a test
// killed by its time limit leaves nothing running). -1 when it cannot start.
pid_t spawnProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, int in, int out,
                   int err, int keepFd = -1);

// Runs `argv` with `input` on its standard input; kills it after `limit`.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& input = "",
                         std::chrono::milliseconds limit = std::chrono::seconds(120),
                         const std::vector<std::string>& extraEnv = {});

// A program left running in the background; the destructor ends it (SIGTERM, then SIGKILL).
class BackgroundProcess {
 public:
  BackgroundProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                    const std::string& logFile = "/dev/null");
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bool running();
  // Sends SIGTERM and waits up to `limit`; then SIGKILL. Returns the exit code (-1 if killed).
  int stop(std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

// A program talked to through pipes: lines in, answers read back as they come.
class InteractiveProcess {
 public:
  explicit InteractiveProcess(const std::vector<std::string>& argv);
  ~InteractiveProcess();
  InteractiveProcess(const InteractiveProcess&) = delete;
  InteractiveProcess& operator=(const InteractiveProcess&) = delete;

  bool started() const { return pid_ > 0; }
  void send(const std::string& text);
  // Everything up to and including `marker`, or what came before the time ran out (or the
  // program closed its output).
  std::string readUntil(const std::string& marker, std::chrono::milliseconds limit);
  // Closes its input and waits for it to end; the exit code (-1 if it had to be killed).
  int finish(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
  std::string pending_;
  bool done_ = false;
};

// A fresh empty folder under /tmp, removed with everything in it by the destructor.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

}  // namespace testing_support

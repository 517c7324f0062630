/*
 * Starts programs for the tests, connects their standard streams and ends those that outstay a
 * time limit. Every start goes through spawnProcess, which puts the child in a process group of
 * its own. A run to the end uses files in a temporary folder, a background run writes to a log,
 * and an interactive one talks over two pipes. The process objects remember when their child has
 * been waited for, because after that its pid may belong to another process.
 */
#include "tests/app/Subprocess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;  // the test's own, handed on with additions

namespace testing_support {
namespace {

// The pointers lead into the strings of v, so v must outlive the result and stay unchanged. The
// null at the end marks the end of the list for exec.
std::vector<char*> cStrings(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// An inherited entry gives way to an extra one of the same name: with "COOKING_RESOURCES=" in
// extra, an inherited "COOKING_RESOURCES=/x" is dropped, so the child does not see two.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (auto& x : extra)
      if (x.substr(0, x.find('=')) == name) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, const std::string& in,
            const std::string& out, const std::string& err) {
  // Close-on-exec keeps these descriptors out of other programs started meanwhile. The copies dup2
  // makes in the child do not carry the flag, so its streams stay open.
  int fin = open(in.c_str(), O_RDONLY | O_CLOEXEC);
  int fout = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // One path for both is opened once: two separate openings would each have their own write
  // position and overwrite each other's text.
  int ferr = out == err ? fout : open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  pid_t pid = (fin >= 0 && fout >= 0 && ferr >= 0) ? spawnProcess(argv, extraEnv, fin, fout, ferr) : -1;
  for (int fd : {fin, fout, ferr})
    if (fd >= 0 && (fd != ferr || ferr != fout)) close(fd);
  return pid;
}

// Asks without blocking, every 10 ms, and looks at the child before the clock, so one that has
// already ended is noticed even with a limit of zero.
bool waitFor(pid_t pid, std::chrono::milliseconds limit, int& status) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (true) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r < 0) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A child ended by a signal has no exit code and gives -1.
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

pid_t spawnProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, int in, int out,
                   int err, int keepFd) {
  // Everything the child needs is made before fork: after it, only async-signal-safe calls.
  std::vector<std::string> args = argv, env = environmentWith(extraEnv);
  auto cargs = cStrings(args), cenv = cStrings(env);
  // The cap spares the child from closing a huge number of descriptors one by one where the
  // system's limit is very high.
  const long maxFd = std::min(sysconf(_SC_OPEN_MAX), 4096L);
  const pid_t parent = getpid();
  pid_t pid = fork();
  // The parent leaves here, with -1 if fork failed; everything below runs in the child.
  if (pid != 0) return pid;
  // Its own group lets kill with a negative pid reach the child together with the processes it
  // started.
  setpgid(0, 0);
  // Has the kernel kill the child when its parent dies. A parent that died before this call would
  // go unnoticed, hence the check that follows.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);  // the test is already gone
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  // An inherited write end of the child's own input pipe would keep it from ever seeing the end of
  // its input.
  for (int fd = 3; fd < maxFd; ++fd)
    if (fd != keepFd) close(fd);
  // Returns only on failure, so a program that cannot be started shows up as exit code 127.
  execvpe(cargs[0], cargs.data(), cenv.data());
  _exit(127);
}

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
}

TempFolder::TempFolder() {
  char tmpl[] = "/tmp/cooking-apptest-XXXXXX";
  if (char* made = mkdtemp(tmpl)) path_ = made;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error code version does not throw on a failed removal, which a destructor must not do. The
  // path is empty when mkdtemp failed.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& input,
                         std::chrono::milliseconds limit, const std::vector<std::string>& extraEnv) {
  // With files instead of pipes, a child that writes a lot cannot block on a full pipe while the
  // test waits for it.
  TempFolder io;
  writeFile(io.file("in"), input);
  ProcessResult r;
  pid_t pid = spawn(argv, extraEnv, io.file("in"), io.file("out"), io.file("err"));
  if (pid <= 0) {
    r.err = "cannot start " + argv[0];
    return r;
  }
  int status = 0;
  if (!waitFor(pid, limit, status)) {
    r.timedOut = true;
    // The whole group is killed, then the child is reaped. What it had written until then is still
    // read back below.
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    r.exitCode = -1;
  } else {
    r.exitCode = exitCode(status);
  }
  r.out = readFile(io.file("out"));
  r.err = readFile(io.file("err"));
  return r;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                                     const std::string& logFile) {
  pid_ = spawn(argv, extraEnv, "/dev/null", logFile, logFile);
}

BackgroundProcess::~BackgroundProcess() { stop(std::chrono::seconds(5)); }

// Noticing the end also reaps the child, so its status is kept for stop() to report.
bool BackgroundProcess::running() {
  if (pid_ <= 0 || reaped_) return false;
  pid_t r = waitpid(pid_, &status_, WNOHANG);
  if (r == pid_ || r < 0) {
    reaped_ = true;
    return false;
  }
  return true;
}

// Asks with SIGTERM first and kills the group only after the limit, which gives -1. A later call,
// such as the destructor's, returns the stored result again.
int BackgroundProcess::stop(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return -1;
  if (!reaped_) {
    kill(pid_, SIGTERM);
    if (!waitFor(pid_, limit, status_)) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      status_ = -1;
    }
    reaped_ = true;
  }
  return status_ == -1 ? -1 : exitCode(status_);
}

InteractiveProcess::InteractiveProcess(const std::vector<std::string>& argv) {
  signal(SIGPIPE, SIG_IGN);  // a program that ended early must fail the test, not kill it
  int in[2], out[2];
  if (pipe(in) != 0) return;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return;
  }
  pid_ = spawnProcess(argv, {}, in[0], out[1], 2);  // its messages go where the test's go
  // The parent must give up its copies of the child's ends: while it held out[1], reading would
  // never report the end of the output.
  close(in[0]);
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
}

InteractiveProcess::~InteractiveProcess() { finish(std::chrono::seconds(5)); }

void InteractiveProcess::send(const std::string& text) {
  size_t done = 0;
  while (toChild_ >= 0 && done < text.size()) {
    // A pipe may take only part of the text, so the loop goes on from what was written.
    ssize_t n = write(toChild_, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
}

// Returns the text up to and including the marker and keeps the rest for the next call: from
// "a--end--b" the marker "--end--" gives "a--end--" and leaves "b". On a timeout or the end of the
// output it returns all that has arrived.
std::string InteractiveProcess::readUntil(const std::string& marker, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (pending_.find(marker) == std::string::npos && fromChild_ >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fromChild_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[4096];
    ssize_t n = read(fromChild_, buf, sizeof buf);
    if (n <= 0) break;
    pending_.append(buf, static_cast<size_t>(n));
  }
  size_t at = pending_.find(marker);
  std::string out = at == std::string::npos ? pending_ : pending_.substr(0, at + marker.size());
  pending_.erase(0, out.size());
  return out;
}

int InteractiveProcess::finish(std::chrono::milliseconds limit) {
  if (pid_ <= 0 || done_) return -1;
  done_ = true;
  // Closing the input tells a program that reads to its end that nothing more will come, so it can
  // finish by itself before the limit.
  if (toChild_ >= 0) close(toChild_);
  toChild_ = -1;
  int status = 0;
  int code = -1;
  if (waitFor(pid_, limit, status)) {
    code = exitCode(status);
  } else {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  if (fromChild_ >= 0) close(fromChild_);
  fromChild_ = -1;
  return code;
}

}  // namespace testing_support

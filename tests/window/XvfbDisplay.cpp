/*
 * Starts an Xvfb process and learns from a pipe which display number it took. The constructor
 * blocks until that number arrives, the pipe closes or 20 seconds pass, and records either a
 * display name or an error instead of throwing. The destructor ends and reaps the process, even
 * when startup failed after the spawn.
 */
#include "tests/window/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace testing_support {

std::string XvfbDisplay::findXvfb() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // Searched last, so /usr/bin is tried even when PATH leaves it out.
  dirs += ":/usr/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/Xvfb";
    if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

XvfbDisplay::XvfbDisplay(const std::string& xvfb, int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe";
    return;
  }
  // The write end stays open in Xvfb, which writes its display number there when it is ready.
  std::vector<std::string> args = {xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                   std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                                   "-noreset"};
  int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
  pid_ = spawnProcess(args, {}, devnull, devnull, devnull, fds[1]);
  if (devnull >= 0) close(devnull);
  // With the parent's copy closed, read() returns 0 if Xvfb exits early, rather than poll()
  // waiting out the deadline.
  close(fds[1]);
  if (pid_ <= 0) {
    close(fds[0]);
    error_ = "cannot start " + xvfb;
    return;
  }
  std::string number;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (number.find('\n') == std::string::npos) {
    // Recomputed each pass, so a number arriving in pieces, such as "9" then "9\n", still shares
    // one 20-second limit.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    pollfd p{fds[0], POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buf[32];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  // An early exit or a failed read also ends here; pid_ stays set for the destructor.
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
    error_ = "Xvfb did not report a display within 20 s";
    return;
  }
  display_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Allows about 5 s (500 polls of 10 ms) for a normal exit before SIGKILL.
  for (int i = 0; i < 500; ++i) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid_, SIGKILL);
  // Blocks until the killed child is reaped, so no zombie remains.
  waitpid(pid_, &status, 0);
}

}  // namespace testing_support

/*
 * Collects log lines in one process-wide state whose mutex guards the lines, the once-only keys
 * and the warning sink. Errors are ordinary lines tagged "error", so they all pass through
 * debug(). Since debug() takes the mutex itself, the other functions must not hold it when they
 * log.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace eng {
namespace {
struct LogState {
  std::mutex mutex;
  std::vector<LogLine> lines;
  std::set<std::string> reported;
  std::set<std::string> warned;
  std::function<void(const std::string&)> warningSink;
  bool echo = false;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::debug(const std::string& tag, const std::string& text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // A long play session must not grow without end: keep the most recent lines.
  constexpr size_t kMaxLines = 20000;
  // Dropping a block keeps the costly shift rare: at 20000 lines the oldest 5000 go, and the next
  // 5000 calls only append.
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 4);
  s.lines.push_back({tag, text});
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", tag.c_str(), text.c_str());
}

void Log::error(const std::string& text) { debug("error", text); }

void Log::errorOnce(const std::string& key, const std::string& text) {
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // insert() gives false for a key already in the set.
    if (!s.reported.insert(key).second) return;
  }
  error(text);
}

void Log::warnOnce(const std::string& key, const std::string& text) {
  error(text);
  std::function<void(const std::string&)> sink;
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.warned.insert(key).second) return;
    // Copied so that it runs after the lock is released; a sink that logs would otherwise
    // deadlock.
    sink = s.warningSink;
  }
  if (sink) sink(text);
  else std::fprintf(stderr, "cooking: %s\n", text.c_str());
}

void Log::setWarningSink(std::function<void(const std::string&)> sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.warningSink = std::move(sink);
}

std::vector<LogLine> Log::lines() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.lines;
}

std::vector<std::string> Log::errors() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> out;
  for (auto& l : s.lines)
    if (l.tag == "error") out.push_back(l.text);
  return out;
}

void Log::clear() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // The warned keys stay: after a clear, errorOnce() logs a key again, but the sink does not hear
  // a warning twice.
  s.lines.clear();
  s.reported.clear();
}

void Log::setEcho(bool on) { state().echo = on; }

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  // This pass only measures. It uses up its argument list, hence the copy; a negative result gives
  // an empty string.
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  va_end(args);
  return out;
}

}  // namespace eng

#include "engine/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/Log.h"

// File format (text, one record per line, '\n' endings):
//   engine-store 1
//   int SCV_CakeColor2 3
//   bool isFirst true
//   end 2 80c0fadf
// Keys are escaped so that any byte string fits in one space-free token: bytes outside
// '!'..'~' and '%' itself become %XX. The end line holds the record count and the CRC-32 of
// every byte before it; a file without a matching end line is truncated or damaged.

namespace eng {
namespace {

constexpr std::string_view kHeader = "engine-store 1\n";
constexpr const char* kFileName = "settings.store";
constexpr const char* kTempName = "settings.store.tmp";
// Far above any real settings file; keeps a stray huge file from being read into memory.
constexpr off_t kMaxFileSize = 16 * 1024 * 1024;

constexpr auto kCrcTable = [] {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}();

// The common CRC-32 (as zlib computes it).
uint32_t crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string escapeKey(const std::string& key) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : key) {
    if (c > ' ' && c < 0x7F && c != '%') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> unescapeKey(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size()) return std::nullopt;
      int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (c > ' ' && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

template <typename Int>
std::optional<Int> parseNumber(std::string_view text, int base = 10) {
  Int v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::string errnoText(int err) { return std::strerror(err); }

const char* valueText(const Store::Entry& e) { return e.value ? "true" : "false"; }

std::string encode(const std::vector<Store::Entry>& entries) {
  std::string out(kHeader);
  for (const auto& e : entries) {
    out += typeName(e.type);
    out += ' ';
    out += escapeKey(e.key);
    out += ' ';
    out += e.type == Store::Type::Bool ? valueText(e) : std::to_string(e.value);
    out += '\n';
  }
  out += format("end %zu %08x\n", entries.size(), crc32(out));
  return out;
}

// Splits "a b c" into exactly three fields at single spaces (an empty key is a valid field).
std::optional<std::array<std::string_view, 3>> splitRecord(std::string_view line) {
  size_t first = line.find(' ');
  if (first == std::string_view::npos) return std::nullopt;
  size_t second = line.find(' ', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  if (line.find(' ', second + 1) != std::string_view::npos) return std::nullopt;
  return std::array{line.substr(0, first), line.substr(first + 1, second - first - 1),
                    line.substr(second + 1)};
}

// Parses a whole file; on failure says why in `why`.
std::optional<std::vector<Store::Entry>> decode(std::string_view bytes, std::string& why) {
  if (bytes.substr(0, kHeader.size()) != kHeader) {
    why = bytes.empty() ? "is empty" : "has no valid header line";
    return std::nullopt;
  }
  if (bytes.back() != '\n') {
    why = "is truncated (no final line)";
    return std::nullopt;
  }
  // The end line is the last line of the file.
  size_t endStart = bytes.rfind('\n', bytes.size() - 2) + 1;
  std::string_view endLine = bytes.substr(endStart, bytes.size() - endStart - 1);
  auto endFields = splitRecord(endLine);
  if (endStart < kHeader.size() || !endFields || (*endFields)[0] != "end") {
    why = "is truncated (no end line)";
    return std::nullopt;
  }
  auto count = parseNumber<size_t>((*endFields)[1]);
  auto sum = parseNumber<uint32_t>((*endFields)[2], 16);
  if (!count || !sum || (*endFields)[2].size() != 8) {
    why = "has a malformed end line";
    return std::nullopt;
  }
  std::string_view body = bytes.substr(0, endStart);
  if (crc32(body) != *sum) {
    why = "is damaged (checksum mismatch)";
    return std::nullopt;
  }

  std::vector<Store::Entry> entries;
  size_t pos = kHeader.size();
  while (pos < body.size()) {
    size_t nl = body.find('\n', pos);
    std::string_view line = body.substr(pos, nl - pos);
    pos = nl + 1;
    auto fields = splitRecord(line);
    auto key = fields ? unescapeKey((*fields)[1]) : std::nullopt;
    if (!key) {
      why = format("has a malformed record on line %zu", entries.size() + 2);
      return std::nullopt;
    }
    std::string_view type = (*fields)[0], value = (*fields)[2];
    if (type == "bool" && (value == "true" || value == "false")) {
      entries.push_back({*key, Store::Type::Bool, value == "true" ? 1 : 0});
    } else if (auto v = type == "int" ? parseNumber<int>(value) : std::nullopt) {
      entries.push_back({*key, Store::Type::Int, *v});
    } else {
      why = format("has a bad value on line %zu", entries.size() + 2);
      return std::nullopt;
    }
  }
  if (entries.size() != *count) {
    why = "has the wrong record count";
    return std::nullopt;
  }
  return entries;
}

// Writes all of `bytes` to `fd`, riding over short writes and signals.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

const char* typeName(Store::Type type) { return type == Store::Type::Bool ? "bool" : "int"; }

Store::Store(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);  // a failure shows up, and is reported, on write
  load();
}

bool Store::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->second.type != Type::Bool) {
    Log::errorOnce("store-type:" + key,
                   format("store: key '%s' holds an int, read as bool; using the fallback", key.c_str()));
    return fallback;
  }
  return it->second.value != 0;
}

int Store::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (it->second.type != Type::Int) {
    Log::errorOnce("store-type:" + key,
                   format("store: key '%s' holds a bool, read as int; using the fallback", key.c_str()));
    return fallback;
  }
  return it->second.value;
}

bool Store::has(const std::string& key) const { return values_.count(key) != 0; }

std::vector<Store::Entry> Store::entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, v] : values_) out.push_back({key, v.type, v.value});
  return out;
}

void Store::setBool(const std::string& key, bool value) { set(key, Type::Bool, value ? 1 : 0); }

void Store::setInt(const std::string& key, int value) { set(key, Type::Int, value); }

void Store::flush() {
  if (unsaved_ && batchDepth_ == 0) persist();
}

void Store::batch(const std::function<void()>& changes) {
  {
    // Even a call-back that throws ends the batch, so later sets are written again.
    struct Depth {
      int& depth;
      explicit Depth(int& d) : depth(d) { ++depth; }
      ~Depth() { --depth; }
    } inside(batchDepth_);
    if (changes) changes();
  }
  flush();
}

void Store::set(const std::string& key, Type type, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second.type == type && it->second.value == value && !unsaved_)
    return;  // already on disk: launch code re-stores the same values every time
  values_[key] = {type, value};
  unsaved_ = true;
  flush();
}

void Store::load() {
  int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return;  // no file yet: empty

  std::string why, bytes;
  struct stat st {};
  if (fd < 0) {
    why = "cannot be read: " + errnoText(errno);
  } else if (::fstat(fd, &st) != 0) {
    why = "cannot be read: " + errnoText(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "is not a regular file";
  } else if (st.st_size > kMaxFileSize) {
    why = "is too large to be a settings file";
  } else {
    char buffer[8192];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = "cannot be read: " + errnoText(errno);
        break;
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
      if (bytes.size() > static_cast<size_t>(kMaxFileSize)) {
        why = "is too large to be a settings file";
        break;
      }
    }
  }
  if (fd >= 0) ::close(fd);

  if (why.empty()) {
    if (auto entries = decode(bytes, why)) {
      for (auto& e : *entries) values_[std::move(e.key)] = {e.type, e.value};
      return;
    }
  }

  std::string asideResult;
  std::string aside = setAside(asideResult) ? "moved it to '" + asideResult + "'"
                                            : "could not move it aside (" + asideResult +
                                                  "), so changes stay in memory only";
  Log::error(format("store: settings file '%s' %s; %s; starting with no stored settings",
                    file_.c_str(), why.c_str(), aside.c_str()));
  if (!oldFileInTheWay_) folderChanged();
}

// Renames the bad file to the first free "settings.store.corrupt-<n>". On success `result`
// is the new path, on failure the reason.
bool Store::setAside(std::string& result) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path target = folder_ / format("%s.corrupt-%d", kFileName, n);
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (::rename(file_.c_str(), target.c_str()) == 0) {
      oldFileInTheWay_ = false;
      result = target.string();
      return true;
    }
    result = errnoText(errno);
    oldFileInTheWay_ = true;
    return false;
  }
  result = "too many set-aside files";
  oldFileInTheWay_ = true;
  return false;
}

void Store::persist() {
  unsaved_ = true;
  if (oldFileInTheWay_) {
    // Writing now would replace the bad file, which was reported when it was found; it must
    // be moved aside first.
    std::string aside;
    if (!setAside(aside)) return;
    Log::debug("store", format("moved the unreadable settings file to '%s'", aside.c_str()));
    folderChanged();
  }
  std::string error;
  if (!writeFile(error)) {
    // The person playing must know, once, that this game's progress will not outlast it.
    if (!writeErrorReported_)
      Log::warnOnce("store.unsaved", format("cannot save progress in folder '%s': %s; progress will not be kept "
                                            "after the game ends",
                                            folder_.c_str(), error.c_str()));
    writeErrorReported_ = true;
    return;
  }
  unsaved_ = false;
  writeErrorReported_ = false;
  folderChanged();
}

namespace {
std::function<void(const std::filesystem::path&)>& afterFolderChange() {
  static std::function<void(const std::filesystem::path&)> hook;
  return hook;
}
}  // namespace

void Store::setAfterFolderChange(std::function<void(const std::filesystem::path& folder)> hook) {
  afterFolderChange() = std::move(hook);
}

void Store::folderChanged() const {
  if (auto& hook = afterFolderChange()) hook(folder_);
}

// Temporary file, fsync, rename over the old file, fsync the folder: at every instant the
// file on disk is either the old complete one or the new complete one.
bool Store::writeFile(std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    error = "cannot create it: " + ec.message();
    return false;
  }
  std::string bytes = encode(entries());
  std::filesystem::path temp = folder_ / kTempName;

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create a temporary file: " + errnoText(errno);
    return false;
  }
  bool ok = writeAll(fd, bytes);
  if (!ok) error = "cannot write the temporary file: " + errnoText(errno);
  if (ok && ::fsync(fd) != 0) {
    error = "cannot sync the temporary file: " + errnoText(errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = "cannot close the temporary file: " + errnoText(errno);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
    error = "cannot replace the settings file: " + errnoText(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }

  // Make the rename itself durable.
  int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    error = "cannot open the folder to sync it: " + errnoText(errno);
    return false;
  }
  bool synced = ::fsync(dir) == 0 || errno == EINVAL;  // EINVAL: the file system cannot sync folders
  if (!synced) error = "cannot sync the folder: " + errnoText(errno);
  ::close(dir);
  return synced;
}

}  // namespace eng

#pragma once
// The stored settings: typed values (bool, int) by key, kept in "<folder>/settings.store".
//
// Every set that returns is on disk (temporary file, fsync, rename, fsync of the folder), so a
// process killed at any instant loses no returned write and never leaves a half-written file.
// A corrupt or unreadable file is moved aside (never deleted), reported once and read as empty.
// When the folder cannot be written the store keeps working from memory, reports the failure
// once and tries again on the next set or flush. Several sets can share one durable write
// (batch). Nothing here throws. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Store {
 public:
  enum class Type { Bool, Int };
  struct Entry {
    std::string key;
    Type type;
    int value;  // a bool is 0 or 1
    bool operator==(const Entry&) const = default;
  };

  // Reads "<folder>/settings.store"; creates the folder if it is missing.
  explicit Store(std::filesystem::path folder);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  // Not movable either: a moved-from store would write to a file named by an empty folder.
  Store(Store&&) = delete;
  Store& operator=(Store&&) = delete;

  // A missing key, or a key that holds the other type, gives the fallback.
  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  bool has(const std::string& key) const;
  std::vector<Entry> entries() const;  // sorted by key

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  // Writes are already durable when set returns; this retries a write that failed before.
  void flush();
  // Runs `changes` and writes every set made in it in one durable write when it returns: a
  // kill at any instant leaves the old file or the one with all of them. Reads inside see the
  // new values; sets and flushes inside write nothing yet. A batch inside a batch joins it.
  void batch(const std::function<void()>& changes);

  const std::filesystem::path& file() const { return file_; }

  // Called on the main thread after every change the store made to its folder (a write that
  // reached the file, a damaged file set aside): a browser copies the folder to its lasting
  // storage then, since its files live in memory until copied. One for the process; empty: none.
  static void setAfterFolderChange(std::function<void(const std::filesystem::path& folder)> hook);

 private:
  struct Value {
    Type type;
    int value;
  };

  void set(const std::string& key, Type type, int value);
  void folderChanged() const;
  void load();
  bool setAside(std::string& error);
  void persist();
  bool writeFile(std::string& error) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool unsaved_ = false;             // memory holds changes the file does not
  bool writeErrorReported_ = false;  // one report per run of failed writes
  bool oldFileInTheWay_ = false;     // a bad file could not be moved aside: never write over it
  int batchDepth_ = 0;               // inside batch(): sets wait for its end
};

// "bool" or "int", as in the file and the state dump.
const char* typeName(Store::Type type);

}  // namespace eng

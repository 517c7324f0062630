#pragma once
// Services of the host system: open a web address, end the application.
// The platform installs the real opener; every request is recorded for tests.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class System {
 public:
  static System& instance();
  // Hands the address to the system's browser or store app (never through a shell).
  // Only http and https addresses are passed on; anything else is refused and logged.
  bool openURL(const std::string& url);
  void setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  void endApplication();
  void reset();

 private:
  std::function<bool(const std::string&)> opener_;
  std::vector<std::string> opened_;
};

}  // namespace eng

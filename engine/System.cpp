/*
 * Screens an address by its lowercase scheme prefix and its characters, records it, then passes it
 * to the installed opener; a refused address is not recorded.
 */
#include "engine/System.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace eng {

System& System::instance() {
  static System s;
  return s;
}

bool System::openURL(const std::string& url) {
  bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || url.find_first_of(" \t\r\n\"'`") != std::string::npos) {
    Log::error("refused to open address '" + url + "'");
    return false;
  }
  opened_.push_back(url);
  Log::debug("system", "open " + url);
  // With no opener installed, a recorded request counts as opened.
  return opener_ ? opener_(url) : true;
}

void System::endApplication() { Director::instance().end(); }

void System::reset() {
  opened_.clear();
  opener_ = nullptr;
}

}  // namespace eng

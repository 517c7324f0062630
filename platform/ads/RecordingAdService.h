#pragma once
// The ad service of tests and scripted runs: records every call in order, answers the banner
// height with a text the test sets, and sends rewarded-video events only when told to.
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HostBridge.h"

namespace eng {

struct AdCall {
  std::string method;
  std::string signature;
  std::optional<int> arg;  // set for the (I)V methods
  double time = 0;         // from the clock source when the call arrived
};

class RecordingAdService : public HostBridge {
 public:
  bool callVoid(const char* method, const char* signature) override;
  bool callVoidInt(const char* method, const char* signature, int arg) override;
  std::optional<std::string> callString(const char* method, const char* signature) override;

  // The time stamped on each call (game time in the harness); 0 until set.
  void setClock(std::function<double()> clock);
  // What "bannerHeight" returns ("0" at first).
  void setBannerHeightText(std::string text);
  // Makes the host lack this method: its calls are skipped and not recorded.
  void removeMethod(std::string method);

  std::vector<AdCall> calls() const;
  std::vector<std::string> methodsCalled() const;
  void clearCalls();

  // Delivers a host event (eng::host_events) on the calling thread; any thread may call it.
  static void fire(std::string_view event) { deliverHostEvent(event); }

 private:
  bool record(const char* method, const char* signature, std::optional<int> arg);

  mutable std::mutex mutex_;
  std::function<double()> clock_;
  std::string bannerHeightText_ = "0";
  std::set<std::string, std::less<>> missing_;
  std::vector<AdCall> calls_;
};

}  // namespace eng

#include "game/Plinkad.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/HostBridge.h"
#include "game/GlobalVariables.h"

namespace {

// The listener handle and its lock. A callback is made while holding the lock, so removing the
// listener waits for a callback in flight; the lock is recursive because a listener may remove
// itself from inside its own callback (the level select does). Function-local, so that a
// listener destroyed during static destruction still finds it.
struct ListenerSlot {
  std::recursive_mutex mutex;
  PlinkadRewardListener* listener = nullptr;
};
ListenerSlot& slot() {
  static ListenerSlot s;
  return s;
}

template <class Callback>
void tellListener(Callback callback) {
  std::lock_guard lock(slot().mutex);
  if (slot().listener) (slot().listener->*callback)();
}

void callVoid(const char* method, const char* signature) {
  if (auto bridge = eng::hostBridge()) bridge->callVoid(method, signature);
}

// A formatted integer read of the start of the text: leading white space, an optional sign,
// then decimal digits. No digits give 0; a value beyond int is clamped to INT_MAX / INT_MIN
// (what a standard stream stores on overflow), so no text can produce undefined behaviour.
int bannerHeightFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
  // from_chars reads the sign itself only for '-'; give it the digits and apply the sign here.
  unsigned long long magnitude = 0;
  const auto error = std::from_chars(text.data() + i, text.data() + text.size(), magnitude).ec;
  constexpr auto kMaxMagnitude = static_cast<unsigned long long>(INT_MAX);
  if (!negative) {
    if (error == std::errc::result_out_of_range || magnitude > kMaxMagnitude) return INT_MAX;
    return static_cast<int>(magnitude);
  }
  if (error == std::errc::result_out_of_range || magnitude > kMaxMagnitude + 1) return INT_MIN;
  return magnitude == kMaxMagnitude + 1 ? INT_MIN : -static_cast<int>(magnitude);
}

void handleHostEvent(std::string_view name) {
  if (name == eng::host_events::kRewardLoaded) Plinkad::onRewardAdLoaded();
  else if (name == eng::host_events::kRewardFailed) Plinkad::onRewardAdFailedToLoad();
  else if (name == eng::host_events::kRewardEarned) Plinkad::onUserEarnedReward();
}

// Events from the host are routed here from the moment the game is loaded.
const bool hostEventsConnected = (Plinkad::connectHostEvents(), true);

}  // namespace

PlinkadRewardListener::~PlinkadRewardListener() {
  std::lock_guard lock(slot().mutex);
  if (slot().listener == this) slot().listener = nullptr;
}

void Plinkad::showRewardAds() { callVoid("RewardVideoAD", "()V"); }
void Plinkad::showInterstitialAds() { callVoid("interstitialAd", "()V"); }
void Plinkad::showBannerAdsTop() { callVoid("bannerAdTop", "()V"); }
void Plinkad::hideBannerAds() { callVoid("hideBanner", "()V"); }
void Plinkad::hideRectangleBanner() { callVoid("rectangleBannerHide", "()V"); }
void Plinkad::showMoreApps() { callVoid("moreApps", "()V"); }

void Plinkad::showRectangleBanner(int position) {
  if (auto bridge = eng::hostBridge()) bridge->callVoidInt("showRectangleBanner", "(I)V", position);
}

int Plinkad::getBannerHeight() {
  auto bridge = eng::hostBridge();
  if (!bridge) return 0;
  auto text = bridge->callString("bannerHeight", "()Ljava/lang/String;");
  return text ? bannerHeightFromText(*text) : 0;
}

void Plinkad::setPlinkadRewardListener(PlinkadRewardListener* listener) {
  std::lock_guard lock(slot().mutex);
  slot().listener = listener;
}

void Plinkad::removePlinkadRewardListener() {
  std::lock_guard lock(slot().mutex);
  slot().listener = nullptr;
}

void Plinkad::onRewardAdLoaded() {
  LockManage = true;  // even with no listener: the level select reads it when it is built
  tellListener(&PlinkadRewardListener::onRewardAdLoaded);
}

void Plinkad::onRewardAdFailedToLoad() { tellListener(&PlinkadRewardListener::onRewardAdFailedToLoad); }
void Plinkad::onUserEarnedReward() { tellListener(&PlinkadRewardListener::onUserEarnedReward); }

void Plinkad::connectHostEvents() { eng::setHostEventHandler(handleHostEvent); }

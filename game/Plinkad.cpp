#include "game/Plinkad.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/ads/AdService.h"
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

// Asks the installed ad service, when there is one.
template <class Call>
void ask(Call call) {
  if (auto service = eng::adService()) call(*service);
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

void handleRewardedVideoEvent(eng::RewardedVideoEvent event) {
  switch (event) {
    case eng::RewardedVideoEvent::Loaded: Plinkad::onRewardAdLoaded(); break;
    case eng::RewardedVideoEvent::FailedToLoad: Plinkad::onRewardAdFailedToLoad(); break;
    case eng::RewardedVideoEvent::Earned: Plinkad::onUserEarnedReward(); break;
  }
}

// Events from the host are routed here from the moment the game is loaded.
const bool hostEventsConnected = (Plinkad::connectHostEvents(), true);

}  // namespace

PlinkadRewardListener::~PlinkadRewardListener() {
  std::lock_guard lock(slot().mutex);
  if (slot().listener == this) slot().listener = nullptr;
}

void Plinkad::showRewardAds() { ask([](eng::AdService& ads) { ads.showRewardedVideo(); }); }
void Plinkad::showInterstitialAds() { ask([](eng::AdService& ads) { ads.showInterstitial(); }); }
void Plinkad::showBannerAdsTop() { ask([](eng::AdService& ads) { ads.showBanner(); }); }
void Plinkad::hideBannerAds() { ask([](eng::AdService& ads) { ads.hideBanner(); }); }
void Plinkad::hideRectangleBanner() { ask([](eng::AdService& ads) { ads.hideRectangleBanner(); }); }
void Plinkad::showMoreApps() { ask([](eng::AdService& ads) { ads.showMoreGames(); }); }

void Plinkad::showRectangleBanner(int position) {
  ask([position](eng::AdService& ads) { ads.showRectangleBanner(position); });
}

int Plinkad::getBannerHeight() {
  auto service = eng::adService();
  if (!service) return 0;
  auto text = service->bannerHeight();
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

void Plinkad::connectHostEvents() { eng::setRewardedVideoHandler(handleRewardedVideoEvent); }

#pragma once
// The game's side of the ad service: each operation asks the installed ad service
// (platform/ads/AdService.h) for one thing (skipped when the service cannot, or there is none),
// and the rewarded-video listener that the service's three events reach.
#include "game/PlinkadRewardListener.h"

class Plinkad {
 public:
  // The rectangle banner's position code, passed to the host unchanged.
  static constexpr int rectangleBannerPostion = 4;

  static void showRewardAds();
  static void showInterstitialAds();
  static void showBannerAdsTop();
  static void hideBannerAds();
  // Asked afresh on every call. The service's text is read like a formatted integer input
  // (leading blanks, optional sign, digits); no number reads as 0 and one beyond the int range
  // reads as INT_MAX or INT_MIN. No service, or one that cannot answer, gives 0.
  static int getBannerHeight();
  static void showRectangleBanner(int position);
  static void hideRectangleBanner();
  static void showMoreApps();

  // The one registered listener (not owned); registering replaces any earlier one.
  static void setPlinkadRewardListener(PlinkadRewardListener* listener);
  // Waits for a callback in progress on another thread; afterwards no callback reaches the
  // listener that was registered.
  static void removePlinkadRewardListener();

  // The service's rewarded-video events: loaded sets LockManage, then tells the listener; the
  // other two only tell the listener.
  static void onRewardAdLoaded();
  static void onRewardAdFailedToLoad();
  static void onUserEarnedReward();
  // Routes the service's events (eng::deliverRewardedVideoEvent) to the three above. Done when
  // the game is loaded; call again only after something else replaced the event handler.
  static void connectHostEvents();
};

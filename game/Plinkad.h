#pragma once
// The game's side of the ad service: each operation calls one static method of the host's ad
// bridge class by name and signature (skipped when there is no such method, or no host), and
// the rewarded-video listener that the host's three callbacks reach.
#include "game/PlinkadRewardListener.h"

class Plinkad {
 public:
  // The rectangle banner's position code, passed to the host unchanged.
  static constexpr int rectangleBannerPostion = 4;

  static void showRewardAds();        // "RewardVideoAD" ()V
  static void showInterstitialAds();  // "interstitialAd" ()V
  static void showBannerAdsTop();     // "bannerAdTop" ()V
  static void hideBannerAds();        // "hideBanner" ()V
  // "bannerHeight" ()Ljava/lang/String; asked afresh on every call. The text is read like a
  // formatted integer input (leading blanks, optional sign, digits); no number reads as 0 and
  // one beyond the int range reads as INT_MAX or INT_MIN. No host or no method gives 0.
  static int getBannerHeight();
  static void showRectangleBanner(int position);  // "showRectangleBanner" (I)V
  static void hideRectangleBanner();              // "rectangleBannerHide" ()V
  static void showMoreApps();                     // "moreApps" ()V

  // The one registered listener (not owned); registering replaces any earlier one.
  static void setPlinkadRewardListener(PlinkadRewardListener* listener);
  // Waits for a callback in progress on another thread; afterwards no callback reaches the
  // listener that was registered.
  static void removePlinkadRewardListener();

  // The host's rewarded-video events (what the three native callbacks do): reward-loaded sets
  // LockManage, then tells the listener; the other two only tell the listener.
  static void onRewardAdLoaded();
  static void onRewardAdFailedToLoad();
  static void onUserEarnedReward();
  // Routes the host's events (eng::deliverHostEvent) to the three above. Done when the game is
  // loaded; call again only after something else replaced the host event handler.
  static void connectHostEvents();
};

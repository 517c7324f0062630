#pragma once
// Which static method of the Android side's ad bridge class each ad request calls, by its Java
// name and JNI signature. The one place these names live; a test reads the bridge class's Java
// source and checks every row against it.
#include <string_view>

#include "platform/ads/AdService.h"

namespace eng::jni {

// The JNI (slash-separated) names of the two Java classes.
inline constexpr std::string_view kBridgeClass = "com/sdk/plinkad/PlinkadBridge";
inline constexpr std::string_view kRewardedVideoClass = "com/sdk/plinkad/PlinkadRewardedAdmob";

struct BridgeMethod {
  AdRequest request;
  const char* name;
  const char* signature;
};

inline constexpr BridgeMethod kBridgeMethods[] = {
    {AdRequest::ShowRewardedVideo, "RewardVideoAD", "()V"},
    {AdRequest::ShowInterstitial, "interstitialAd", "()V"},
    {AdRequest::ShowBanner, "bannerAdTop", "()V"},
    {AdRequest::HideBanner, "hideBanner", "()V"},
    {AdRequest::BannerHeight, "bannerHeight", "()Ljava/lang/String;"},
    {AdRequest::ShowRectangleBanner, "showRectangleBanner", "(I)V"},
    {AdRequest::HideRectangleBanner, "rectangleBannerHide", "()V"},
    {AdRequest::ShowMoreGames, "moreApps", "()V"},
};

constexpr const BridgeMethod& bridgeMethod(AdRequest request) {
  for (const auto& m : kBridgeMethods)
    if (m.request == request) return m;
  return kBridgeMethods[0];  // unreachable: every request has a row (checked below)
}

constexpr bool everyRequestHasOneRow() {
  for (AdRequest request : kAdRequests) {
    int rows = 0;
    for (const auto& m : kBridgeMethods) rows += m.request == request;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(everyRequestHasOneRow(), "each ad request calls exactly one bridge method");

}  // namespace eng::jni

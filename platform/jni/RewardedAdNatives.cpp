/*
 * Forwards three Java rewarded-video callbacks to the ad service as events; the VM binds each
 * function by its exported name, which spells package, class and method, so both sides must be
 * renamed together.
 */
#include "platform/jni/RewardedAdNatives.h"

#include "platform/ads/AdService.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnRewardADLoaded(JNIEnv*, jclass) {
  eng::deliverRewardedVideoEvent(eng::RewardedVideoEvent::Loaded);
}

JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnRewardAdFailedToLoad(JNIEnv*, jclass) {
  eng::deliverRewardedVideoEvent(eng::RewardedVideoEvent::FailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnUserEarnedReward(JNIEnv*, jclass) {
  eng::deliverRewardedVideoEvent(eng::RewardedVideoEvent::Earned);
}

}  // extern "C"

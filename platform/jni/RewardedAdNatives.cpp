#include "platform/jni/RewardedAdNatives.h"

#include "engine/HostBridge.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnRewardADLoaded(JNIEnv*, jclass) {
  eng::deliverHostEvent(eng::host_events::kRewardLoaded);
}

JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnRewardAdFailedToLoad(JNIEnv*, jclass) {
  eng::deliverHostEvent(eng::host_events::kRewardFailed);
}

JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnUserEarnedReward(JNIEnv*, jclass) {
  eng::deliverHostEvent(eng::host_events::kRewardEarned);
}

}  // extern "C"

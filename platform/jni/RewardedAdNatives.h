#pragma once
// The three natives that the Android side's rewarded-video class
// (com.sdk.plinkad.PlinkadRewardedAdmob) calls, on any thread. Each hands its event to
// eng::deliverRewardedVideoEvent (loaded, failed to load, earned).
#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnRewardADLoaded(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnRewardAdFailedToLoad(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_sdk_plinkad_PlinkadRewardedAdmob_PlinkadOnUserEarnedReward(JNIEnv*, jclass);
}

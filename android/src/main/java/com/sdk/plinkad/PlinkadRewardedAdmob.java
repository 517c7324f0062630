package com.sdk.plinkad;

import android.app.Activity;

import androidx.annotation.NonNull;

import com.google.android.gms.ads.AdError;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.rewarded.RewardedAd;
import com.google.android.gms.ads.rewarded.RewardedAdLoadCallback;

/**
 * The rewarded video. Tells the native side when a video has loaded, when loading failed and
 * when the player has watched one to the end; used on the UI thread only.
 */
public final class PlinkadRewardedAdmob {
    private final Activity activity;
    private final String unitId;
    private RewardedAd ad;
    private boolean loading;

    PlinkadRewardedAdmob(Activity activity, String unitId) {
        this.activity = activity;
        this.unitId = unitId;
    }

    void load() {
        if (loading || ad != null) return;
        loading = true;
        RewardedAd.load(activity, unitId, new AdRequest.Builder().build(), new RewardedAdLoadCallback() {
            @Override
            public void onAdLoaded(@NonNull RewardedAd loaded) {
                loading = false;
                ad = loaded;
                PlinkadOnRewardADLoaded();
            }

            @Override
            public void onAdFailedToLoad(@NonNull LoadAdError error) {
                loading = false;
                PlinkadOnRewardAdFailedToLoad();
            }
        });
    }

    /** Shows the loaded video; with none loaded yet, asks for one and shows nothing. */
    void show() {
        if (ad == null) {
            load();
            return;
        }
        RewardedAd showing = ad;
        ad = null;
        showing.setFullScreenContentCallback(new FullScreenContentCallback() {
            @Override
            public void onAdDismissedFullScreenContent() {
                load();
            }

            @Override
            public void onAdFailedToShowFullScreenContent(@NonNull AdError error) {
                load();
            }
        });
        showing.show(activity, reward -> PlinkadOnUserEarnedReward());
    }

    private static native void PlinkadOnRewardADLoaded();
    private static native void PlinkadOnRewardAdFailedToLoad();
    private static native void PlinkadOnUserEarnedReward();
}

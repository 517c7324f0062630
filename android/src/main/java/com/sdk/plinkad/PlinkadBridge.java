package com.sdk.plinkad;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.view.Gravity;
import android.view.View;
import android.widget.FrameLayout;

import androidx.annotation.NonNull;

import com.google.android.gms.ads.AdListener;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.AdSize;
import com.google.android.gms.ads.AdView;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.interstitial.InterstitialAd;
import com.google.android.gms.ads.interstitial.InterstitialAdLoadCallback;

import com.cooking.kitchen.R;

/**
 * The ad bridge class. The native side calls these static methods by name and signature,
 * from the game's GL thread; every view change is handed to the UI thread.
 */
public final class PlinkadBridge {
    private static Activity activity;
    private static FrameLayout frame;
    private static AdView banner;
    private static AdView rectangle;
    private static InterstitialAd interstitial;
    private static PlinkadRewardedAdmob rewarded;
    private static volatile boolean bannerShown;
    private static volatile int bannerHeightPx;

    private PlinkadBridge() {}

    public static void init(Activity owner, FrameLayout layout) {
        activity = owner;
        frame = layout;
        MobileAds.initialize(owner, status -> {});
        banner = addAdView(AdSize.BANNER, Gravity.TOP | Gravity.CENTER_HORIZONTAL);
        banner.setAdListener(new AdListener() {
            @Override
            public void onAdLoaded() {
                bannerHeightPx = banner.getAdSize().getHeightInPixels(activity);
            }
        });
        banner.loadAd(new AdRequest.Builder().build());
        rectangle = addAdView(AdSize.MEDIUM_RECTANGLE, Gravity.CENTER);
        rectangle.loadAd(new AdRequest.Builder().build());
        loadInterstitial();
        rewarded = new PlinkadRewardedAdmob(owner, owner.getString(R.string.ads_rewarded_unit));
        rewarded.load();
    }

    public static void RewardVideoAD() {
        ui(() -> rewarded.show());
    }

    public static void interstitialAd() {
        ui(() -> {
            if (interstitial == null) return;
            interstitial.show(activity);
            interstitial = null;
            loadInterstitial();
        });
    }

    public static void bannerAdTop() {
        bannerShown = true;
        ui(() -> banner.setVisibility(View.VISIBLE));
    }

    public static void hideBanner() {
        bannerShown = false;
        ui(() -> banner.setVisibility(View.GONE));
    }

    /** The banner's height in pixels while it is shown and has an ad, else "0". */
    public static String bannerHeight() {
        return Integer.toString(bannerShown ? bannerHeightPx : 0);
    }

    /** Position codes: 0 top, 1 bottom, 2 left, 3 right, anything else (4) the centre. */
    public static void showRectangleBanner(int position) {
        ui(() -> {
            FrameLayout.LayoutParams params = (FrameLayout.LayoutParams) rectangle.getLayoutParams();
            params.gravity = gravityFor(position);
            rectangle.setLayoutParams(params);
            rectangle.setVisibility(View.VISIBLE);
        });
    }

    public static void rectangleBannerHide() {
        ui(() -> rectangle.setVisibility(View.GONE));
    }

    public static void moreApps() {
        ui(() -> {
            Uri page = Uri.parse(activity.getString(R.string.more_games_url));
            try {
                activity.startActivity(new Intent(Intent.ACTION_VIEW, page));
            } catch (ActivityNotFoundException ignored) {
                // No browser or store app: nothing opens.
            }
        });
    }

    private static AdView addAdView(AdSize size, int gravity) {
        AdView view = new AdView(activity);
        view.setAdSize(size);
        view.setAdUnitId(activity.getString(R.string.ads_banner_unit));
        view.setVisibility(View.GONE);
        frame.addView(view, new FrameLayout.LayoutParams(
                FrameLayout.LayoutParams.WRAP_CONTENT, FrameLayout.LayoutParams.WRAP_CONTENT, gravity));
        return view;
    }

    private static void loadInterstitial() {
        InterstitialAd.load(activity, activity.getString(R.string.ads_interstitial_unit),
                new AdRequest.Builder().build(), new InterstitialAdLoadCallback() {
                    @Override
                    public void onAdLoaded(@NonNull InterstitialAd ad) {
                        interstitial = ad;
                    }

                    @Override
                    public void onAdFailedToLoad(@NonNull LoadAdError error) {
                        interstitial = null;
                    }
                });
    }

    private static int gravityFor(int position) {
        switch (position) {
            case 0: return Gravity.TOP | Gravity.CENTER_HORIZONTAL;
            case 1: return Gravity.BOTTOM | Gravity.CENTER_HORIZONTAL;
            case 2: return Gravity.START | Gravity.CENTER_VERTICAL;
            case 3: return Gravity.END | Gravity.CENTER_VERTICAL;
            default: return Gravity.CENTER;
        }
    }

    private static void ui(Runnable action) {
        if (activity != null) activity.runOnUiThread(action);
    }
}

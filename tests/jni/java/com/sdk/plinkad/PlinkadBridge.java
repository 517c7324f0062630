package com.sdk.plinkad;

import java.util.ArrayList;
import java.util.List;

/**
 * Test stand-in for the app's ad bridge class: the same static methods, but each one only
 * writes down that it was called (with its argument), so the native test can read it back.
 */
public final class PlinkadBridge {
    private static final List<String> calls = new ArrayList<>();
    private static volatile String bannerHeightText = "0";
    private static volatile boolean throwOnCall = false;

    private PlinkadBridge() {}

    private static synchronized void record(String call) {
        calls.add(call);
        PlinkadBridge.class.notifyAll();
        if (throwOnCall) {
            throw new IllegalStateException("ad service unavailable");
        }
    }

    public static void RewardVideoAD() { record("RewardVideoAD"); }
    public static void interstitialAd() { record("interstitialAd"); }
    public static void bannerAdTop() { record("bannerAdTop"); }
    public static void hideBanner() { record("hideBanner"); }
    public static void showRectangleBanner(int position) { record("showRectangleBanner " + position); }
    public static void rectangleBannerHide() { record("rectangleBannerHide"); }
    public static void moreApps() { record("moreApps"); }

    public static String bannerHeight() {
        record("bannerHeight");
        return bannerHeightText;
    }

    // Test controls.

    /** Every call since the last take, one per line, oldest first. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /**
     * Waits until a call of that name is recorded (true), or until the limit has passed or the
     * game's thread has ended (false). Looks again at least every 100 ms.
     */
    public static synchronized boolean awaitCall(String name, long limitMillis, Thread game)
            throws InterruptedException {
        long deadline = System.nanoTime() + limitMillis * 1_000_000L;
        while (!calls.contains(name)) {
            long left = (deadline - System.nanoTime()) / 1_000_000L;
            if (left <= 0 || !game.isAlive()) {
                return false;
            }
            PlinkadBridge.class.wait(Math.min(left, 100));
        }
        return true;
    }

    /** What bannerHeight() answers; may be null. */
    public static void setBannerHeight(String text) { bannerHeightText = text; }

    /** Makes every method throw after recording its call. */
    public static void setThrowOnCall(boolean value) { throwOnCall = value; }
}

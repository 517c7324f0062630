package com.sdk.plinkad;

/**
 * Test stand-in for the app's rewarded-video class: it declares the same three natives and
 * calls them from a Java thread of its own, as the ad SDK's callbacks may.
 */
public final class PlinkadRewardedAdmob {
    static {
        // Where the natives are. The JVM test of the game's library has loaded libcooking.so
        // already; the JNI round-trip test names "cookingtest", its own executable, which
        // exports JNI_OnLoad_cookingtest, so the JVM treats it as a built-in library.
        String library = System.getProperty("cooking.natives");
        if (library != null) {
            System.loadLibrary(library);
        }
    }

    private PlinkadRewardedAdmob() {}

    private static native void PlinkadOnRewardADLoaded();
    private static native void PlinkadOnRewardAdFailedToLoad();
    private static native void PlinkadOnUserEarnedReward();

    /** Sends the events ("loaded", "failed", "earned", comma-separated) from a new thread. */
    public static void fireFromJavaThread(String events) throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (String event : events.split(",")) {
                switch (event) {
                    case "loaded": PlinkadOnRewardADLoaded(); break;
                    case "failed": PlinkadOnRewardAdFailedToLoad(); break;
                    case "earned": PlinkadOnUserEarnedReward(); break;
                    default: throw new IllegalArgumentException(event);
                }
            }
        }, "rewarded-ad-callbacks");
        thread.start();
        thread.join();
    }
}

package org.libsdl.app;

/**
 * Test stand-in for the one native of SDL's Android activity that starts the game: on Android
 * SDL's own library implements it, on a desktop the host build of the game's library does.
 * It finds the main function of the library by name and runs it on the calling thread.
 */
public final class SDLActivity {
    private SDLActivity() {}

    public static native int nativeRunMain(String library, String function, Object arguments);
}

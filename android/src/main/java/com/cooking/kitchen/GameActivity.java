package com.cooking.kitchen;

import android.os.Bundle;
import android.view.ViewGroup;
import android.widget.FrameLayout;

import org.libsdl.app.SDLActivity;

import com.sdk.plinkad.PlinkadBridge;

/**
 * The game's only activity, on SDL's Android activity. SDL loads the libraries named here, in
 * this order; loading the game's own (libcooking.so, the last) runs its JNI_OnLoad, which
 * connects the game's ad calls to {@link PlinkadBridge}. Once SDL's drawing surface exists,
 * SDL starts the game by calling the library's SDL_main on SDL's own thread. The back key,
 * going to the background and coming back reach the game as SDL events.
 */
public class GameActivity extends SDLActivity {
    private FrameLayout frame;

    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "cooking"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        if (mBrokenLibraries) {
            return;  // SDL has told the player that the app cannot start
        }
        // The ad views lie over SDL's surface in a frame of their own; an empty part of the
        // frame takes no touches, so they reach the game below.
        frame = new FrameLayout(this);
        addContentView(frame, new ViewGroup.LayoutParams(
                ViewGroup.LayoutParams.MATCH_PARENT, ViewGroup.LayoutParams.MATCH_PARENT));
        PlinkadBridge.init(this, frame);
    }

    /** The frame over the game's drawing surface that holds the ad views. */
    public FrameLayout gameFrame() {
        return frame;
    }
}

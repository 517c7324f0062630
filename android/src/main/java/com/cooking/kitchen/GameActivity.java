package com.cooking.kitchen;

import android.app.Activity;
import android.os.Bundle;
import android.widget.FrameLayout;

import com.sdk.plinkad.PlinkadBridge;

/**
 * The game's only activity. Loading the native library runs its initialisation hook, which
 * starts the game and connects its ad calls to {@link PlinkadBridge}. The engine's drawing
 * view fills the frame; the ad views are laid over it.
 */
public class GameActivity extends Activity {
    static {
        System.loadLibrary("cooking");
    }

    private FrameLayout frame;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        frame = new FrameLayout(this);
        setContentView(frame);
        PlinkadBridge.init(this, frame);
    }

    /** Where the engine's Android glue adds its drawing view. */
    public FrameLayout gameFrame() {
        return frame;
    }
}

package com.quorvane.sdk;

import java.nio.file.Path;
import java.util.HashSet;
import java.util.Set;

/** Drives the game library from a window: frames, touches, keys, background and foreground. */
final class GameRenderer implements GameWindow.Listener {
    // The library has the same codes in app/jni/RendererEntries.cpp.
    private static final int TOUCH_BEGAN = 0;
    private static final int TOUCH_MOVED = 1;
    private static final int TOUCH_ENDED = 2;
    private static final int KEY_BACK = 0;
    private static final int KEY_MENU = 1;
    private static final int STILL_RUNNING = -1;

    private final Path packagedDirectory;
    private final Path writableDirectory;
    private final Runnable quit;
    private final Set<Integer> fingersDown = new HashSet<>();
    private boolean inBackground = false;

    GameRenderer(Path packagedDirectory, Path writableDirectory, Runnable quit) {
        this.packagedDirectory = packagedDirectory;
        this.writableDirectory = writableDirectory;
        this.quit = quit;
    }

    /**
     * Plays until the game ends, and returns its exit status. The game is laid out for the given
     * size, and scaled to any other.
     */
    int run(GameWindow window, int width, int height) {
        nativeInit(width, height);
        FramePacer pacer = new FramePacer();
        while (true) {
            int status = nativeDrawFrame(window.width(), window.height());
            if (status != STILL_RUNNING) {
                return status;
            }
            if (!inBackground) {
                window.present();
            }
            pacer.awaitNextFrame();
            window.pollEvents(this);
        }
    }

    /** Asked by the library during its first init. */
    String getPackagedDirectory() {
        return packagedDirectory.toString();
    }

    /** Asked by the library during its first init. */
    String getWritableDirectory() {
        return writableDirectory.toString();
    }

    @Override
    public void onTouchBegan(int finger, float x, float y) {
        if (fingersDown.add(finger)) {
            nativeTouch(TOUCH_BEGAN, finger, x, y);
        }
    }

    @Override
    public void onTouchMoved(int finger, float x, float y) {
        if (fingersDown.contains(finger)) {
            nativeTouch(TOUCH_MOVED, finger, x, y);
        }
    }

    @Override
    public void onTouchEnded(int finger, float x, float y) {
        if (fingersDown.remove(finger)) {
            nativeTouch(TOUCH_ENDED, finger, x, y);
        }
    }

    @Override
    public void onBackKey() {
        nativeKey(KEY_BACK);
    }

    @Override
    public void onMenuKey() {
        nativeKey(KEY_MENU);
    }

    @Override
    public void onMinimised() {
        if (inBackground) {
            return;
        }
        inBackground = true;
        // The library cancels these touches: their release may never reach a hidden window.
        fingersDown.clear();
        nativePause();
    }

    @Override
    public void onRestored() {
        if (inBackground) {
            inBackground = false;
            nativeResume();
        }
    }

    @Override
    public void onCloseRequested() {
        quit.run();
    }

    private native void nativeInit(int width, int height);

    /** Runs one frame on a surface of the given size. Returns STILL_RUNNING or an exit status. */
    private native int nativeDrawFrame(int width, int height);

    private native void nativePause();

    private native void nativeResume();

    private native void nativeTouch(int phase, int finger, float x, float y);

    private native void nativeKey(int key);
}

package com.quorvane.sdk;

/**
 * The desktop window and its OpenGL ES 2 context, which is current on the thread that opened it.
 * Only that thread may use it.
 */
final class GameWindow implements AutoCloseable {
    /** Hears what the player does. Positions are in pixels from the top left corner. */
    interface Listener {
        void onTouchBegan(int finger, float x, float y);

        void onTouchMoved(int finger, float x, float y);

        void onTouchEnded(int finger, float x, float y);

        void onBackKey();

        void onMenuKey();

        void onMinimised();

        void onRestored();

        void onCloseRequested();
    }

    static {
        System.loadLibrary("dragonward_window");
    }

    GameWindow(String title, int width, int height) throws LaunchException {
        String advice = open(title, width, height);
        if (advice != null) {
            throw new LaunchException(advice);
        }
    }

    /** Returns null, or what the player can do about the failure. */
    private native String open(String title, int width, int height);

    native int width();

    native int height();

    /** Tells the listener all that has happened since the last call. */
    native void pollEvents(Listener listener);

    /** Shows what was drawn. */
    native void present();

    @Override
    public native void close();
}

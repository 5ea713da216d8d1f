package com.quorvane.sdk;

/** An awkward host for the bridge's tests. It has no getSubChannelId. */
public final class GameActivity {
    private static GameActivity instance;
    private int adsShown = 0;

    static void arrive() {
        instance = new GameActivity();
    }

    static void leave() {
        instance = null;
    }

    public static Object getJniInstance() {
        return instance;
    }

    public String getUUID() {
        return "caf\u00e9 \ud83d\udc09";
    }

    public String getChannelId() {
        return null;
    }

    public String getAnalyticsKey() {
        return "top-secret";
    }

    public void showAd() {
        ++adsShown;
    }

    public boolean isMusicEnabled() {
        return true;
    }

    public boolean exitGameWindow() {
        throw new IllegalStateException("no window");
    }

    /** Grows with each advertisement, which is how a test sees that one was shown. */
    public int getGameName() {
        return 2 + adsShown;
    }
}

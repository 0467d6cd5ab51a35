package com.zorb.tools.shell;

/**
 * The host app's callbacks into the game, addressed by object name and method
 * name. Any thread may call them: the game queues each callback and runs it on
 * its own main thread between frames. Its natives are registered by the
 * game's library when it loads (System.loadLibrary("starfold")).
 */
public final class GameMessages {
    private GameMessages() {}

    /** A callback with one text, such as send("AndroidCallBack", "UpdateBalance", "2.50"). */
    public static native void send(String object, String method, String text);

    /** A callback with two texts, such as send("AndroidCallBack", "OnReward", "-2,0", ""). */
    public static native void send(String object, String method, String first, String second);
}

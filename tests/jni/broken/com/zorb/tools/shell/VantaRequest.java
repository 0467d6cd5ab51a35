package com.zorb.tools.shell;

/** A host class that lets the game down: one method missing, one of another signature, one that throws. */
public class VantaRequest {
    public static boolean isIBU() {
        return true;
    }

    // The game reads an int.
    public static long getYesterdayRewardCoins() {
        return 5;
    }

    public static String getUserMoney() {
        throw new IllegalStateException("the account is locked");
    }

    // No getTomorrowCoins at all.
}

package com.zorb.tools.shell;

/**
 * The tests' host class: every host method the game calls, with the Java
 * signature the game's bridge calls it by, handed to a pluggable host (a
 * recorder, or a forwarder to the desktop host app).
 */
public class VantaRequest {
    public interface Host {
        Object call(String method, Object... args);
    }

    public static volatile Host host = (method, args) -> null;
    public static volatile int instances;

    public VantaRequest() {
        instances++;
    }

    static boolean asBoolean(Object answer) { return answer instanceof Boolean b && b; }
    static int asInt(Object answer) { return answer instanceof Number n ? n.intValue() : 0; }
    static double asDouble(Object answer) { return answer instanceof Number n ? n.doubleValue() : 0.0; }

    public static void showNative(int a0) { host.call("showNative", a0); }
    public static void destroyNative() { host.call("destroyNative"); }
    public static void showBanner() { host.call("showBanner"); }
    public static void destroyBanner() { host.call("destroyBanner"); }
    public static boolean isInsertReady() { return asBoolean(host.call("isInsertReady")); }
    public static void showInsertAd(boolean a0) { host.call("showInsertAd", a0); }
    public static boolean isRewardAdReady() { return asBoolean(host.call("isRewardAdReady")); }
    public static void playRewardedVideo(String a0, boolean a1) { host.call("playRewardedVideo", a0, a1); }
    public static void stopPlayAd() { host.call("stopPlayAd"); }
    public static void showRewardDialog(int a0) { host.call("showRewardDialog", a0); }
    public static void setRewardAmount(String a0) { host.call("setRewardAmount", a0); }
    public static void setRewardCoins(String a0) { host.call("setRewardCoins", a0); }
    public static double getUserCoin() { return asDouble(host.call("getUserCoin")); }
    public static String getUserMoney() { return (String) host.call("getUserMoney"); }
    public static String getMoneyUnit() { return (String) host.call("getMoneyUnit"); }
    public static String getNumberOfDigits() { return (String) host.call("getNumberOfDigits"); }
    public static int getYesterdayRewardCoins() { return asInt(host.call("getYesterdayRewardCoins")); }
    public static int getTomorrowCoins() { return asInt(host.call("getTomorrowCoins")); }
    public static String getFakeMoney() { return (String) host.call("getFakeMoney"); }
    public static void callUpdateBalance() { host.call("callUpdateBalance"); }
    public static void launchCash() { host.call("launchCash"); }
    public static void claimFootballTarget() { host.call("claimFootballTarget"); }
    public static void showDialog(int a0) { host.call("showDialog", a0); }
    public static void wxtx(String a0) { host.call("wxtx", a0); }
    public static boolean wxtxQuery(String a0) { return asBoolean(host.call("wxtxQuery", a0)); }
    public static void getTaskState(String a0) { host.call("getTaskState", a0); }
    public static void getTxRecord(String a0) { host.call("getTxRecord", a0); }
    public static void envelopeCredit(String a0) { host.call("envelopeCredit", a0); }
    public static void claimPhonePrize(String a0) { host.call("claimPhonePrize", a0); }
    public static boolean setLoginCount(String a0) { return asBoolean(host.call("setLoginCount", a0)); }
    public static boolean isIBU() { return asBoolean(host.call("isIBU")); }
    public static String getLanguage() { return (String) host.call("getLanguage"); }
    public static String getUserId() { return (String) host.call("getUserId"); }
    public static void forceArChannel() { host.call("forceArChannel"); }
    public static void forceIdChannel() { host.call("forceIdChannel"); }
    public static void audioSwitch(boolean a0) { host.call("audioSwitch", a0); }
    public static void onIconClicked() { host.call("onIconClicked"); }
    public static void startTargetApk() { host.call("startTargetApk"); }
    public static void getHB() { host.call("getHB"); }
    public static void logoutWX() { host.call("logoutWX"); }
    public static void openGame() { host.call("openGame"); }
    public static void report(String a0) { host.call("report", a0); }
    public static void reportData(String a0, String a1, String a2) { host.call("reportData", a0, a1, a2); }
    public static void reportBundle(String a0, String a1) { host.call("reportBundle", a0, a1); }
    public static void reportCrash(String a0, String a1, String a2, String a3) { host.call("reportCrash", a0, a1, a2, a3); }
}

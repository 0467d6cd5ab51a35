package starfold.test;

import com.zorb.tools.shell.GameMessages;

/** Loads the game's shared library as a host app does and sends both callback forms through its natives. */
public final class LoadCheck {
    public static void main(String[] args) {
        System.loadLibrary("starfold");
        GameMessages.send("AndroidCallBack", "UpdateBalance", "2.50");
        GameMessages.send("AndroidCallBack", "OnReward", "-2,0", "");
        System.out.println("natives registered");
    }
}

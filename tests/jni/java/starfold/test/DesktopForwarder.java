package starfold.test;

import com.zorb.tools.shell.GameMessages;
import com.zorb.tools.shell.VantaRequest;

/**
 * The host class answering as the desktop host app does: every call goes on to it through a native, and its
 * callbacks come back through the game's GameMessages natives, as a Java host sends them.
 */
public final class DesktopForwarder implements VantaRequest.Host {
    public static void install() {
        VantaRequest.host = new DesktopForwarder();
    }

    @Override
    public Object call(String method, Object... args) {
        return forward(method, args);
    }

    public static void answer(String object, String method, String[] texts) {
        if (texts.length <= 1) {
            GameMessages.send(object, method, texts.length == 0 ? "" : texts[0]);
        } else {
            GameMessages.send(object, method, texts[0], texts[1]);
        }
    }

    private static native Object forward(String method, Object[] args);
}

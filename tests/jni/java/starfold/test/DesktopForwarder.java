package starfold.test;

import com.zorb.tools.shell.VantaRequest;

/** The host class answering as the desktop host app does: every call goes on to it through a native. */
public final class DesktopForwarder implements VantaRequest.Host {
    public static void install() {
        VantaRequest.host = new DesktopForwarder();
    }

    @Override
    public Object call(String method, Object... args) {
        return forward(method, args);
    }

    private static native Object forward(String method, Object[] args);
}

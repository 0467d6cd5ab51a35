package starfold.test;

import com.zorb.tools.shell.GameMessages;

/** Sends host callbacks from a Java thread of its own, as a host app's ad and account threads do. */
public final class CallbackSender {
    private static Thread thread;

    /** Callbacks 0 to count - 1 to Counter: even ones "Count" with one text, odd ones "Pair" with two. */
    public static void start(int count) {
        thread = new Thread(() -> {
            for (int i = 0; i < count; i++) {
                if (i % 2 == 0) {
                    GameMessages.send("Counter", "Count", Integer.toString(i));
                } else {
                    GameMessages.send("Counter", "Pair", Integer.toString(i), "second " + i);
                }
            }
        }, "host-callbacks");
        thread.start();
    }

    public static void join() throws InterruptedException {
        thread.join();
    }

    /** One callback whose text is made of the code points in hex, from a Java thread. */
    public static void sendCodePoints(String object, String method, String hex) throws InterruptedException {
        Thread sender = new Thread(() -> GameMessages.send(object, method, Texts.fromCodePoints(hex), hex));
        sender.start();
        sender.join();
    }
}

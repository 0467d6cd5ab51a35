package starfold.test;

import com.zorb.tools.shell.VantaRequest;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** A host that writes down every call it gets, with its arguments' Java types, and answers what a test set. */
public final class RecordingHost implements VantaRequest.Host {
    private static final List<String> calls = new ArrayList<>();
    private static final List<Object[]> arguments = new ArrayList<>();
    private static final Map<String, Object> answers = new ConcurrentHashMap<>();

    public static void install() {
        synchronized (calls) {
            calls.clear();
            arguments.clear();
        }
        answers.clear();
        VantaRequest.instances = 0;
        VantaRequest.host = new RecordingHost();
    }

    /** kind: boolean, int, double, String, codePoints (hex code points joined by blanks) or throw. */
    public static void answer(String method, String kind, String value) {
        switch (kind) {
            case "boolean" -> answers.put(method, Boolean.parseBoolean(value));
            case "int" -> answers.put(method, Integer.parseInt(value));
            case "double" -> answers.put(method, Double.parseDouble(value));
            case "String" -> answers.put(method, value);
            case "codePoints" -> answers.put(method, Texts.fromCodePoints(value));
            case "throw" -> answers.put(method, new IllegalStateException(value));
            default -> throw new IllegalArgumentException(kind);
        }
    }

    /** The calls since the last take, one a line: "showNative(int 2)". */
    public static String takeCalls() {
        synchronized (calls) {
            String text = String.join("\n", calls);
            calls.clear();
            return text;
        }
    }

    /** The code points of a String argument of the newest call, as hex joined by blanks. */
    public static String codePointsOfArgument(int index) {
        synchronized (calls) {
            return Texts.codePoints((String) arguments.get(arguments.size() - 1)[index]);
        }
    }

    public static int instances() {
        return VantaRequest.instances;
    }

    @Override
    public Object call(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            Object arg = args[i];
            String type = arg instanceof Integer ? "int" : arg instanceof Boolean ? "boolean" : "String";
            line.append(i > 0 ? ", " : "").append(type).append(' ').append(arg);
        }
        synchronized (calls) {
            calls.add(line.append(')').toString());
            arguments.add(args);
        }
        Object answer = answers.get(method);
        if (answer instanceof RuntimeException thrown) throw thrown;
        return answer;
    }
}

package starfold.test;

/** Texts as code points, written in hex, so a test reads them without any string conversion of its own. */
final class Texts {
    private Texts() {}

    static String fromCodePoints(String hex) {
        if (hex.isEmpty()) return "";
        String[] parts = hex.split(" ");
        int[] points = new int[parts.length];
        for (int i = 0; i < parts.length; i++) points[i] = Integer.parseInt(parts[i], 16);
        return new String(points, 0, points.length);
    }

    static String codePoints(String text) {
        StringBuilder hex = new StringBuilder();
        text.codePoints().forEach(c -> hex.append(hex.length() > 0 ? " " : "").append(Integer.toHexString(c).toUpperCase()));
        return hex.toString();
    }
}

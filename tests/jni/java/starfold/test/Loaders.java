package starfold.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** A class from a folder of its own, in a loader of its own, as an Android app's classes are. */
public final class Loaders {
    public static Class<?> load(String folder, String name) throws Exception {
        URLClassLoader loader = new URLClassLoader(new URL[] {new File(folder).toURI().toURL()}, null);
        return Class.forName(name, true, loader);
    }
}

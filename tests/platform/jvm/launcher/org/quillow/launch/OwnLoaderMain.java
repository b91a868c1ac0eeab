package org.quillow.launch;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Paths;
import java.util.Arrays;

/**
 * Runs a JVM test driver from a class loader of its own, as an app's classes are loaded on a
 * phone: the system class loader, the only one that a thread attached from native code gets,
 * then finds none of the test's classes. Arguments: the classes folder, the driver's main
 * class, the driver's arguments.
 */
public final class OwnLoaderMain {
    private OwnLoaderMain() {}

    public static void main(String[] args) throws Throwable {
        URL classes = Paths.get(args[0]).toUri().toURL();
        try (URLClassLoader loader = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader())) {
            Method main = loader.loadClass(args[1]).getMethod("main", String[].class);
            main.invoke(null, (Object) Arrays.copyOfRange(args, 2, args.length));
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }
}

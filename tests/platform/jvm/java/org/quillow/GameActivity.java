package org.quillow;

/** The native methods that the test library exports under the game activity's name. */
public final class GameActivity {
    public static native void nativeInit();
    public static native boolean nativeLaunch();
    public static native int liveApplications();
    public static native void useBridgeClass(String classPath);
    public static native int askValue(int id);
    public static native void sendText(String name, String value);
    public static native void sendBytes(byte[] utf8);
    public static native int callFromNativeThread(int message, int valueId);
    /** The native log's lines since the last take, one per line. */
    public static native String takeNativeLog();

    /** An instance method, as the real activity's callbacks are: the native side gets the object. */
    public native int onTestEntry(int argument);
}

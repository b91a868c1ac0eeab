package org.quillow.test;

/** The test library's own natives: engine set-up, frames and read-backs. */
final class GameHarness {
    private GameHarness() {}

    static native void setUp(String assets, String data, String clock);
    static native boolean launch();
    static native void tick(int frames);
    static native String runningScene();
    static native int storedInt(String key, int missing);
    static native int videoNotices();
    static native boolean isVideoReady();
    static native void sendMessage(int id);
    static native void requestVideo(int kind);
    static native void tearDown();
}

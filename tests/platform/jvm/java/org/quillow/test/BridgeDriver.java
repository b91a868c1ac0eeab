package org.quillow.test;

import static org.quillow.test.Checks.check;
import static org.quillow.test.Checks.expectCalls;

import java.nio.charset.StandardCharsets;
import org.quillow.GameActivity;
import org.quillow.JavaBridge;

/** Loads the native test library into this JVM and checks the traffic in both directions. */
public final class BridgeDriver {
    public static void main(String[] args) {
        System.loadLibrary(args.length > 0 ? args[0] : "quillow_jvm_test");
        JavaBridge.values.put(1, 1);
        JavaBridge.values.put(3, 29);

        // The native init entry keeps one application; a second init deletes the first.
        GameActivity.nativeInit();
        GameActivity.nativeInit();
        check(GameActivity.liveApplications() == 1, "one application alive, got " + GameActivity.liveApplications());
        check(GameActivity.nativeLaunch(), "launch answers true");
        expectCalls("launch", "log context attributes", "value 1", "value 3", "message 8",
                "event a_game_install lang@29#screen1");

        // Strings cross as UTF-16: letters past the BMP and ill-formed bytes arrive as they should.
        GameActivity.sendText("a_game_start", "Gr\u00fc\u00dfe \ud83d\ude00");
        byte[] bad = {'a', (byte) 0xff, 'b'};
        GameActivity.sendBytes(bad);
        expectCalls("strings", "event a_game_start Gr\u00fc\u00dfe \ud83d\ude00", "log a\ufffdb");
        check(GameActivity.askValue(2) == -1, "unanswered value is -1");
        check(GameActivity.askValue(JavaBridge.THROWING_ID) == -1, "a throwing Java method answers -1");
        expectCalls("values", "value 2", "value " + JavaBridge.THROWING_ID);

        // A thread the JVM does not know is attached for the calls and detached when it ends.
        int threadsBefore = Thread.activeCount();
        check(GameActivity.callFromNativeThread(42, 3) == 29, "value asked from a native thread");
        check(JavaBridge.callingThreads.size() == 2
                && !JavaBridge.callingThreads.get(0).equals(Thread.currentThread().getName()),
                "calls ran on another thread: " + JavaBridge.callingThreads);
        expectCalls("native thread", "message 42", "value 3");
        check(Thread.activeCount() == threadsBefore, "the attached thread is gone: " + Thread.activeCount()
                + " vs " + threadsBefore);

        // An instance entry point gets its object.
        check(new GameActivity().onTestEntry(20) == 21, "instance entry point");

        // Methods that are missing or have other signatures are never called.
        for (String path : new String[] {"org/quillow/test/WrongBridge", "org/quillow/NoSuchBridge"}) {
            GameActivity.useBridgeClass(path);
            check(GameActivity.askValue(1) == -1, path + ": value -1");
            GameActivity.sendText("name", "value");
            GameActivity.sendBytes("line".getBytes(StandardCharsets.UTF_8));
            check(GameActivity.callFromNativeThread(7, 1) == -1, path + ": value -1 from a native thread");
        }
        check(WrongBridge.calls == 0, "no method of another signature was called");
        expectCalls("missing methods");

        GameActivity.useBridgeClass("org/quillow/JavaBridge");
        check(GameActivity.askValue(3) == 29, "back on the bridge class");

        Checks.finish("bridge checks passed");
    }
}

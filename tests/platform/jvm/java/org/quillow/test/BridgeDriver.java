package org.quillow.test;

import static org.quillow.test.Checks.check;
import static org.quillow.test.Checks.expectCalls;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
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
        expectCalls("values", "value 2");
        expectLog("no failure so far");

        // A thrown Java exception is cleared and logged with its class and message, once per method
        // and kind, also on a thread attached from native code.
        for (int round = 0; round < 2; round++) {
            check(GameActivity.askValue(JavaBridge.THROWING_ID) == -1, "a throwing Java method answers -1");
            check(GameActivity.callFromNativeThread(JavaBridge.THROWING_ID, JavaBridge.THROWING_ID) == -1,
                    "a throwing Java method answers -1 on a native thread");
        }
        String thrower = "value " + JavaBridge.THROWING_ID;
        String message = "message " + JavaBridge.THROWING_ID;
        expectCalls("throwing calls", thrower, message, thrower, thrower, message, thrower);
        expectLog("thrown exceptions",
                "org/quillow/JavaBridge.getValueFromJava threw java.lang.IllegalStateException: no value 99",
                "org/quillow/JavaBridge.sendMessageToJava threw java.lang.IllegalArgumentException: no message 99");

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

        // A missing class, or methods missing or of other signatures, are never called; each is
        // logged once, when the bridge is made, and the calls stay silent.
        String[][] missing = {
            {"org/quillow/test/WrongBridge",
                "org/quillow/test/WrongBridge has no static method sendMessageToJava(I)V",
                "org/quillow/test/WrongBridge has no static method getValueFromJava(I)I",
                "org/quillow/test/WrongBridge has no static method logEvent(Ljava/lang/String;Ljava/lang/String;)V",
                "org/quillow/test/WrongBridge has no static method logToJava(Ljava/lang/String;)V"},
            {"org/quillow/NoSuchBridge", "class org/quillow/NoSuchBridge not found"},
            {"org/quillow/test/WrongBridge"},
        };
        for (String[] bridge : missing) {
            String path = bridge[0];
            GameActivity.useBridgeClass(path);
            for (int round = 0; round < 2; round++) {
                check(GameActivity.askValue(1) == -1, path + ": value -1");
                GameActivity.sendText("name", "value");
                GameActivity.sendBytes("line".getBytes(StandardCharsets.UTF_8));
                check(GameActivity.callFromNativeThread(7, 1) == -1, path + ": value -1 from a native thread");
            }
            expectLog(path, Arrays.copyOfRange(bridge, 1, bridge.length));
        }
        check(WrongBridge.calls == 0, "no method of another signature was called");
        expectCalls("missing methods");

        // One missing method leaves the others working, from a native thread too.
        GameActivity.useBridgeClass("org/quillow/test/PartialBridge");
        check(GameActivity.askValue(1) == 101, "partial bridge: value");
        check(GameActivity.callFromNativeThread(7, 2) == 102, "partial bridge: value from a native thread");
        GameActivity.sendText("name", "value");
        check(PartialBridge.messages == 1, "partial bridge: one message, got " + PartialBridge.messages);
        expectLog("partial bridge",
                "org/quillow/test/PartialBridge has no static method logEvent(Ljava/lang/String;Ljava/lang/String;)V",
                "org/quillow/test/PartialBridge has no static method logToJava(Ljava/lang/String;)V");

        GameActivity.useBridgeClass("org/quillow/JavaBridge");
        check(GameActivity.askValue(3) == 29, "back on the bridge class");

        Checks.finish("bridge checks passed");
    }

    /** The native log's lines since the last look: one for each fragment, in order, each holding it. */
    private static void expectLog(String what, String... fragments) {
        String text = GameActivity.takeNativeLog();
        List<String> lines = text.isEmpty() ? List.of() : Arrays.asList(text.split("\n"));
        boolean ok = lines.size() == fragments.length;
        for (int i = 0; ok && i < fragments.length; i++) ok = lines.get(i).contains(fragments[i]);
        check(ok, what + ": expected log lines with " + Arrays.asList(fragments) + ", got " + lines);
    }
}

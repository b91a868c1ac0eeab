package org.quillow.test;

import java.util.Arrays;
import java.util.List;
import org.quillow.JavaBridge;

/** The JVM drivers' checks: failures are counted and printed, and the driver ends with them. */
final class Checks {
    private static int failures = 0;

    private Checks() {}

    static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.err.println("FAIL: " + what);
        }
    }

    /** The calls that reached the bridge class since the last look, which are then dropped. */
    static void expectCalls(String what, String... expected) {
        List<String> want = Arrays.asList(expected);
        check(JavaBridge.calls.equals(want), what + ": expected " + want + ", got " + JavaBridge.calls);
        JavaBridge.calls.clear();
        JavaBridge.callingThreads.clear();
    }

    /** Exits with status 1 after failures, else prints the pass line. */
    static void finish(String passLine) {
        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println(passLine);
    }
}

package org.quillow;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** The Java side's bridge class as the test plays it: it records what the native code sends. */
public final class JavaBridge {
    public static final List<String> calls = new ArrayList<>();
    public static final List<String> callingThreads = new ArrayList<>();
    public static final Map<Integer, Integer> values = new HashMap<>();
    /** A message or a value query with this id throws, as a broken Java side would. */
    public static final int THROWING_ID = 99;

    private JavaBridge() {}

    private static synchronized void record(String call) {
        calls.add(call);
        callingThreads.add(Thread.currentThread().getName());
    }

    public static void sendMessageToJava(int id) {
        record("message " + id);
        if (id == THROWING_ID) throw new IllegalArgumentException("no message " + id);
    }

    public static int getValueFromJava(int id) {
        record("value " + id);
        if (id == THROWING_ID) throw new IllegalStateException("no value " + id);
        Integer v = values.get(id);
        return v == null ? -1 : v;
    }

    public static void logEvent(String name, String value) {
        record("event " + name + " " + value);
    }

    public static void logToJava(String line) {
        record("log " + line);
    }
}

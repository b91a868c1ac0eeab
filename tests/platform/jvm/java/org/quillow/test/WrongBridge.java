package org.quillow.test;

/** A bridge class whose methods have the right names but other signatures: none may be called. */
public final class WrongBridge {
    public static int calls = 0;

    private WrongBridge() {}

    public static void sendMessageToJava(long id) { calls++; }
    public static long getValueFromJava(int id) { calls++; return 5; }
    public static void logEvent(String name) { calls++; }
    public void logToJava(String line) { calls++; }
}

package org.quillow.test;

/** A bridge class with only two of the four methods: those two still work. */
public final class PartialBridge {
    public static int messages = 0;

    private PartialBridge() {}

    public static void sendMessageToJava(int id) { messages++; }
    public static int getValueFromJava(int id) { return id + 100; }
}

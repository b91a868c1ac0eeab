package org.quillow.test;

import static org.quillow.test.Checks.check;
import static org.quillow.test.Checks.expectCalls;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import org.quillow.GameActivity;
import org.quillow.JavaBridge;

/** Loads the game into this JVM, launches it and calls its entry points as the activity does. */
public final class GameDriver {
    public static void main(String[] args) throws Exception {
        System.loadLibrary(args[0]);
        Path data = Files.createTempDirectory("quillow-jvm-");
        try {
            run(args[1], data);
        } finally {
            GameHarness.tearDown();
            try (Stream<Path> paths = Files.walk(data)) {
                paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        Checks.finish("game entry checks passed");
    }

    private static void run(String assets, Path data) throws IOException, InterruptedException {
        JavaBridge.values.put(1, 1);
        JavaBridge.values.put(3, 29);
        GameHarness.setUp(assets, data.toString(), "2026-03-10 12:00:00");

        // The native init makes the game's application; its launch asks and reports through the bridge class.
        GameActivity.nativeInit();
        check(GameHarness.launch(), "launch answers true");
        expectCalls("first launch", "value 1", "value 3", "event a_game_install lang@29#screen1",
                "event a_test_bubble 1",
                "event a_game_start start_times@000#enter_days@000#enter_mons@00#max_level@0001#lang@29#ver@100",
                "event a_enter_play_times0 001@1");
        GameHarness.tick(1);
        check(GameHarness.runningScene().equals("SceneGame"), "first scene: " + GameHarness.runningScene());

        // Purchases reported from several Java threads at once: every one is counted.
        GameActivity activity = new GameActivity();
        List<Thread> threads = new ArrayList<>();
        for (int t = 0; t < 4; t++) {
            Thread thread = new Thread(() -> {
                for (int i = 0; i < 25; i++) activity.onItemBought(2);
            });
            threads.add(thread);
            thread.start();
        }
        for (Thread thread : threads) thread.join();
        check(GameHarness.storedInt("item_bought2", -100) == 100,
                "pending purchases of product 2: " + GameHarness.storedInt("item_bought2", -100));
        activity.onItemBought(-3);
        check(GameHarness.storedInt("item_bought-3", -100) == -100, "a negative product id is not counted");

        // Video status and a watched video, announced once at the next check.
        activity.onVideoStatus(1);
        check(GameHarness.isVideoReady(), "status 1: a video is ready");
        activity.onVideoStatus(2);
        check(!GameHarness.isVideoReady(), "status 2: no video is ready");
        GameHarness.requestVideo(4);
        activity.onVideoWatched();
        activity.onVideoWatched();
        GameHarness.tick(61);
        check(GameHarness.videoNotices() == 1, "one notice for the watched video: " + GameHarness.videoNotices());
        activity.onOfferwallStatus();
        activity.onShowOwnAd();

        // The interstitial is gated at level 1; other messages go.
        GameHarness.sendMessage(3);
        GameHarness.sendMessage(30);
        expectCalls("messages", "message 8", "message 30");
    }
}

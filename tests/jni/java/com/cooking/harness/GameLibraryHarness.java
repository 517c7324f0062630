package com.cooking.harness;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

import com.sdk.plinkad.PlinkadBridge;
import com.sdk.plinkad.PlinkadRewardedAdmob;
import org.libsdl.app.SDLActivity;

/**
 * The game's shared library in a plain JVM, started the way the Android app starts it:
 * System.loadLibrary (its JNI_OnLoad installs the ad bridge), then SDL_main on a thread of its
 * own, headless, playing the level select from a script that is fed line by line. The
 * rewarded-video request must arrive in the Java bridge class; the earned-reward native is then
 * called from a Java thread, and level 4 must be open in the store when the game has ended.
 *
 * Usage: GameLibraryHarness WORK_FOLDER RESOURCE_FOLDER. The work folder is emptied first and kept
 * afterwards, to look at a failure; the resource folder is given to the game with --resources,
 * as the Android app gives it the folder it unpacked its assets into.
 * Exit code 0 when all of it happened.
 */
public final class GameLibraryHarness {
    /** Generous: a sanitizer build on a busy machine is slow. Nothing waits this long when it works. */
    private static final long LIMIT_MILLIS = 90_000;

    /** Title screen, play, the level select; a locked level 4 offers a video; watch it. */
    private static final String TO_THE_VIDEO =
            "wait 3.5\n"
            + "tap 654 196\n"    // play
            + "wait 3.6\n"       // the level select, its buttons unfolded
            + "tap 1052 476\n"   // level 4, locked: the video offer opens
            + "wait 0.3\n"
            + "tap 702 226\n";   // watch: the game asks the ad bridge for a rewarded video

    /** The level select's reward poll runs every 0.1 s. */
    private static final String AFTER_THE_REWARD = "wait 0.5\n";

    private static volatile int gameStatus = Integer.MIN_VALUE;

    public static void main(String[] args) throws Exception {
        if (args.length != 2) {
            fail("usage: GameLibraryHarness WORK_FOLDER RESOURCE_FOLDER");
        }
        startWatchdog();
        Path work = Paths.get(args[0]);
        removeTree(work);
        Files.createDirectories(work);
        Path data = work.resolve("data");
        Path script = work.resolve("script.fifo");
        Files.deleteIfExists(script);
        makeFifo(script);

        System.loadLibrary("cooking");
        step("library loaded");
        // The ad network has a video ready before the level select is built, so levels 4 and 5
        // are locked; the callback comes from a Java thread of the ad SDK.
        PlinkadRewardedAdmob.fireFromJavaThread("loaded");

        String[] gameArgs = {"--headless", "--ads", "host", "--seed", "7", "--data", data.toString(),
                             "--resources", args[1], "--script", script.toString()};
        Thread game = new Thread(
                () -> gameStatus = SDLActivity.nativeRunMain("libcooking.so", "SDL_main", gameArgs), "SDLThread");
        game.start();
        step("game started through SDL_main");

        // Read and write: opening the pipe so does not wait for the game to open its script,
        // and a game that never does cannot hold the harness up.
        try (RandomAccessFile lines = new RandomAccessFile(script.toFile(), "rw")) {
            send(lines, TO_THE_VIDEO);
            if (!PlinkadBridge.awaitCall("RewardVideoAD", LIMIT_MILLIS, game)) {
                fail("no rewarded-video request reached the Java bridge (game status " + gameStatus
                     + "); calls: " + PlinkadBridge.takeCalls().replace('\n', ' '));
            }
            step("rewarded-video request arrived in the Java bridge");
            PlinkadRewardedAdmob.fireFromJavaThread("earned");
            step("earned-reward native called from a Java thread");
            send(lines, AFTER_THE_REWARD);
        }
        game.join(LIMIT_MILLIS);
        if (game.isAlive()) {
            fail("the game did not end when its script did");
        }
        if (gameStatus != 0) {
            fail("SDL_main returned " + gameStatus);
        }
        step("game ended with 0");

        List<String> store = Files.readAllLines(data.resolve("settings.store"), StandardCharsets.UTF_8);
        if (!store.contains("bool isLevelOpen4 true")) {
            fail("level 4 is not open in the store: " + store);
        }
        if (store.contains("bool isLevelOpen5 true")) {
            fail("level 5 opened too: " + store);
        }
        step("level 4 is open in the store, level 5 is not");
        System.exit(0);
    }

    private static void send(RandomAccessFile pipe, String text) throws IOException {
        pipe.write(text.getBytes(StandardCharsets.UTF_8));
    }

    private static void removeTree(Path root) throws IOException {
        if (!Files.exists(root)) {
            return;
        }
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path p : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator) {
                Files.delete(p);
            }
        }
    }

    private static void makeFifo(Path path) throws IOException, InterruptedException {
        Process mkfifo = new ProcessBuilder("mkfifo", path.toString()).inheritIO().start();
        if (mkfifo.waitFor() != 0) {
            fail("mkfifo " + path + " failed");
        }
    }

    /** Ends a stuck run (a game that never opens its script, say) with a message. */
    private static void startWatchdog() {
        Thread watchdog = new Thread(() -> {
            try {
                Thread.sleep(2 * LIMIT_MILLIS);
            } catch (InterruptedException e) {
                return;
            }
            System.err.println("harness: stuck for " + 2 * LIMIT_MILLIS / 1000 + " s; game status " + gameStatus);
            Runtime.getRuntime().halt(3);
        }, "watchdog");
        watchdog.setDaemon(true);
        watchdog.start();
    }

    private static void step(String what) {
        System.out.println("harness: " + what);
    }

    private static void fail(String why) {
        System.err.println("harness: FAILED: " + why);
        Runtime.getRuntime().halt(1);
    }
}

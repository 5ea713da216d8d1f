package com.quorvane.sdk;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.UUID;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** The desktop host: it loads the game library, gives it a window and answers its questions. */
public final class GameActivity {
    private static final int EXIT_CONFIRMED = 0;
    private static final long SECONDS_TO_QUIT = 5;

    private static GameActivity instance;

    private final Options options;
    private final CountDownLatch ended = new CountDownLatch(1);

    private GameActivity(Options options) {
        this.options = options;
    }

    public static void main(String[] arguments) throws IOException {
        try {
            Options options = new Options(arguments);
            if (options.help) {
                GameActivity.class.getResourceAsStream("/usage.txt").transferTo(System.out);
                return;
            }
            instance = new GameActivity(options);
            System.exit(instance.run());
        } catch (LaunchException e) {
            System.err.println("dragonward: " + e.getMessage());
            System.exit(1);
        }
    }

    private int run() throws LaunchException, IOException {
        Path packaged = findPackagedFiles();
        try (DataDirectory data = new DataDirectory(options.dataDirectory);
             GameWindow window = new GameWindow("Dragonward", options.width, options.height)) {
            System.loadLibrary("dragonward");
            nativeInitJNI(this);
            Runtime.getRuntime().addShutdownHook(new Thread(this::quitAndWait));
            return new GameRenderer(packaged, data.path(), this::quit)
                .run(window, options.width, options.height);
        } finally {
            ended.countDown();
        }
    }

    /** The folder of the packaged files, once all that its list of contents names are there. */
    private static Path findPackagedFiles() throws LaunchException, IOException {
        Path directory = Path.of(System.getProperty("dragonward.assets", "assets"));
        for (String name : Files.readAllLines(require(directory.resolve("contents.txt")))) {
            require(directory.resolve(name));
        }
        return directory;
    }

    private static Path require(Path file) throws LaunchException {
        if (!Files.isReadable(file)) {
            throw new LaunchException(file + " is missing; run ./play to build the game's files");
        }
        return file;
    }

    private void quit() {
        nativeExitCallBack(EXIT_CONFIRMED);
    }

    /** Gives the game time to save when the process is told to stop, as by Ctrl-C. */
    private void quitAndWait() {
        if (ended.getCount() == 0) {
            return;
        }
        quit();
        try {
            ended.await(SECONDS_TO_QUIT, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    // The library finds the methods below by name.

    public static Object getJniInstance() {
        return instance;
    }

    /** Stands for the installation, and tells nothing about the machine. */
    public String getUUID() {
        String folder = options.dataDirectory.toAbsolutePath().toString();
        return UUID.nameUUIDFromBytes(folder.getBytes(StandardCharsets.UTF_8)).toString();
    }

    public String getChannelId() {
        return "desktop";
    }

    public String getSubChannelId() {
        return Integer.toString(options.edition);
    }

    /** The reports only go to the log, which needs no key. */
    public String getAnalyticsKey() {
        return "";
    }

    /** There is nothing to show: the library's log line of this call is the whole advertisement. */
    public void showAd() {}

    public boolean isMusicEnabled() {
        return options.music;
    }

    /** The desktop has no exit window of its own, so the game shows its own question. */
    public boolean exitGameWindow() {
        return false;
    }

    public int getGameName() {
        return options.edition;
    }

    private native void nativeInitJNI(Object host);

    private native void nativeExitCallBack(int code);
}

package com.quorvane.sdk;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/**
 * The player's folder, claimed for this process so that two games never overwrite each other's
 * save. The system drops the claim when the process ends, however it ends.
 */
final class DataDirectory implements AutoCloseable {
    private final Path path;
    private final FileChannel lockFile;

    DataDirectory(Path wanted) throws LaunchException {
        path = wanted.toAbsolutePath();
        try {
            Files.createDirectories(path);
            if (!Files.isWritable(path)) {
                throw unwritable();
            }
            lockFile = FileChannel.open(
                path.resolve("lock"), StandardOpenOption.CREATE, StandardOpenOption.WRITE);
            if (lockFile.tryLock() == null) {
                throw new LaunchException("the game is already running on " + path
                    + "; close it, or choose another folder with --data-dir");
            }
        } catch (IOException e) {
            throw unwritable();
        }
    }

    Path path() {
        return path;
    }

    @Override
    public void close() throws IOException {
        lockFile.close();
    }

    private LaunchException unwritable() {
        return new LaunchException(
            "cannot write to " + path + "; choose another folder with --data-dir");
    }
}

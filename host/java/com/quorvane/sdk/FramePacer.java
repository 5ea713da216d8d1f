package com.quorvane.sdk;

import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;

/** Holds the loop to 60 frames a second on any monitor: shots move by the frame. */
final class FramePacer {
    private static final long FRAME_NANOS = TimeUnit.SECONDS.toNanos(1) / 60;

    private long due = System.nanoTime();

    /** Sleeps until the next frame is due. A slightly late frame is made up for; a stall is not. */
    void awaitNextFrame() {
        due += FRAME_NANOS;
        long now = System.nanoTime();
        if (now - due > FRAME_NANOS) {
            due = now;
        }
        for (; now - due < 0; now = System.nanoTime()) {
            LockSupport.parkNanos(due - now);
        }
    }
}

package com.quorvane.sdk;

/** The game cannot start. The message is the one line that tells the player what to do. */
final class LaunchException extends Exception {
    private static final long serialVersionUID = 1L;

    LaunchException(String advice) {
        super(advice);
    }
}

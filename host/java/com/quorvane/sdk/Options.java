package com.quorvane.sdk;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** What the command line asks for. */
final class Options {
    private static final Pattern SIZE = Pattern.compile("([1-9][0-9]{2,3})x([1-9][0-9]{2,3})");
    private static final Pattern EDITION = Pattern.compile("[0-3]");
    private static final Pattern SWITCH = Pattern.compile("on|off");
    private static final Pattern FOLDER = Pattern.compile("(?!--).+");

    int width = 1136;
    int height = 640;
    Path dataDirectory = defaultDataDirectory();
    int edition = 0;
    boolean music = true;
    boolean help = false;

    Options(String[] arguments) throws LaunchException {
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) {
            read(rest.next(), rest);
        }
    }

    private void read(String option, Iterator<String> rest) throws LaunchException {
        switch (option) {
            case "--size" -> {
                Matcher size = value(option, rest, SIZE, "WxH, each from 100 to 9999");
                width = Integer.parseInt(size.group(1));
                height = Integer.parseInt(size.group(2));
            }
            case "--data-dir" ->
                dataDirectory = Path.of(value(option, rest, FOLDER, "a folder").group());
            case "--edition" ->
                edition = Integer.parseInt(value(option, rest, EDITION, "0, 1, 2 or 3").group());
            case "--music" -> music = value(option, rest, SWITCH, "on or off").group().equals("on");
            case "--help" -> help = true;
            default -> throw new LaunchException("unknown option " + option + "; see --help");
        }
    }

    private static Matcher value(String option, Iterator<String> rest, Pattern form, String wanted)
            throws LaunchException {
        Matcher value = form.matcher(rest.hasNext() ? rest.next() : "");
        if (!value.matches()) {
            throw new LaunchException(option + " takes " + wanted + "; see --help");
        }
        return value;
    }

    private static Path defaultDataDirectory() {
        // By the XDG rules, a value that is not an absolute path counts as unset.
        Path base = Path.of(System.getenv().getOrDefault("XDG_DATA_HOME", ""));
        if (!base.isAbsolute()) {
            String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
            base = Path.of(home, ".local", "share");
        }
        return base.resolve("dragonward");
    }
}

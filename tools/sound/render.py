"""Takes one sound from its definition to the bytes of its Ogg file."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from catalogue import SOUND_FONT
from dsp import RATE, samples
from effect import mix_effect
from mastering import master
from score import RING_OUT_SECONDS, Score

VORBIS_QUALITY = 4
SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,  # Unpacks only the instruments that play.
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.65,
    "synth.reverb.damp": 0.35,
    "synth.reverb.width": 1,
    "synth.reverb.level": 0.7,
}


def render(sound):
    """Returns the Ogg Vorbis file of a catalogue entry."""
    if sound.kind == "effect":
        return _encode(master(*mix_effect(**sound.definition)))
    score = Score(**sound.definition)
    signal = perform(score)
    if score.level == "tune":
        signal = _close_loop(signal, samples(score.seconds))
    return _encode(master(signal, score.level))


def perform(score):
    """Plays a score on the sound font and returns it in stereo, with its ring-out."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        score.to_midi().save(midi)
        settings = [f"-o{name}={value}" for name, value in SYNTH_SETTINGS.items()]
        output = ["-r", RATE, "-T", "raw", "-O", "float", "-E", "little", "-F", raw]
        _run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi])
        signal = np.fromfile(raw, "<f4").reshape(-1, 2)
    return signal[: samples(score.seconds + RING_OUT_SECONDS)]


def _close_loop(signal, length):
    """Lets the last notes ring on into the first bar, as they would in a repeat."""
    loop, tail = signal[:length].copy(), signal[length:]
    loop[: len(tail)] += tail
    return loop


def _encode(signal):
    """Encodes with a fixed stream number, so that the same samples give the same bytes."""
    pcm = np.round(signal * np.iinfo(np.int16).max).astype("<i2").tobytes()
    layout = ["--raw", "--raw-rate", RATE, "--raw-chan", signal.shape[1]]
    return _run(["oggenc", "--quiet", "--serial", 1, "-q", VORBIS_QUALITY, *layout, "-"], pcm)


def _run(command, data=b""):
    result = subprocess.run(list(map(str, command)), input=data, capture_output=True)
    if result.returncode != 0:
        raise OSError(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout

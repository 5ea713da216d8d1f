"""Arranges a score's sections and instruments into a MIDI performance."""

import random
import re
from dataclasses import dataclass

import mido

import notation

TICKS_PER_BEAT = 480
RING_OUT_SECONDS = 3
DRUM_CHANNEL = 9
MELODIC_CHANNELS = [channel for channel in range(16) if channel != DRUM_CHANNEL]
VOLUME_CONTROL, PAN_CONTROL, REVERB_CONTROL = 7, 10, 91
MIDI_MAX = 127
VELOCITY = 88
DOWNBEAT_ACCENT, BEAT_ACCENT = 10, 5
UNEVENNESS = 4  # A player never strikes twice alike.
STROKES = {"x": 1.0, "o": 0.68}


def _controller(channel, control, share):
    value = round(MIDI_MAX * share)
    return mido.Message("control_change", channel=channel, control=control, value=value)


@dataclass
class Instrument:
    """A General MIDI `program` (counted from 0), or one `drum` key of the kit."""

    program: int = 0
    drum: int | None = None
    gain: float = 0  # Decibels, at most 0.
    pan: float = 0  # From -1 (left) to 1 (right).
    reverb: float = 0.35
    lowest: str = "C4"  # Where its chords and chord degrees start.
    octave: int = 0
    sustain: float = 0.95  # The share of its written length that a note sounds.

    @property
    def _fader(self):
        """The gain as MIDI wants it, whose loudness goes with the square of the value."""
        return 10 ** (self.gain / 40)

    def setup(self, channel):
        """The messages that prepare its channel. The drums share one, and leave it centred."""
        is_drum = self.drum is not None
        return [
            mido.Message("program_change", channel=channel, program=self.program),
            _controller(channel, VOLUME_CONTROL, 1 if is_drum else self._fader),
            _controller(channel, PAN_CONTROL, (self.pan + 1) / 2),
            _controller(channel, REVERB_CONTROL, self.reverb),
        ]

    def strike(self, symbol, chord):
        """The keys of a step, and how hard they are struck (1 is normal)."""
        if self.drum is not None:
            return [self.drum], STROKES[symbol] * self._fader
        keys = notation.keys(symbol, chord, notation.note_key(self.lowest))
        return [key + self.octave * notation.OCTAVE for key in keys], 1


class Score:
    """A piece of music. The arguments are the top-level keys of its file."""

    def __init__(self, level, tempo, beats, form, instruments, sections, phrases=None):
        self.level = level
        self._tempo = tempo
        self._beats = beats
        self._phrases = phrases or {}
        self._instruments = {name: Instrument(**table) for name, table in instruments.items()}
        self._form = [(name, self._lines(sections, name)) for name in form]
        free = list(MELODIC_CHANNELS)
        self._channels = {
            name: free.pop(0) if instrument.drum is None else DRUM_CHANNEL
            for name, instrument in self._instruments.items()
        }

    @property
    def seconds(self):
        """The written length, without the ring-out."""
        return sum(self._bars(lines) for _, lines in self._form) * self._beats * 60 / self._tempo

    def to_midi(self):
        """The performance as a MIDI file; the same score always gives the same one."""
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self._tempo))])
        for name, instrument in self._instruments.items():
            track.extend(instrument.setup(self._channels[name]))
        now = 0
        for beat, message in sorted(self._events(), key=lambda event: event[0]):
            message.time = round(beat * TICKS_PER_BEAT) - now
            now += message.time
            track.append(message)
        end = round((self.seconds + RING_OUT_SECONDS) * self._tempo / 60 * TICKS_PER_BEAT)
        track.append(mido.MetaMessage("end_of_track", time=end - now))
        return mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track])

    def _lines(self, sections, name):
        """A section's lines, over those of the section it is `like`, with phrases filled in."""
        own = dict(sections[name])
        inherited = self._lines(sections, own.pop("like")) if "like" in own else {}
        return inherited | {
            player: re.sub(r"@(\w+)", lambda match: self._phrases[match[1]], line)
            for player, line in own.items()
        }

    @staticmethod
    def _bars(lines):
        return lines["chords"].count("|") + 1

    def _events(self):
        """Yields (beat, message) for every note of the piece."""
        offset = 0
        for section, lines in self._form:
            for player in sorted(lines.keys() - {"chords"}):
                try:
                    yield from self._play(player, lines, offset)
                except ValueError as error:
                    raise ValueError(f"section {section}, {player}: {error}") from error
            offset += self._bars(lines) * self._beats

    def _play(self, player, lines, offset):
        """Yields one instrument's events in a section that starts at the beat `offset`."""
        instrument, channel = self._instruments[player], self._channels[player]
        chords = notation.read_line(lines["chords"], self._beats, self._bars(lines))
        touch = random.Random(f"{player} {offset}")
        for step in notation.read_line(lines[player], self._beats, self._bars(lines)):
            chord = next(chord for chord in reversed(chords) if chord.start <= step.start)
            keys, force = instrument.strike(step.symbol, chord.symbol)
            velocity = VELOCITY + self._accent(step.start) + touch.randint(-UNEVENNESS, UNEVENNESS)
            start = offset + step.start
            for key in keys:
                note = {"channel": channel, "note": key}
                yield start, mido.Message("note_on", velocity=round(velocity * force), **note)
                yield start + step.length * instrument.sustain, mido.Message("note_off", **note)

    def _accent(self, beat):
        if beat % self._beats == 0:
            return DOWNBEAT_ACCENT
        return BEAT_ACCENT if beat % 1 == 0 else 0

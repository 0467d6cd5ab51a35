#!/usr/bin/env python3
"""Synthesises Starfold's sound clips into assets/Music/ (16-bit mono WAV).

Standard library only and a fixed random seed, so running it again gives byte-identical files:
    python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 44100          # effects
MUSIC_RATE = 22050    # the background loop: soft and long, half the rate keeps the file small
MAX_PARTIAL_HZ = 12000  # brighter partials only sound shrill on phone speakers
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Music")

NOTE_STEPS = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}

# Partial tables (ratio, level): a plucked music-box tone, a glassy bell, a soft pad.
PLUCK = ((1, 1.0), (2, 0.32), (3, 0.12), (4, 0.05))
BELL = ((1, 1.0), (2.76, 0.18), (5.4, 0.06))
PAD = ((1, 1.0), (2, 0.18), (3, 0.05))


def freq(name):
    """'A4' -> 440.0, 'C#5' -> 554.4."""
    return 440.0 * 2 ** ((NOTE_STEPS[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


def silence(seconds, rate=RATE):
    return [0.0] * int(round(seconds * rate))


def mix_in(buf, start, clip, rate=RATE, gain=1.0):
    """Adds clip into buf at start seconds; whatever would run past the end is dropped."""
    offset = int(round(start * rate))
    for i, v in enumerate(clip[: max(0, len(buf) - offset)]):
        buf[offset + i] += v * gain


def tone(hz, seconds, rate=RATE, partials=PLUCK, attack=0.004, decay=0.25, release=0.02, vibrato=0.0):
    """Additive tone: a short linear attack, exponential decay, a cosine release so the end is silent."""
    n = int(round(seconds * rate))
    rel = max(1, int(release * rate))
    out = []
    for i in range(n):
        t = i / rate
        env = min(1.0, t / attack) * math.exp(-t / decay)
        if i >= n - rel:
            env *= 0.5 + 0.5 * math.cos(math.pi * (i - (n - rel)) / rel)
        wobble = 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        out.append(env * sum(level * math.sin(2 * math.pi * hz * ratio * wobble * t)
                             for ratio, level in partials if hz * ratio < min(MAX_PARTIAL_HZ, rate / 2)))
    return out


def sweep(f0, f1, seconds, rate=RATE, decay=0.03):
    """Sine gliding exponentially from f0 to f1: the 'bloop' of a bubble."""
    out, phase = [], 0.0
    n = int(round(seconds * rate))
    for i in range(n):
        t = i / rate
        hz = f0 * (f1 / f0) ** min(1.0, t / (seconds * 0.5))
        phase += 2 * math.pi * hz / rate
        env = min(1.0, t / 0.002) * math.exp(-t / decay)
        out.append(env * (math.sin(phase) + 0.15 * math.sin(2 * phase)))
    return out


def noise_burst(seconds, rng, rate=RATE, decay=0.004, smooth=0.35):
    """Low-passed noise tick, for the body of a click."""
    out, y = [], 0.0
    for i in range(int(round(seconds * rate))):
        y += smooth * (rng.uniform(-1, 1) - y)
        out.append(y * math.exp(-i / rate / decay))
    return out


def low_pass(buf, cutoff, rate):
    a = 1 - math.exp(-2 * math.pi * cutoff / rate)
    out, y = [], 0.0
    for v in buf:
        y += a * (v - y)
        out.append(y)
    return out


def finish(buf, peak, rate=RATE, fade_in=0.003, fade_out=0.02):
    """Normalises to peak and applies cosine fades at both ends so playback never clicks."""
    top = max(abs(v) for v in buf) or 1.0
    out = [v * peak / top for v in buf]
    for count, index in ((int(fade_in * rate), lambda k: k), (int(fade_out * rate), lambda k: len(out) - 1 - k)):
        for k in range(count):
            out[index(k)] *= 0.5 - 0.5 * math.cos(math.pi * k / count)
    out[0] = out[-1] = 0.0
    return out


def write_wav(name, buf, rate=RATE):
    path = os.path.join(OUT_DIR, name)
    with wave.open(path, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(rate)
        wav.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in buf))
    print(f"{os.path.normpath(path)}: {len(buf) / rate:.2f} s")


def arpeggio(notes, step, length, partials=PLUCK, decay=0.22, gain=1.0, start=0.0, buf=None, vibrato=0.0):
    """Plays notes one after another, step seconds apart, each ringing to the end of the clip."""
    buf = buf if buf is not None else silence(length)
    for k, name in enumerate(notes):
        at = start + k * step
        mix_in(buf, at, tone(freq(name), length - at, partials=partials, decay=decay, vibrato=vibrato), gain=gain)
    return buf


def make_pop(rng):
    buf = silence(0.12)
    mix_in(buf, 0.0, sweep(330, 1050, 0.12, decay=0.032))
    mix_in(buf, 0.0, noise_burst(0.01, rng, decay=0.002), gain=0.15)
    return finish(buf, 0.7, fade_out=0.015)


def make_button(rng):
    buf = silence(0.08)
    mix_in(buf, 0.0, tone(1250, 0.08, partials=((1, 1.0), (2.1, 0.25)), attack=0.001, decay=0.012))
    mix_in(buf, 0.0, noise_burst(0.02, rng, decay=0.003, smooth=0.2), gain=0.5)
    return finish(buf, 0.5, fade_in=0.001, fade_out=0.01)


def make_coin(_rng):
    buf = silence(0.25)
    mix_in(buf, 0.0, tone(freq("B5"), 0.075, partials=BELL, attack=0.002, decay=0.08, release=0.015))
    mix_in(buf, 0.065, tone(freq("E6"), 0.185, partials=BELL, attack=0.002, decay=0.09, release=0.04))
    return finish(buf, 0.7, fade_out=0.03)


# Praise jingles for groups of 5, 6, 7 and 8 or more, from the plainest to the grandest:
# more notes, more voices, more sparkle.
def make_great(_rng):
    buf = arpeggio(["C5", "E5", "G5", "C6"], 0.085, 0.62, decay=0.2)
    return finish(buf, 0.75, fade_out=0.06)


def make_amazing(_rng):
    buf = arpeggio(["D5", "F#5", "A5", "D6", "F#6"], 0.075, 0.7, decay=0.22)
    arpeggio(["D4", "A4", "D5"], 0.15, 0.7, decay=0.3, gain=0.35, buf=buf)
    return finish(buf, 0.78, fade_out=0.07)


def make_unbelievable(_rng):
    buf = arpeggio(["E5", "G#5", "B5", "E6"], 0.07, 0.8, decay=0.25)
    arpeggio(["G#5", "B5", "E6", "G#6"], 0.07, 0.8, decay=0.25, gain=0.45, start=0.035, buf=buf)
    arpeggio(["B6", "E7"], 0.06, 0.8, partials=BELL, decay=0.12, gain=0.3, start=0.34, buf=buf)
    mix_in(buf, 0.0, tone(freq("E3"), 0.8, partials=PAD, attack=0.05, decay=0.5), gain=0.3)
    return finish(buf, 0.8, fade_out=0.08)


def make_excellent(_rng):
    buf = arpeggio(["F5", "A5", "C6", "F6", "A6", "C7"], 0.06, 0.9, decay=0.18)
    # the closing chord rings on with a little vibrato over a warm low chord
    arpeggio(["F6", "A6", "C7"], 0.0, 0.9, decay=0.3, gain=0.4, start=0.38, buf=buf, vibrato=0.004)
    for name in ("F3", "C4", "A4"):
        mix_in(buf, 0.0, tone(freq(name), 0.9, partials=PAD, attack=0.06, decay=0.6), gain=0.22)
    arpeggio(["C7", "F7", "A7"], 0.05, 0.9, partials=BELL, decay=0.1, gain=0.25, start=0.45, buf=buf)
    return finish(buf, 0.82, fade_out=0.1)


# Level end: a rising major cadence for a pass, a soft falling minor line for a loss.
def make_win(_rng):
    buf = arpeggio(["G4", "C5", "E5", "G5", "C6"], 0.09, 1.0, decay=0.25)
    for name in ("C4", "E4", "G4"):
        mix_in(buf, 0.36, tone(freq(name), 0.64, partials=PAD, attack=0.04, decay=0.5), gain=0.25)
    return finish(buf, 0.78, fade_out=0.12)


def make_lose(_rng):
    buf = arpeggio(["E5", "C5", "A4", "E4"], 0.16, 1.0, decay=0.3)
    mix_in(buf, 0.0, tone(freq("A3"), 1.0, partials=PAD, attack=0.08, decay=0.6), gain=0.25)
    return finish(low_pass(buf, 3000, RATE), 0.6, fade_out=0.15)


# The background loop: C - Am - F - G at 100 beats a minute, two bars each. The last quarter second fades out,
# so each pass ends on a soft breath rather than a cut and the restart never clicks.
BEAT = 0.6
CHORDS = (("C3", "G3", "E4"), ("A2", "E3", "C4"), ("F2", "C3", "A3"), ("G2", "D3", "B3"))
MELODY = (  # (beat within the chord's two bars, note, beats)
    ((0, "E5", 1), (1, "G5", 1), (2, "A5", 1), (3, "G5", 1), (4, "E5", 2), (6, "D5", 2)),
    ((0, "C5", 1), (1, "E5", 1), (2, "A5", 2), (4, "G5", 1), (5, "E5", 1), (6, "C5", 2)),
    ((0, "A4", 1), (1, "C5", 1), (2, "F5", 1), (3, "E5", 1), (4, "D5", 2), (6, "C5", 2)),
    ((0, "D5", 1), (1, "E5", 1), (2, "G5", 2), (4, "A5", 1), (5, "G5", 1), (6, "D5", 1.5)),
)


def make_bg(_rng):
    rate = MUSIC_RATE
    bars = 8 * BEAT
    total = bars * len(CHORDS)
    buf = silence(total, rate)
    for k, (chord, tune) in enumerate(zip(CHORDS, MELODY)):
        start = k * bars
        for name in chord:  # a pad that swells in and fades under the next chord
            mix_in(buf, start, tone(freq(name), bars + 0.3, rate, partials=PAD, attack=0.5, decay=6.0, release=0.6),
                   rate, gain=0.16)
        arp = (chord[0], chord[1], chord[2], chord[1])
        for eighth in range(16):  # a quiet music-box arpeggio on the eighths
            name = arp[eighth % 4][:-1] + str(int(arp[eighth % 4][-1]) + 1)
            mix_in(buf, start + eighth * BEAT / 2, tone(freq(name), 0.9, rate, decay=0.25, release=0.2),
                   rate, gain=0.07)
        for beat, name, beats in tune:
            mix_in(buf, start + beat * BEAT,
                   tone(freq(name), beats * BEAT + 0.25, rate, partials=PLUCK, attack=0.01, decay=0.45, release=0.2),
                   rate, gain=0.2)
    return finish(low_pass(buf, 3800, rate), 0.32, rate, fade_in=0.02, fade_out=0.25)


CLIPS = (
    ("pop.wav", make_pop, RATE),
    ("button.wav", make_button, RATE),
    ("coin.wav", make_coin, RATE),
    ("great.wav", make_great, RATE),
    ("excellent.wav", make_excellent, RATE),
    ("amazing.wav", make_amazing, RATE),
    ("unbelievable.wav", make_unbelievable, RATE),
    ("win.wav", make_win, RATE),
    ("lose.wav", make_lose, RATE),
    ("bg.wav", make_bg, MUSIC_RATE),
)


# The rapid-tap envelope's taps 1 to 8: a major scale rising one step a tap, so a bar climbs an octave.
TAP_NOTES = ("C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6")


def make_tap(note):
    return lambda _rng: finish(tone(freq(note), 0.16, partials=BELL, decay=0.07), 0.6)


TAP_CLIPS = tuple((os.path.join("Liandian", f"{k + 1}.wav"), make_tap(note), RATE) for k, note in enumerate(TAP_NOTES))


def main():
    os.makedirs(os.path.join(OUT_DIR, "Liandian"), exist_ok=True)
    for name, make, rate in CLIPS + TAP_CLIPS:
        write_wav(name, make(random.Random(name)), rate)


if __name__ == "__main__":
    main()

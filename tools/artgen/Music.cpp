// The music: twelve bars in F major at 100 beats a minute (28.8 s), a music-box tune over soft
// pads, bells and bass. Every note is mixed as part of a loop, so the tails of the last bar sound
// under the first and the track repeats without a seam.
#include <vector>

#include "tools/artgen/SoundCatalog.h"

namespace artgen {

namespace {

constexpr double kBeat = 0.6;
constexpr int kBars = 12;
constexpr double kBar = 4 * kBeat;
constexpr double kMusicPeak = 0.4;

struct Chord {
    double tones[3];  // close voicing around middle C
    double root;      // bass
};

// F Dm Bb C | F Am Bb C | Dm Bb Gm C: the last bar leans back into the first.
const Chord kChords[kBars] = {
    {{60, 65, 69}, 53}, {{62, 65, 69}, 50}, {{62, 65, 70}, 46}, {{60, 64, 67}, 48},
    {{60, 65, 69}, 53}, {{60, 64, 69}, 45}, {{62, 65, 70}, 46}, {{60, 64, 67}, 48},
    {{62, 65, 69}, 50}, {{62, 65, 70}, 46}, {{62, 67, 70}, 43}, {{60, 64, 67}, 48},
};

struct MelodyNote {
    double midi;  // 0 is a rest
    double beats;
};

const std::vector<MelodyNote> kMelody[kBars] = {
    {{69, 1}, {72, 1}, {77, 2}},          {{76, 1}, {74, 1}, {69, 2}},
    {{70, 1}, {74, 1}, {77, 1}, {74, 1}}, {{72, 1.5}, {70, 0.5}, {67, 2}},
    {{69, 1}, {72, 1}, {77, 1}, {79, 1}}, {{81, 2}, {79, 1}, {76, 1}},
    {{77, 1}, {74, 1}, {70, 1}, {74, 1}}, {{72, 2}, {76, 2}},
    {{77, 1}, {76, 1}, {74, 2}},          {{74, 1}, {72, 1}, {70, 2}},
    {{70, 1}, {69, 1}, {67, 1}, {70, 1}}, {{72, 3}, {0, 1}},
};

Note MusicBox(double start, double midi, double beats) {
    Note note;
    note.start = start;
    note.frequency = MidiToFrequency(midi);
    note.duration = beats * kBeat * 0.85;
    note.attack = 0.006;
    note.decay = 1.6;
    note.release = 0.35;
    note.gain = 0.32;
    note.partials = {{1, 1, 0}, {2, 0.25, 4}, {3, 0.07, 8}, {4, 0.04, 12}};
    return note;
}

Note Pad(double start, double midi) {
    Note note;
    note.start = start;
    note.frequency = MidiToFrequency(midi);
    note.duration = kBar - 0.25;
    note.attack = 0.5;
    note.release = 0.9;
    note.gain = 0.085;
    note.wave = Waveform::Triangle;
    note.lowpass = 900;
    // A slightly detuned twin gives the pad a slow, gentle chorus.
    note.partials = {{1, 1, 0}, {1.004, 0.6, 0}};
    return note;
}

Note Bell(double start, double midi) {
    Note note;
    note.start = start;
    note.frequency = MidiToFrequency(midi);
    note.duration = 0.05;
    note.attack = 0.004;
    note.decay = 6;
    note.release = 0.25;
    note.gain = 0.1;
    note.partials = {{1, 1, 0}, {3, 0.12, 10}};
    return note;
}

Note Bass(double start, double midi) {
    Note note;
    note.start = start;
    note.frequency = MidiToFrequency(midi);
    note.duration = 1.6 * kBeat;
    note.attack = 0.015;
    note.decay = 1.2;
    note.release = 0.3;
    note.gain = 0.3;
    note.partials = {{1, 1, 0}, {2, 0.35, 2}};
    return note;
}

void AddBar(SoundBuffer& buffer, int bar) {
    double barStart = bar * kBar;
    const Chord& chord = kChords[bar];
    for (double tone : chord.tones) buffer.AddNoteLooped(Pad(barStart, tone));
    buffer.AddNoteLooped(Bass(barStart, chord.root));
    buffer.AddNoteLooped(Bass(barStart + 2 * kBeat, chord.root + 7));

    const double arpeggio[8] = {chord.tones[0], chord.tones[1], chord.tones[2], chord.tones[0] + 12,
                                chord.tones[2], chord.tones[1], chord.tones[2], chord.tones[0] + 12};
    for (int step = 0; step < 8; ++step)
        buffer.AddNoteLooped(Bell(barStart + step * kBeat / 2, arpeggio[step]));

    double at = barStart;
    for (const MelodyNote& note : kMelody[bar]) {
        if (note.midi > 0) buffer.AddNoteLooped(MusicBox(at, note.midi, note.beats));
        at += note.beats * kBeat;
    }
}

}  // namespace

SoundBuffer MakeMusic() {
    SoundBuffer buffer(kMusicSampleRate, kBars * kBar);
    for (int bar = 0; bar < kBars; ++bar) AddBar(buffer, bar);
    buffer.NormalizePeak(kMusicPeak);
    return buffer;
}

}  // namespace artgen

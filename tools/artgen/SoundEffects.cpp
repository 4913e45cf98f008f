// The eight sound effects: short, soft-edged and at a moderate level, so they sit under the music.
#include <utility>

#include "tools/artgen/SoundCatalog.h"

namespace artgen {

namespace {

// Level of every effect's loudest sample: about -6 dB below full scale, clicks a little softer.
constexpr double kEffectPeak = 0.5;
constexpr double kSustainedPeak = 0.34;
// About 176 samples at the effects' rate.
constexpr double kEdgeFade = 0.004;

// The 4.2 partial is not a whole multiple of the note's frequency, which adds the slightly
// metallic colour of a struck bell.
const std::vector<Partial> kBell{{1, 1, 0}, {2, 0.32, 7}, {3, 0.12, 12}, {4.2, 0.05, 18}};

// Every effect ends here. Because the peak is rescaled, the gains inside an effect set only the
// balance between its notes, not its final loudness. The fade brings the edges in softly, so
// playback does not start or stop with a click.
SoundBuffer Finish(SoundBuffer buffer, double peak) {
    buffer.NormalizePeak(peak);
    buffer.FadeEdges(kEdgeFade);
    return buffer;
}

// The strike is only 0.06 s long, so most of what is heard is the 0.35 s release. Callers that
// need a tighter sound shorten the release on the returned note.
Note Chime(double start, double midi, double gain) {
    Note note;
    note.start = start;
    note.frequency = MidiToFrequency(midi);
    note.duration = 0.06;
    note.attack = 0.003;
    note.decay = 5;
    note.release = 0.35;
    note.gain = gain;
    note.partials = kBell;
    return note;
}

SoundBuffer MakeClick() {
    SoundBuffer buffer(kEffectSampleRate, 0.07);
    Note tick;
    tick.frequency = 1500;
    tick.glideTo = 900;
    tick.duration = 0.012;
    tick.attack = 0.0015;
    tick.decay = 30;
    tick.release = 0.03;
    tick.partials = {{1, 1, 0}, {2, 0.2, 80}};
    buffer.AddNote(tick);
    // Copying the tick keeps its envelope and partials, so the two layers move together and differ
    // only in pitch and gain.
    Note body = tick;
    body.frequency = 520;
    body.glideTo = 380;
    body.gain = 0.6;
    buffer.AddNote(body);
    return Finish(std::move(buffer), 0.4);
}

// The second chime is a fifth higher and enters while the first still rings, so the two blend into
// one sound.
SoundBuffer MakeFound() {
    SoundBuffer buffer(kEffectSampleRate, 0.65);
    buffer.AddNote(Chime(0, 84, 1.0));      // C6
    buffer.AddNote(Chime(0.075, 91, 0.9));  // G6
    return Finish(std::move(buffer), kEffectPeak);
}

SoundBuffer MakeDifference() {
    SoundBuffer buffer(kEffectSampleRate, 0.75);
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7: a rising sparkle
    for (int i = 0; i < 4; ++i) {
        // Starts fall at 0, 0.055, 0.11 and 0.165 s with gains 0.8, 0.7, 0.6 and 0.5, so the run
        // gets lighter as it climbs.
        Note note = Chime(i * 0.055, notes[i], 0.8 - i * 0.1);
        note.release = 0.28;
        buffer.AddNote(note);
    }
    buffer.AddNoise(0, 0.35, 0.08, 5000, 0xD1FFu);
    return Finish(std::move(buffer), 0.42);
}

SoundBuffer MakeHint() {
    SoundBuffer buffer(kEffectSampleRate, 0.9);
    Note sweep;
    sweep.frequency = MidiToFrequency(76);  // E5 rising an octave
    sweep.glideTo = MidiToFrequency(88);
    sweep.duration = 0.32;
    sweep.attack = 0.04;
    sweep.release = 0.2;
    sweep.vibratoDepth = 0.01;
    sweep.vibratoRate = 7;
    sweep.wave = Waveform::Triangle;
    sweep.lowpass = 2600;
    sweep.gain = 0.55;
    buffer.AddNote(sweep);
    // Enters before the 0.32 s sweep is over, and the next chime comes just after it, so the rise
    // leads into the bells without a gap.
    buffer.AddNote(Chime(0.22, 93, 0.6));    // A6
    buffer.AddNote(Chime(0.33, 100, 0.45));  // E7
    return Finish(std::move(buffer), 0.42);
}

SoundBuffer MakeLevelSelected() {
    SoundBuffer buffer(kEffectSampleRate, 0.3);
    Note pop;
    pop.frequency = 360;
    pop.glideTo = 760;
    pop.duration = 0.08;
    pop.attack = 0.003;
    pop.decay = 10;
    pop.release = 0.07;
    pop.partials = {{1, 1, 0}, {2, 0.25, 20}};
    buffer.AddNote(pop);
    // Starts 0.01 s before the pop's duration ends, which joins the two into one gesture.
    Note ping = Chime(0.07, 86, 0.55);  // D6
    ping.release = 0.18;
    buffer.AddNote(ping);
    return Finish(std::move(buffer), 0.45);
}

// Unlike Chime, this sets no decay and has a much slower attack, 0.025 s against 0.003 s. The
// low-pass takes the brightness off the triangle wave.
Note SoftHorn(double start, double midi, double duration, double gain) {
    Note note;
    note.start = start;
    note.frequency = MidiToFrequency(midi);
    note.duration = duration;
    note.attack = 0.025;
    note.release = 0.12;
    note.wave = Waveform::Triangle;
    note.lowpass = 1700;
    note.partials = {{1, 1, 0}, {2, 0.18, 0}};
    note.gain = gain;
    return note;
}

SoundBuffer MakeLoose() {
    SoundBuffer buffer(kEffectSampleRate, 1.75);
    buffer.AddNote(SoftHorn(0.0, 67, 0.22, 0.9));   // G4
    buffer.AddNote(SoftHorn(0.3, 66, 0.22, 0.85));  // F#4
    buffer.AddNote(SoftHorn(0.6, 65, 0.22, 0.8));   // F4
    Note last = SoftHorn(0.9, 64, 0.55, 0.8);       // E4, sagging
    last.vibratoDepth = 0.012;
    last.vibratoRate = 5.5;
    // Fractional note numbers are fine here: the pitch sinks by 0.6 of a semitone.
    last.glideTo = MidiToFrequency(63.4);
    last.release = 0.25;
    buffer.AddNote(last);
    // Sustained tones sound louder than chimes of the same peak.
    return Finish(std::move(buffer), kSustainedPeak);
}

SoundBuffer MakeMiss() {
    SoundBuffer buffer(kEffectSampleRate, 0.42);
    Note first = SoftHorn(0, 67, 0.07, 0.9);  // G4 then D4: a gentle "uh-oh"
    // A shorter release than the horn's own 0.12 s: the first note is gone by 0.13 s, just after
    // the second starts at 0.12 s, so the two stay distinct.
    first.release = 0.06;
    buffer.AddNote(first);
    Note second = SoftHorn(0.12, 62, 0.14, 1.0);
    second.glideTo = MidiToFrequency(61);
    second.release = 0.12;
    buffer.AddNote(second);
    return Finish(std::move(buffer), kSustainedPeak);
}

SoundBuffer MakeWin() {
    SoundBuffer buffer(kEffectSampleRate, 1.9);
    const double rising[] = {72, 76, 79};  // C5 E5 G5
    for (int i = 0; i < 3; ++i) {
        Note note = SoftHorn(i * 0.12, rising[i], 0.1, 0.7);
        // Opens the filter well beyond the horn's usual 1700, so the fanfare sounds brighter than
        // the losing sounds built from the same note.
        note.lowpass = 3200;
        buffer.AddNote(note);
    }
    for (double midi : {72.0, 76.0, 79.0, 84.0}) {  // the C major chord, held
        // Four voices sound at once, so each gets a lower gain than the single notes before it.
        Note note = SoftHorn(0.4, midi, 0.55, 0.42);
        note.lowpass = 3200;
        note.release = 0.6;
        note.vibratoDepth = 0.004;
        note.vibratoRate = 5;
        buffer.AddNote(note);
    }
    buffer.AddNote(Chime(0.4, 96, 0.45));    // C7
    buffer.AddNote(Chime(0.52, 100, 0.4));   // E7
    buffer.AddNote(Chime(0.64, 103, 0.35));  // G7
    return Finish(std::move(buffer), kEffectPeak);
}

}  // namespace

// The entries hold functions, so no sound is computed until an entry's make is called. The music
// bypasses Finish and sets its own peak, since fading its edges would put an audible dip at the
// loop point.
std::vector<SoundSpec> BuildSoundCatalog() {
    return {
        {"difference", MakeDifference},
        {"found", MakeFound},
        {"hint", MakeHint},
        {"levelSelected", MakeLevelSelected},
        {"loose", MakeLoose},
        {"miss", MakeMiss},
        {"win", MakeWin},
        {"click", MakeClick},
        {"music", MakeMusic},
    };
}

}  // namespace artgen

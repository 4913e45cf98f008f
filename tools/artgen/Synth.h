// A small additive synthesiser for the game's sound effects and music: enveloped notes with
// partials, glides and vibrato, mixed into a mono buffer of floating-point samples.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

enum class Waveform { Sine, Triangle };

// One overtone of a note: its frequency ratio, level and extra decay (per second) so that
// bright overtones fade before the fundamental, as a struck bell's do.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 0;
};

struct Note {
    double start = 0;       // seconds
    double duration = 0.1;  // seconds held before the release begins
    double frequency = 440;
    double glideTo = 0;  // frequency reached at the end of `duration`; 0 keeps the pitch
    double gain = 1;
    double attack = 0.005;    // seconds; rises smoothly, never a step
    double decay = 0;         // exponential fall per second while held; 0 sustains
    double release = 0.08;    // seconds of smooth fade to silence after `duration`
    double vibratoDepth = 0;  // fraction of the frequency
    double vibratoRate = 0;   // Hz
    double lowpass = 0;       // cut-off in Hz; 0 leaves the note as it is
    Waveform wave = Waveform::Sine;
    std::vector<Partial> partials = std::vector<Partial>(1);  // the fundamental alone
};

double MidiToFrequency(double midiNote);

class SoundBuffer {
  public:
    SoundBuffer(int sampleRate, double seconds);

    // Mixes the note in; whatever sounds past the end of the buffer is cut.
    void AddNote(const Note& note);
    // Mixes the note in as part of a loop: whatever sounds past the end continues from the start.
    void AddNoteLooped(const Note& note);
    // Soft filtered noise (a breath or a swish), from a fixed seed.
    void AddNoise(double start, double duration, double gain, double lowpass, uint32_t seed);

    // Smooth fades over the first and last `seconds`, so the sound starts and ends at silence.
    void FadeEdges(double seconds);
    // Scales the whole buffer so that its loudest sample has the magnitude `peak` (0..1).
    void NormalizePeak(double peak);

    int SampleRate() const { return sampleRate_; }
    const std::vector<double>& Samples() const { return samples_; }

  private:
    std::vector<double> RenderNote(const Note& note) const;
    void Mix(const std::vector<double>& voice, double start, bool wrap);

    int sampleRate_;
    std::vector<double> samples_;
};

}  // namespace artgen

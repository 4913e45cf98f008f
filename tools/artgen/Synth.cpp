// A small additive synthesiser: enveloped notes and soft noise mixed into a mono buffer.
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Renders each sound into a temporary voice and adds it to the shared sample buffer, so
// overlapping sounds simply sum and may pass 1. A note's voice is its partials times its envelope,
// optionally filtered. FadeEdges and NormalizePeak work on whatever has been mixed so far, so they
// belong after the last sound is added.
constexpr double kPi = 3.14159265358979323846;

// Raised-cosine ramp from 0 to 1: no corner at either end, so no click.
double SmoothRamp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// Arcsine of sine folds the phase into a triangle between -pi/2 and pi/2, and 2/pi scales it to
// -1..1, the same range as the sine.
double Oscillate(Waveform wave, double phase) {
    if (wave == Waveform::Triangle) return 2.0 / kPi * std::asin(std::sin(phase));
    return std::sin(phase);
}

double Envelope(const Note& note, double t) {
    double level = note.attack > 0 ? SmoothRamp(t / note.attack) : 1.0;
    if (note.decay > 0 && t > note.attack) level *= std::exp(-note.decay * (t - note.attack));
    // The release multiplies the level already reached, so it starts without a jump even if the
    // attack is unfinished. The floor avoids dividing by a release of 0.
    if (t > note.duration) level *= 1.0 - SmoothRamp((t - note.duration) / std::max(note.release, 1e-4));
    return level;
}

double FrequencyAt(const Note& note, double t) {
    double f = note.frequency;
    if (note.glideTo > 0 && note.duration > 0) {
        double progress = std::clamp(t / note.duration, 0.0, 1.0);
        // The glide moves by equal ratios in equal times, which sounds even: from 220 to 880 Hz,
        // the halfway point is 440.
        f = note.frequency * std::pow(note.glideTo / note.frequency, progress);
    }
    if (note.vibratoDepth > 0) {
        // Vibrato eases in, as a singer's does, instead of wobbling from the first instant.
        double depth = note.vibratoDepth * SmoothRamp(t / 0.15);
        f *= 1.0 + depth * std::sin(2 * kPi * note.vibratoRate * t);
    }
    return f;
}

void OnePoleLowpass(std::vector<double>& samples, double cutoff, int sampleRate) {
    double alpha = 1.0 - std::exp(-2 * kPi * cutoff / sampleRate);
    double state = 0;
    for (double& s : samples) {
        state += alpha * (s - state);
        s = state;
    }
}

}  // namespace

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880. Fractions give pitches between
// keys.
double MidiToFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

SoundBuffer::SoundBuffer(int sampleRate, double seconds)
    : sampleRate_(sampleRate), samples_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0) {}

std::vector<double> SoundBuffer::RenderNote(const Note& note) const {
    size_t length = static_cast<size_t>(std::ceil((note.duration + note.release) * sampleRate_));
    std::vector<double> voice(length, 0.0);
    double phase = 0;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / sampleRate_;
        double sample = 0;
        for (const Partial& partial : note.partials) {
            double level = partial.gain * (partial.decay > 0 ? std::exp(-partial.decay * t) : 1.0);
            sample += level * Oscillate(note.wave, phase * partial.ratio);
        }
        voice[i] = sample * Envelope(note, t) * note.gain;
        // Phase is accumulated step by step rather than computed as frequency times t, so glides
        // and vibrato bend the wave without breaking it.
        phase += 2 * kPi * FrequencyAt(note, t) / sampleRate_;
    }
    if (note.lowpass > 0) OnePoleLowpass(voice, note.lowpass, sampleRate_);
    return voice;
}

void SoundBuffer::Mix(const std::vector<double>& voice, double start, bool wrap) {
    if (samples_.empty()) return;
    size_t size = samples_.size();
    size_t offset = static_cast<size_t>(std::lround(std::max(0.0, start) * sampleRate_));
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t at = offset + i;
        if (at >= size) {
            if (!wrap) break;
            // In a buffer of 10 samples, a voice starting at 8 lands on 8, 9, 0, 1; one longer
            // than the buffer goes round again.
            at %= size;
        }
        samples_[at] += voice[i];
    }
}

void SoundBuffer::AddNote(const Note& note) { Mix(RenderNote(note), note.start, false); }

void SoundBuffer::AddNoteLooped(const Note& note) { Mix(RenderNote(note), note.start, true); }

void SoundBuffer::AddNoise(double start, double duration, double gain, double lowpass, uint32_t seed) {
    size_t length = static_cast<size_t>(std::ceil(duration * sampleRate_));
    std::vector<double> voice(length);
    // A xorshift state of 0 would stay 0 for ever, so seed 0 is replaced by 1.
    uint32_t state = seed ? seed : 1u;
    for (size_t i = 0; i < length; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 16 bits map 0 to -1 and 65535 to 1.
        double white = (state & 0xFFFF) / 32767.5 - 1.0;
        double t = static_cast<double>(i) / sampleRate_;
        // A swell: rises over the first third, fades over the rest.
        double envelope =
            SmoothRamp(t / (duration / 3)) * (1.0 - SmoothRamp((t - duration / 3) / (duration * 2 / 3)));
        voice[i] = white * envelope * gain;
    }
    // Two passes cut the highs more steeply than one.
    OnePoleLowpass(voice, lowpass, sampleRate_);
    OnePoleLowpass(voice, lowpass, sampleRate_);
    Mix(voice, start, false);
}

void SoundBuffer::FadeEdges(double seconds) {
    // At most half the buffer, so that the two fades never overlap.
    size_t fade = std::min(samples_.size() / 2, static_cast<size_t>(seconds * sampleRate_));
    if (fade == 0) return;
    for (size_t i = 0; i < fade; ++i) {
        double gain = SmoothRamp(static_cast<double>(i) / fade);
        samples_[i] *= gain;
        samples_[samples_.size() - 1 - i] *= gain;
    }
}

void SoundBuffer::NormalizePeak(double peak) {
    double loudest = 0;
    for (double s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent or empty buffer is left alone, as there is no peak to divide by.
    if (loudest <= 0) return;
    for (double& s : samples_) s *= peak / loudest;
}

}  // namespace artgen

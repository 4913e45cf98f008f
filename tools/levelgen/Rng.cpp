// SplitMix64: small, fast and identical on every platform, unlike the standard distributions.
#include "tools/levelgen/Rng.h"

namespace levelgen {

namespace {

// Steps a 64-bit state by a fixed odd constant and scrambles it into each output; the other draws
// are built on Next, so the number of calls decides what follows.
uint64_t Scramble(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Rng::Rng(uint64_t seed) : state_(seed) {}

uint64_t Rng::Next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return Scramble(state_);
}

// Keeps the top 53 bits, which a double holds exactly; the divisor is 2^53, so the result stays
// below 1.
double Rng::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

int Rng::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
}

bool Rng::Chance(double p) { return Unit() < p; }

uint64_t MixSeed(uint64_t a, uint64_t b, uint64_t c) {
    return Scramble(Scramble(Scramble(a) ^ (b + 0x9e3779b97f4a7c15ULL)) ^ (c * 0xd6e8feb86659fd93ULL));
}

}  // namespace levelgen

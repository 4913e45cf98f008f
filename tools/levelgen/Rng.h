// The generator's own random numbers: a fixed algorithm so that a seed gives the same pictures on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace levelgen {

// Draw each value in a statement of its own, or in a comma-separated declaration: the arguments of one
// call and the operands of most operators are evaluated in an order each compiler chooses, and a seed
// must draw the same pictures whichever compiler built the generator. Where draws stand in the reverse
// of the order their values are used, that order keeps the pictures every seed has always drawn.
class Rng {
  public:
    explicit Rng(uint64_t seed);

    uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [lo, hi).
    double Range(double lo, double hi);
    // Uniform integer in [lo, hi); lo when the range is empty.
    int Int(int lo, int hi);
    bool Chance(double p);

    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Int(0, static_cast<int>(items.size())))];
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Int(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

  private:
    uint64_t state_;
};

// Mixes several numbers into one well-spread seed.
uint64_t MixSeed(uint64_t a, uint64_t b, uint64_t c = 0);

}  // namespace levelgen

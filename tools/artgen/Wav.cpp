// Writes a mono buffer as a 16-bit PCM WAV file (RIFF, little-endian).
#include "tools/artgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace artgen {

namespace {

// The whole file is assembled in a string, header first and samples after, and then written in one
// call. Numbers go out byte by byte, lowest first, so the result does not depend on the machine's
// byte order.
void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const SoundBuffer& buffer) {
    constexpr uint16_t kChannels = 1, kBits = 16;
    const auto& samples = buffer.Samples();
    uint32_t rate = static_cast<uint32_t>(buffer.SampleRate());
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size leaves out the 8 bytes of the tag and the size itself. For 1000 samples, dataBytes
    // is 2000, this field 2036 and the file 2044 bytes.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, kChannels);
    PutU32(out, rate);
    PutU32(out, rate * kChannels * kBits / 8);
    PutU16(out, kChannels * kBits / 8);
    PutU16(out, kBits);
    out += "data";
    PutU32(out, dataBytes);
    for (double sample : samples) {
        // Clamping comes first, as a larger value would not fit 16 bits. -1 maps to -32767, so
        // both directions scale alike.
        long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(value)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace artgen

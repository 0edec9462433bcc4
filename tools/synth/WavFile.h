#pragma once
// The bytes of a mono 16-bit PCM WAV file.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

class WavFile {
public:
    static std::string Encode(const std::vector<int16_t>& samples, int sampleRate);
};

}  // namespace synth

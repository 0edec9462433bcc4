/*
 * Writes the fixed 44-byte header and then the samples into one string, with every number passing
 * through a single little-endian writer.
 */
#include "WavFile.h"

namespace synth {
namespace {
// Lowest byte first, as WAV requires: 44100 (0xAC44) in 4 bytes is 44 AC 00 00.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

std::string WavFile::Encode(const std::vector<int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes, hence 36 and not 44.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);                                     // fmt chunk size
    Put(out, 1, 2);                                      // PCM
    Put(out, 1, 2);                                      // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    Put(out, 2, 2);                                      // block align
    Put(out, 16, 2);                                     // bits per sample
    out += "data";
    Put(out, dataBytes, 4);
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace synth

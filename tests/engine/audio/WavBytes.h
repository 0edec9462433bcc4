#pragma once
// Sound fixtures for the audio tests.
#include <cstdint>
#include <string>

// A PCM wav: 8000 Hz, mono, 16 bit (16000 bytes a second) with dataBytes of silence.
inline std::string Wav(uint32_t dataBytes) {
    auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string s = "RIFF";
    le(s, 36 + dataBytes, 4);
    s += "WAVEfmt ";
    le(s, 16, 4);
    le(s, 1, 2);      // PCM
    le(s, 1, 2);      // mono
    le(s, 8000, 4);   // sample rate
    le(s, 16000, 4);  // byte rate
    le(s, 2, 2);
    le(s, 16, 2);
    s += "data";
    le(s, dataBytes, 4);
    s.append(dataBytes, '\0');
    return s;
}

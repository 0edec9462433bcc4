// synth RECIPE OUTPUT: renders a sound recipe (text-format rec.SoundRecipe) to a mono 16-bit WAV.
// Errors are printed as "RECIPE:line:column: message" or "RECIPE: message", and nothing is
// written; the output appears whole or not at all.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "SoundSynth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth RECIPE OUTPUT.wav\n";
        return 2;
    }
    const std::string source = argv[1], output = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    synth::SoundSynth::Result result = synth::SoundSynth::RenderText(text.str());
    if (!result.ok) {
        std::cerr << source << ":" << (std::isdigit(static_cast<unsigned char>(result.error[0])) ? "" : " ") << result.error
                  << "\n";
        return 1;
    }
    const std::filesystem::path target(output);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    const std::string temp = output + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const std::string bytes = synth::WavFile::Encode(result.samples, result.sampleRate);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << output << ": cannot be written\n";
            std::remove(temp.c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, target);
    return 0;
}

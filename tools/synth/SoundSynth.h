#pragma once
// Renders a sound recipe (rec::SoundRecipe, kept as text in content/) into mono 16-bit samples.
// The same recipe always renders the same samples. A recipe that makes no sense (a bad note name,
// a rate or length out of range, nothing to play) is refused with a message naming the part.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SoundRecipe.pb.h"

namespace synth {

class SoundSynth {
public:
    static constexpr float kMaxLength = 60;  // seconds of one clip

    struct Result {
        bool ok = false;
        std::string error;
        int sampleRate = 0;
        std::vector<int16_t> samples;
    };

    // Text-format recipe; errors name the line and column.
    static bool Parse(std::string_view text, rec::SoundRecipe& recipe, std::string& error);
    static Result Render(const rec::SoundRecipe& recipe);
    // Parse then Render.
    static Result RenderText(std::string_view text);
};

}  // namespace synth

#pragma once
// Lays out styled runs of text in lines (wrapping at a width when asked) and draws them into a
// picture. Used by Text; the numbers are in screen pixels. Characters the label's font lacks
// are drawn with the fallback font.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/ui/RichText.h"

namespace engine {

class TextRasterizer {
public:
    // Pictures are cut to this many pixels a side (larger ones would not fit a texture).
    static constexpr int kMaxPictureSide = 4096;

    struct Settings {
        std::string_view font;
        float pixelsPerUnit = 1;  // run sizes are canvas units
        float wrapWidth = -1;     // pixels; negative: no wrapping
        float maxHeight = -1;     // pixels; negative: every line; else whole lines that fit
        float lineSpacing = 1;
        float alignX = 0;         // lines inside the picture: 0 left, 0.5 centre, 1 right
    };
    struct Result {
        std::shared_ptr<Image> image;  // null when measuring, for empty text or a missing font
        float width = 0, height = 0;   // pixels
        int lines = 0;
        bool fontMissing = false;
    };

    static Result Measure(const std::vector<RichText::Run>& runs, const Settings& settings);
    static Result Render(const std::vector<RichText::Run>& runs, const Settings& settings);
};

}  // namespace engine

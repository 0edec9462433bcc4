#pragma once
// Splits a label's text into runs of one style by its tags: <color=#rrggbb> or <color=#rrggbbaa>,
// <size=n> and <b>, each closed by </color>, </size> and </b>. Tags must nest and close; text
// whose tags do not (an unclosed tag, a close without its open, crossed tags, a bad value) comes
// back as one run of the raw text, tags included, in the base style. A '<' that starts none of
// these tags is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RichText {
public:
    struct Style {
        Color color;
        int size = 14;
        bool bold = false;
        bool operator==(const Style&) const = default;
    };
    struct Run {
        std::string text;
        Style style;
        bool operator==(const Run&) const = default;
    };

    // Empty runs are left out.
    static std::vector<Run> Parse(std::string_view text, const Style& base);
    // True when the text's tags pair up (Parse then honours them).
    static bool IsWellFormed(std::string_view text);
};

}  // namespace engine

#pragma once
// The languages of the texts. A member's name is also its text file's name.
#include <string_view>

namespace game {

enum class LangText : int {
    Null = 0,  // no choice stored: follow the device
    en = 1,
    cn = 2,  // simplified Chinese
    tw = 3,  // traditional Chinese
    End = 4,  // end marker, not a language
};

// "en", "cn" or "tw"; empty for any other value.
constexpr std::string_view LangTextName(LangText lang) {
    switch (lang) {
        case LangText::en: return "en";
        case LangText::cn: return "cn";
        case LangText::tw: return "tw";
        default: return "";
    }
}

}  // namespace game

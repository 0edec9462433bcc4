#pragma once
// The pictures the records name (items, currencies, buffs, skills, talents, runes, chapters, page
// buttons, quality frames), drawn at first use from the icon table "icons.json" of the "res"
// bundle: each name maps to a glyph of the icon font and a colour, painted over a tile in the
// skin. A name the table lacks logs once and gets a labelled stand-in tile, so no picture is ever
// a blank or checkered square. Pictures are made once per name and shared. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"

namespace game {

class UIIcons {
public:
    struct Entry {
        char32_t glyph = 0;  // 0: a plain tile of the colour (frames, backdrops)
        engine::Color color;
        std::string text;  // a word written on the tile instead of a glyph (pictures of text)
    };
    static constexpr int kSide = 128;  // pixels a side of every icon picture
    static constexpr std::string_view kTableAsset = "icons.json";

    // Replaces the table with the one in json; rows that do not read are logged and skipped.
    // False (and an empty table) when the text is not a table at all.
    static bool LoadTable(std::string_view json, std::string_view source);
    // The entry of a name, from the table in the bundle when none was loaded yet.
    static std::optional<Entry> Find(std::string_view name);
    static std::vector<std::string> Names();
    // The picture of a name: its icon, or the labelled stand-in.
    static std::shared_ptr<const engine::Image> Picture(std::string_view name);
    // The glyph of a name alone on a clear square, for marks drawn over other widgets (a pointing
    // hand); a name without a glyph gets its Picture.
    static std::shared_ptr<const engine::Image> GlyphPicture(std::string_view name);

    // Makes canvas sprites come from the bundle's pictures first and the icon table after, so
    // every sprite name the game asks for draws something meaningful.
    static void Install();
    // Forgets the table and every picture made (tests).
    static void Reset();
};

}  // namespace game

/*
 * Turns icon names into pictures and keeps them in one process-wide State. A request looks in the
 * cache of made pictures, then finds the name's table row, reading the table from the bundle if
 * none was loaded, then paints a tile and caches it. Install puts this behind the canvas sprite
 * loader as the fallback for names the bundle has no readable picture for. LoadTable drops the
 * cached pictures together with the old rows, since they were painted from them.
 */
#include "ui/framework/UIIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/Utf8.h"
#include "ui/framework/UISkin.h"

namespace game {
namespace {

constexpr std::string_view kIconFont = "IconFont";
constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

// The cache holds tiles under the plain name and bare glyphs under "glyph:" plus the name.
// unmapped remembers which names were already warned about; a new table does not clear it, only
// Reset does.
struct State {
    bool loaded = false;
    std::map<std::string, UIIcons::Entry, std::less<>> table;
    std::map<std::string, std::shared_ptr<const engine::Image>, std::less<>> made;
    std::set<std::string, std::less<>> unmapped;
};

State& GetState() {
    static State state;
    return state;
}

// Accepts exactly "#" and six hex digits, so std::stoul cannot throw. "#ff8000" gives red 255/255
// = 1, green 128/255 = about 0.5 and blue 0; alpha is always 1.
std::optional<engine::Color> ParseColour(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
    if (hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
    const unsigned long v = std::stoul(hex.substr(1), nullptr, 16);
    return engine::Color{static_cast<float>((v >> 16) & 255) / 255, static_cast<float>((v >> 8) & 255) / 255,
                         static_cast<float>(v & 255) / 255, 1};
}

// The colour is required, glyph and text are optional. An optional field of the wrong kind rejects
// the whole row instead of being ignored.
std::optional<UIIcons::Entry> ParseEntry(const nlohmann::json& row) {
    if (!row.is_object() || !row.contains("color") || !row["color"].is_string()) return std::nullopt;
    std::optional<engine::Color> c = ParseColour(row["color"].get<std::string>());
    if (!c) return std::nullopt;
    UIIcons::Entry e;
    e.color = *c;
    if (row.contains("glyph")) {
        if (!row["glyph"].is_string()) return std::nullopt;
        const std::string hex = row["glyph"].get<std::string>();
        // At most six hex digits keep the value within char32_t and std::stoul from throwing;
        // "f005" becomes 0xF005.
        if (hex.empty() || hex.size() > 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        e.glyph = static_cast<char32_t>(std::stoul(hex, nullptr, 16));
    }
    if (row.contains("text")) {
        if (!row["text"].is_string()) return std::nullopt;
        e.text = row["text"].get<std::string>();
    }
    return e;
}

// loaded is set even when the bundle has no table, so a missing one is looked for and logged once,
// not at every lookup. LoadTable sets the flag itself on the other path.
void EnsureTable() {
    State& s = GetState();
    if (s.loaded) return;
    std::optional<std::string> bytes = engine::AssetBundles::Read(engine::AssetBundles::kResBundle, UIIcons::kTableAsset);
    if (!bytes) {
        engine::LogWarning("UIIcons: no icon table " + std::string(UIIcons::kTableAsset) + "; every icon is a stand-in");
        s.loaded = true;
        return;
    }
    UIIcons::LoadTable(*bytes, UIIcons::kTableAsset);
}

// Paints src over dst (both kSide square, straight alpha), src offset by (dx, dy) pixels.
void Over(engine::Image& dst, const engine::Image& src, int dx, int dy) {
    for (int y = 0; y < src.height; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= dst.width) continue;
            const uint8_t* s = &src.rgba[static_cast<size_t>((y * src.width + x) * 4)];
            uint8_t* d = &dst.rgba[static_cast<size_t>((ty * dst.width + tx) * 4)];
            // Source-over blending: the result's alpha is sa plus what shows of dst through it,
            // and the colours are weighted by alpha and divided by that sum. White at alpha 128
            // over opaque black gives sa = 0.502, oa = 1 and a colour of 128.
            const float sa = static_cast<float>(s[3]) / 255, da = static_cast<float>(d[3]) / 255;
            const float oa = sa + da * (1 - sa);
            // Both pixels are clear here; going on would divide by zero.
            if (oa <= 0) continue;
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>((static_cast<float>(s[k]) * sa + static_cast<float>(d[k]) * da * (1 - sa)) / oa + 0.5f);
            d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
        }
    }
}

// Text (a glyph or a name) drawn centred on the tile.
void Write(engine::Image& tile, const std::string& text, std::string_view font, int size, engine::Color c, float wrap) {
    engine::RichText::Style style;
    style.color = c;
    style.size = size;
    // Words are bold; glyphs of the icon font keep their regular weight.
    style.bold = font != kIconFont;
    engine::TextRasterizer::Settings settings;
    settings.font = font;
    settings.wrapWidth = wrap;
    settings.alignX = 0.5f;
    engine::TextRasterizer::Result r = engine::TextRasterizer::Render({{text, style}}, settings);
    if (!r.image) return;
    // The offset is negative when the text is larger than the tile; Over then crops it evenly at
    // the edges.
    Over(tile, *r.image, (tile.width - r.image->width) / 2, (tile.height - r.image->height) / 2);
}

// Scales the three colour channels without clamping them and leaves alpha alone.
engine::Color Scale(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A clear picture of an icon's size, for runs that never show one: painting is glyph rasterising.
std::shared_ptr<engine::Image> Unpainted(std::string_view name) {
    auto clear = std::make_shared<engine::Image>();
    clear->name = std::string(name);
    clear->width = clear->height = UIIcons::kSide;
    clear->rgba.assign(static_cast<size_t>(UIIcons::kSide * UIIcons::kSide * 4), 0);
    return clear;
}

std::shared_ptr<engine::Image> Paint(std::string_view name, const std::optional<UIIcons::Entry>& entry) {
    // With pictures switched off the result still has the right name and size, so code that lays
    // out by picture size behaves the same.
    if (!engine::UIResources::picturesShown()) return Unpainted(name);
    const bool drawn = entry && (entry->glyph || !entry->text.empty());  // something over the tile
    // Three cases: under a glyph or word the card colour is tinted 22% towards the entry's colour,
    // so the mark stands out; a plain entry fills the tile with its own colour; an unknown name
    // gets the muted colour.
    const engine::Color back = entry ? (drawn ? engine::Color::Lerp(UISkin::kCard, entry->color, 0.22f) : entry->color)
                                     : UISkin::kMuted;
    auto tile = UISkin::Tile(UIIcons::kSide, back, entry && !drawn ? Scale(entry->color, 0.6f) : Scale(back, 1.6f));
    tile->name = std::string(name);
    if (!entry) {
        Write(*tile, std::string(name), engine::FontLibrary::kDefaultFont, 20, UISkin::kText, UIIcons::kSide - 16);
    } else if (!entry->text.empty()) {
        Write(*tile, entry->text, engine::FontLibrary::kDefaultFont, 24, entry->color, UIIcons::kSide - 8);
    } else if (entry->glyph) {
        std::string glyph;
        engine::utf8::Append(glyph, static_cast<uint32_t>(entry->glyph));
        // The dark copy goes first and four sizes larger, so it shows as an edge around the glyph
        // painted over it.
        Write(*tile, glyph, kIconFont, 74, Scale(entry->color, 0.35f), -1);  // shadow below
        Write(*tile, glyph, kIconFont, 70, entry->color, -1);
    }
    return tile;
}

}  // namespace

// The flag is set and the old content cleared before parsing. Text that fails to parse therefore
// leaves an empty table that counts as loaded, and later lookups do not read the bundle's table
// over it.
bool UIIcons::LoadTable(std::string_view json, std::string_view source) {
    State& s = GetState();
    s.loaded = true;
    s.table.clear();
    s.made.clear();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("icons") || !doc["icons"].is_object()) {
        engine::LogError("UIIcons: " + std::string(source) + " is not an icon table; every icon is a stand-in");
        return false;
    }
    // The icon font is registered again with each table that reads, from the table's own path if
    // it names one.
    std::string font = kDefaultFontPath;
    if (doc.contains("font") && doc["font"].is_string()) font = doc["font"].get<std::string>();
    engine::FontLibrary::Get().Register(std::string(kIconFont), font);
    for (const auto& [name, row] : doc["icons"].items()) {
        if (std::optional<Entry> e = ParseEntry(row)) {
            s.table.emplace(name, *e);
        } else {
            engine::LogWarning("UIIcons: " + std::string(source) + ": icon '" + name +
                               "' needs a \"color\" #rrggbb and at most a hex \"glyph\"; skipped");
        }
    }
    return true;
}

// Returns a copy, so the caller's entry stays valid when a later LoadTable clears the table.
std::optional<UIIcons::Entry> UIIcons::Find(std::string_view name) {
    EnsureTable();
    const State& s = GetState();
    auto it = s.table.find(name);
    if (it == s.table.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> UIIcons::Names() {
    EnsureTable();
    std::vector<std::string> out;
    // Names come out sorted, as the table is an ordered map.
    for (const auto& [name, entry] : GetState().table) out.push_back(name);
    return out;
}

std::shared_ptr<const engine::Image> UIIcons::Picture(std::string_view name) {
    State& s = GetState();
    if (auto it = s.made.find(name); it != s.made.end()) return it->second;
    std::optional<Entry> entry = Find(name);
    // emplace reports true only for a name not seen before, which limits the warning to one per
    // name even after LoadTable has emptied the picture cache.
    if (!entry && s.unmapped.emplace(name).second)
        engine::LogWarning("UIIcons: no icon for '" + std::string(name) + "'; drawing a labelled stand-in");
    std::shared_ptr<const engine::Image> made = Paint(name, entry);
    s.made.emplace(std::string(name), made);
    return made;
}

std::shared_ptr<const engine::Image> UIIcons::GlyphPicture(std::string_view name) {
    std::optional<Entry> entry = Find(name);
    // Looked up before the cache, so an unknown name, a text entry or a plain tile goes to Picture
    // and is stored under its plain name only.
    if (!entry || !entry->glyph) return Picture(name);
    State& s = GetState();
    // The prefix keeps the bare glyph apart from the tile of the same name in the shared cache.
    const std::string key = "glyph:" + std::string(name);
    if (auto it = s.made.find(key); it != s.made.end()) return it->second;
    std::shared_ptr<engine::Image> clear = Unpainted(key);
    if (!engine::UIResources::picturesShown()) {
        s.made.emplace(key, clear);
        return clear;
    }
    std::string glyph;
    engine::utf8::Append(glyph, static_cast<uint32_t>(entry->glyph));
    Write(*clear, glyph, kIconFont, 108, Scale(entry->color, 0.35f), -1);  // shadow below
    Write(*clear, glyph, kIconFont, 100, entry->color, -1);
    s.made.emplace(key, clear);
    return clear;
}

void UIIcons::Install() {
    // "coin" is tried as "coin.png" in the bundle and then as the icon "coin"; "coin.png" is read
    // as it stands and falls back to the same icon. Data that does not decode falls through to the
    // icon as well.
    engine::UIResources::SetSpriteLoader([](std::string_view name) -> std::shared_ptr<const engine::Image> {
        const bool hasExtension = name.find('.') != std::string_view::npos;
        const std::string asset = hasExtension ? std::string(name) : std::string(name) + ".png";
        if (std::optional<std::string> bytes = engine::AssetBundles::Read(engine::AssetBundles::kResBundle, asset))
            if (auto image = engine::Image::DecodePng(*bytes, asset)) return image;
        return Picture(hasExtension ? name.substr(0, name.rfind('.')) : name);
    });
}

// The next lookup reads the bundle's table again and may repeat its warnings. Pictures already
// handed out live on through their shared pointers.
void UIIcons::Reset() {
    State& s = GetState();
    s.loaded = false;
    s.table.clear();
    s.made.clear();
    s.unmapped.clear();
}

}  // namespace game

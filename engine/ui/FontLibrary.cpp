/*
 * Opens fonts by name on demand and remembers both outcomes: opened fonts per name, size and
 * weight in m_fonts, failed names in m_missing. Open ties the steps together: it starts the
 * engine, looks up the file and records a failure. The library owns the fonts, so callers must not
 * close the pointers they get.
 */
#include "engine/ui/FontLibrary.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/TtfApi.h"

namespace engine {

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    m_paths.emplace(kDefaultFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    m_paths.emplace(kFallbackFont, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

FontLibrary::~FontLibrary() {
    // TTF_Quit must come after the last TTF_CloseFont, so the fonts go first.
    m_fonts.clear();
    if (m_engine == Engine::Ready) LoadTtf()->TTF_Quit();
}

bool FontLibrary::Ready() {
    // The engine is tried once; after a failure later calls answer false without a new attempt.
    if (m_engine != Engine::NotStarted) return m_engine == Engine::Ready;
    const TtfApi* ttf = LoadTtf();
    m_engine = ttf && ttf->TTF_Init() == 0 ? Engine::Ready : Engine::Failed;
    if (m_engine == Engine::Failed)
        LogError(std::string("UI: the font engine did not start (") + (ttf ? ttf->SDL_GetError() : "no SDL2_ttf") +
                 "); labels draw placeholders");
    return m_engine == Engine::Ready;
}

// Only fonts opened through a loaded library are ever kept.
void FontLibrary::Closer::operator()(_TTF_Font* font) const { LoadTtf()->TTF_CloseFont(font); }

void FontLibrary::Register(std::string name, std::string path) {
    m_missing.erase(name);
    // Closes the opened sizes of this name, so pointers that Open returned for it earlier must not
    // be used any more.
    std::erase_if(m_fonts, [&](const auto& e) { return std::get<0>(e.first) == name; });
    m_paths[std::move(name)] = std::move(path);
}

void FontLibrary::ReportMissing(std::string_view name, const std::string& why) {
    if (m_missing.contains(name)) return;
    m_missing.emplace(name);
    LogWarning("UI: font '" + std::string(name) + "' is missing (" + why + "); its labels draw a placeholder");
}

_TTF_Font* FontLibrary::Open(std::string_view name, int pixelSize, bool bold) {
    if (m_missing.contains(name) || !Ready()) return nullptr;
    // Clamped before the key is built, so sizes 512 and 600 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(std::string(name), pixelSize, bold);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second.get();
    auto path = m_paths.find(name);
    if (path == m_paths.end()) {
        ReportMissing(name, "no such font");
        return nullptr;
    }
    const TtfApi& ttf = *LoadTtf();
    TTF_Font* font = ttf.TTF_OpenFont(path->second.c_str(), pixelSize);
    if (!font) {
        ReportMissing(name, path->second + ": " + ttf.SDL_GetError());
        return nullptr;
    }
    if (bold) ttf.TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    m_fonts.emplace(std::move(key), std::unique_ptr<_TTF_Font, Closer>(font));
    return font;
}

// Really opens the font at size 14; a file that fails here marks the name as missing at every size
// until Register is called for it.
bool FontLibrary::IsAvailable(std::string_view name) { return Open(name, 14, false) != nullptr; }

}  // namespace engine

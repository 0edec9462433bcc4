#pragma once
// The fonts labels draw with, by name, opened through SDL2_ttf once per pixel size and weight and
// kept for the life of the process. The font engine starts with the first font opened, so a run
// that draws no label never loads it. "DejaVuSans" (the default) and "WenQuanYiMicroHei" (the
// fallback for characters the label's font lacks, such as Chinese) are known from the start.
// A font whose file cannot be opened is logged once per name and answers null. Main thread only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct _TTF_Font;

namespace engine {

class FontLibrary {
public:
    static constexpr std::string_view kDefaultFont = "DejaVuSans";
    static constexpr std::string_view kFallbackFont = "WenQuanYiMicroHei";

    static FontLibrary& Get();

    // Names a font file (replacing an earlier file of that name).
    void Register(std::string name, std::string path);
    // The font at a pixel size (clamped to 1..512); null when the name is unknown or its file does
    // not open (logged once per name).
    _TTF_Font* Open(std::string_view name, int pixelSize, bool bold);
    bool IsAvailable(std::string_view name);

private:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    void ReportMissing(std::string_view name, const std::string& why);
    // Starts the font engine on the first call; false (logged once) when it cannot start.
    bool Ready();

    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    enum class Engine { NotStarted, Ready, Failed };
    Engine m_engine = Engine::NotStarted;
    std::map<std::string, std::string, std::less<>> m_paths;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<_TTF_Font, Closer>> m_fonts;
    std::set<std::string, std::less<>> m_missing;
};

}  // namespace engine

#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct GameOptions {
    bool headless = false;
    bool autoplay = false;
    bool help = false;
    long frames = -1;  // -1: until quit
    int chapters = 1;  // runs the automatic player plays in a row
    std::optional<uint32_t> seed;  // every random source starts from it; unset: unpredictable
    std::string scene;
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;
    std::string inputScript;     // a file of scripted input steps (see InputScript.h)
    std::string untilScene;      // end the run shortly after this scene has loaded
    std::string serviceAddress;  // account service, scheme://host:port
    std::string caFile;          // authorities trusted for https on top of the system's

    // Nothing (and an error message in error) when the arguments do not parse.
    static std::optional<GameOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace game

// The game executable with two more options for picturing screens:
//   --open TYPE --open-at FRAME   opens the registered screen of that type (number) on top of the
//                                 running scene at that frame, as the game itself would push it;
//   --list-screens                prints "TYPE NAME" of every registered screen and exits.
// Every other option is the game's own.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/GameMain.h"
#include "engine/app/FrameDriver.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UITemplates.h"
#include "ui/framework/UIType.h"

int GameMainEntry(int argc, char** argv);

namespace {

constexpr int kHighestScreenType = 200;

struct GalleryOptions {
    std::optional<int> open;
    int openAt = 0;
    bool list = false;
};

std::optional<int> Number(const std::string& text) {
    try {
        size_t used = 0;
        int v = std::stoi(text, &used);
        if (used == text.size() && v >= 0) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void ListScreens() {
    for (int t = 0; t <= kHighestScreenType; ++t) {
        const auto type = static_cast<game::UIType>(t);
        if (game::UITemplates::Has(type)) std::printf("%d %s\n", t, game::UITypeName(type).c_str());
    }
    std::fflush(stdout);
}

void Open(int type) {
    if (!game::UITemplates::Has(static_cast<game::UIType>(type))) {
        engine::LogError("screen_gallery: no screen of type " + std::to_string(type) + " is registered");
        return;
    }
    engine::Log("screen_gallery: opening " + game::UITypeName(static_cast<game::UIType>(type)));
    game::UIAddEvent add(static_cast<game::UIType>(type), game::UIAddType::Push);
    game::GameMain::GetIns().GetGameEventSystem().ExecuteEvent(add);
}

}  // namespace

int main(int argc, char** argv) {
    GalleryOptions gallery;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--list-screens") {
            gallery.list = true;
        } else if ((a == "--open" || a == "--open-at") && hasValue) {
            std::optional<int> v = Number(argv[++i]);
            if (!v) {
                std::fprintf(stderr, "screen_gallery: %s needs a whole number, got %s\n", a.c_str(), argv[i]);
                return 2;
            }
            if (a == "--open") gallery.open = *v;
            else gallery.openAt = *v;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int frame = 0;
    engine::FrameDriver::Get().AddHook(engine::FramePhase::Input, [&gallery, &frame] {
        if (gallery.list) {
            ListScreens();
            engine::Platform::RequestQuit();
        } else if (gallery.open && frame == gallery.openAt) {
            Open(*gallery.open);
        }
        ++frame;
    });
    rest.push_back(nullptr);
    return GameMainEntry(static_cast<int>(rest.size()) - 1, rest.data());
}

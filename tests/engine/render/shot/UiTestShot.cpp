// Renders the "uitest" scene headless for a number of frames and writes the last one as a PNG:
//   xvfb-run -a uitest_shot out.png [frames] [windowed]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/UiTestScene.h"
#include "engine/app/SceneManager.h"
#include "engine/object/World.h"
#include "engine/window/Runner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: uitest_shot OUT.png [frames] [windowed]\n");
        return 2;
    }
    game::RegisterUiTestScene();
    engine::SceneManager::Get().LoadScene("uitest");
    engine::RunOptions o;
    o.frames = argc > 2 ? std::atoi(argv[2]) : 30;
    o.screenshotPath = argv[1];
    bool windowed = argc > 3 && std::string(argv[3]) == "windowed";
    int rc = windowed ? engine::RunWindowed(o) : engine::RunHeadless(o);
    engine::World::Get().Reset();
    return rc;
}

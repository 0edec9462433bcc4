/*
 * Keeps one unowned bridge pointer and falls back to a static bridge that starts nothing, so
 * callers of Get need no null test.
 */
#include "data/transactions/VideoBridge.h"

namespace game {
namespace {

class NoVideos final : public VideoBridge {
public:
    bool HasVedio() override { return false; }
    int PlayVedio(std::weak_ptr<DataAction>) override { return 0; }
    void Forget(int) override {}
};

NoVideos g_none;
VideoBridge* g_installed = nullptr;

}  // namespace

VideoBridge& VideoBridge::Get() { return g_installed ? *g_installed : g_none; }

void VideoBridge::Install(VideoBridge* bridge) { g_installed = bridge; }

}  // namespace game

/*
 * Keeps one installed platform behind a global pointer and hands out a do-nothing fallback while
 * none is installed, so callers of Get always receive a usable object without checking for null.
 */
#include "data/iap/IapPlatform.h"

namespace game {
namespace {

class NoStore final : public IapPlatform {
public:
    Mode GetMode() override { return Mode::None; }
    std::string ChannelName() override { return {}; }
    void Call(const std::string&, std::vector<std::string>) override {}
    void Listen(engine::Component&, const std::string&, Handler) override {}
};

NoStore g_none;
IapPlatform* g_installed = nullptr;

}  // namespace

IapPlatform& IapPlatform::Get() { return g_installed ? *g_installed : g_none; }

void IapPlatform::Install(IapPlatform* platform) { g_installed = platform; }

}  // namespace game

// The platform bridge's and the video bridge's messages: the input is "object\nmethod\ntext",
// delivered the way the frame driver delivers answers, to a video bridge that has two requests
// waiting.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/transactions/DataAction.h"
#include "engine/object/World.h"
#include "fuzz/FuzzStorage.h"
#include "online/ADManager.h"
#include "online/PlatformBridge.h"

namespace {

// The part of the input up to the next line break; the input moves past it.
std::string Line(std::string& rest) {
    const size_t newline = rest.find('\n');
    std::string line = rest.substr(0, newline);
    rest = newline == std::string::npos ? std::string() : rest.substr(newline + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::FuzzStorage::Folder();
    engine::World::Get().Reset();
    game::PlatformBridge& bridge = game::PlatformBridge::Get();
    bridge.Reset();
    game::ADManager::SetDesktopAnswers(false);
    game::ADManager& videos = game::ADManager::GetIns();
    videos.PlayVedio(std::weak_ptr<game::DataAction>());
    videos.PlayVedio(std::weak_ptr<game::DataAction>());

    std::string rest(reinterpret_cast<const char*>(data), size);
    const std::string object = Line(rest);
    const std::string method = Line(rest);
    bridge.SendMessage(object, method, rest);
    bridge.SendMessage(videos.gameObject().name(), method, rest);
    bridge.DeliverMessages();
    videos.invokeMetaCallback(rest);
    bridge.Reset();
    engine::World::Get().Reset();
    return 0;
}

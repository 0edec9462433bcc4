#include "online/InstallVideoBridge.h"

#include "data/transactions/VideoBridge.h"
#include "engine/object/ComponentRegistry.h"
#include "online/ADManager.h"

namespace game {
namespace {

// Reaches the bridge anew for every call, so a bridge re-created after a reset is found.
class AdVideoBridge final : public VideoBridge {
public:
    bool HasVedio() override { return ADManager::GetIns().HasVedio(); }
    int PlayVedio(std::weak_ptr<DataAction> action) override { return ADManager::GetIns().PlayVedio(std::move(action)); }
    void Forget(int request) override { ADManager::GetIns().Forget(request); }
};

AdVideoBridge g_bridge;

}  // namespace

void InstallVideoBridge() {
    engine::ComponentRegistry::Register<ADManager>("ADManager");
    VideoBridge::Install(&g_bridge);
}

}  // namespace game

/*
 * Connects the purchase code to the platform. BridgeStore implements IapPlatform by passing calls
 * and receivers on to PlatformBridge and the pay reports to TrackingManager. It holds no state, so
 * one static object serves the whole program.
 */
#include "online/InstallIapBridge.h"

#include "data/iap/IapManager.h"
#include "data/iap/IapPlatform.h"
#include "engine/object/ComponentRegistry.h"
#include "online/PlatformBridge.h"
#include "online/TrackingManager.h"

namespace game {
namespace {

class BridgeStore final : public IapPlatform {
public:
    Mode GetMode() override {
        // Worked out on each call, so a later SetBackend changes the mode without installing the
        // store again.
        return PlatformBridge::Get().GetBackend() == PlatformBridge::Backend::Recording ? Mode::Simulated : Mode::None;
    }
    // This build is never an Android build, where the platform would name the channel.
    std::string ChannelName() override { return "win"; }
    void Call(const std::string& method, std::vector<std::string> args) override {
        // The bridge takes PlatformArg values, so each string is converted into one, in the same
        // order.
        std::vector<PlatformArg> out(args.begin(), args.end());
        PlatformBridge::Get().CallStatic(IapManager::ClassName, method, std::move(out));
    }
    void Listen(engine::Component& owner, const std::string& method, Handler handler) override {
        PlatformBridge::Get().AddReceiver(owner, method, std::move(handler));
    }
    void StartPayTrack(float price, const std::string& item, int chanal, int vl) override {
        TrackingManager::GetIns().StartPayTrack(price, item, chanal, vl);
    }
    void PayTrack(float price, const std::string& item, int chanal, int vl) override {
        TrackingManager::GetIns().PayTrack(price, item, chanal, vl);
    }
};

// Install receives this object's address, so it has static storage and outlives InstallIapBridge.
BridgeStore g_store;

}  // namespace

void InstallIapBridge() {
    engine::ComponentRegistry::Register<IapManager>("IapManager");
    IapPlatform::Install(&g_store);
}

}  // namespace game

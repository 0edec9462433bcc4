#pragma once
// The device settings the runtime core reads (sound, music and screen shake switches: 0 on,
// 1 off). The player-data layer owns the stored values and installs the provider; without one
// every switch reads on.
#include <functional>

namespace game {

struct DeviceSettings {
    int musicstate = 0;
    int soundstate = 0;
    int shakestate = 0;

    using Provider = std::function<DeviceSettings()>;
    static void SetProvider(Provider provider) { ProviderSlot() = std::move(provider); }
    static DeviceSettings Current() { return ProviderSlot() ? ProviderSlot()() : DeviceSettings{}; }

private:
    static Provider& ProviderSlot() {
        static Provider p;
        return p;
    }
};

}  // namespace game

#pragma once
// The store as the purchase bridge sees it: the platform's purchase class, reached through the
// platform bridge of the online layer, which installs itself here at start-up. Until then (and in
// tests that install nothing) no call reaches anything and no answer comes.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace game {

class IapPlatform {
public:
    enum class Mode {
        None,       // no store: calls go nowhere and nothing answers
        Simulated,  // the desktop development path: every order is granted 2 s after it is sent
        Store,      // a real store answers
    };
    using Handler = std::function<void(const std::string& text)>;

    virtual ~IapPlatform() = default;

    // The installed platform, or one without a store.
    static IapPlatform& Get();
    // Installs a platform that must live as long as it is installed; null uninstalls.
    static void Install(IapPlatform* platform);

    virtual Mode GetMode() = 0;
    // The store channel's name as the platform reports it; empty where the platform names none.
    virtual std::string ChannelName() = 0;
    // A call on the platform's purchase class with text arguments.
    virtual void Call(const std::string& method, std::vector<std::string> args) = 0;
    // Answers with that method to the owner's object reach handler while the owner lives.
    virtual void Listen(engine::Component& owner, const std::string& method, Handler handler) = 0;
    // The analytics of a purchase that starts and of one that was paid (price in cents).
    virtual void StartPayTrack(float /*price*/, const std::string& /*item*/, int /*chanal*/, int /*vl*/) {}
    virtual void PayTrack(float /*price*/, const std::string& /*item*/, int /*chanal*/, int /*vl*/) {}
};

}  // namespace game

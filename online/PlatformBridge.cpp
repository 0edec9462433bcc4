/*
 * Records outgoing calls in a bounded queue and hands incoming messages to the receiver that
 * matches their object name and method. The constructor hooks DeliverMessages into the frame
 * driver's input phase, so a message sent before the first Get-driven frame or during an update
 * simply waits in the queue.
 */
#include "online/PlatformBridge.h"

#include "engine/app/FrameDriver.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace game {

PlatformBridge& PlatformBridge::Get() {
    static PlatformBridge bridge;
    return bridge;
}

PlatformBridge::PlatformBridge() {
    // The lambda calls Get only when a frame runs; calling it inside this constructor would
    // re-enter the static's initialisation.
    engine::FrameDriver::Get().AddHook(engine::FramePhase::Input, [] { Get().DeliverMessages(); });
}

void PlatformBridge::Record(std::string_view className, std::string_view method, std::vector<PlatformArg> args) {
    // With 1024 calls held, the oldest goes before the new one is added, so the size stays at
    // 1024.
    if (m_calls.size() >= kMaxRecorded) m_calls.pop_front();
    m_calls.push_back(PlatformCall{std::string(className), std::string(method), std::move(args)});
}

void PlatformBridge::CallStatic(std::string_view className, std::string_view method, std::vector<PlatformArg> args) {
    if (m_backend == Backend::None) return;
    Record(className, method, std::move(args));
}

bool PlatformBridge::CallStaticBool(std::string_view className, std::string_view method, std::vector<PlatformArg> args) {
    if (m_backend == Backend::None) return false;
    Record(className, method, std::move(args));
    return true;
}

std::string PlatformBridge::CallStaticString(std::string_view className, std::string_view method,
                                             std::vector<PlatformArg> args) {
    if (m_backend == Backend::None) return "";
    Record(className, method, std::move(args));
    return "";
}

void PlatformBridge::AddReceiver(engine::Component& owner, std::string method, Handler handler) {
    m_receivers.push_back(Receiver{engine::Ref<engine::Component>(&owner), std::move(method), std::move(handler)});
}

void PlatformBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    m_messages.push_back(Message{std::move(objectName), std::move(method), std::move(text)});
}

void PlatformBridge::DeliverMessages() {
    // Fixed before the loop: with three messages queued, one sent by the first handler waits for
    // the next delivery. The check for an empty queue covers a handler that calls Reset.
    size_t count = m_messages.size();
    for (size_t n = 0; n < count && !m_messages.empty(); ++n) {
        // Taken out of the queue before the handler runs, so the handler may send or clear
        // messages without touching this one.
        Message msg = std::move(m_messages.front());
        m_messages.pop_front();
        // Repeated for each message, because the previous handler may have destroyed an owner.
        std::erase_if(m_receivers, [](const Receiver& r) { return !r.owner; });
        Handler handler;
        // The first match in order of registration takes the message; a later receiver for the
        // same object and method is not called.
        for (const Receiver& r : m_receivers) {
            engine::Component* c = r.owner.Get();
            if (c && r.method == msg.method && c->gameObject().name() == msg.objectName) {
                handler = r.handler;  // a copy: the handler may add or drop receivers
                break;
            }
        }
        if (!handler) {
            engine::LogWarning("platform answer " + msg.method + " for " + msg.objectName + " has no receiver; ignored");
            continue;
        }
        handler(msg.text);
    }
}

void PlatformBridge::Reset() {
    // The frame hook stays in place, as only the constructor adds it.
    m_backend = Backend::Recording;
    m_calls.clear();
    m_receivers.clear();
    m_messages.clear();
}

}  // namespace game

#pragma once
// The bridge to the platform classes: static calls by class and method name, and answers that
// come back as text messages to named objects, queued and delivered on the main thread between
// frames (at the start of the next frame, before any update), one at a time, in order.
//
// This build runs on the desktop. Its Recording backend is the development path: it stands in
// for the platform classes, records every call (tests read what was sent), answers the queries
// with true, and lets answers be sent in with SendMessage. The None backend is a plain desktop
// build: no call reaches anything and every query answers false (or empty).
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "online/PlatformCall.h"

namespace game {

class PlatformBridge {
public:
    enum class Backend { Recording, None };

    static PlatformBridge& Get();

    Backend GetBackend() const { return m_backend; }
    void SetBackend(Backend backend) { m_backend = backend; }

    // --- Calls ---
    void CallStatic(std::string_view className, std::string_view method, std::vector<PlatformArg> args = {});
    bool CallStaticBool(std::string_view className, std::string_view method, std::vector<PlatformArg> args = {});
    std::string CallStaticString(std::string_view className, std::string_view method,
                                 std::vector<PlatformArg> args = {});

    // The calls sent so far, oldest first (at most kMaxRecorded; older ones are dropped).
    static constexpr size_t kMaxRecorded = 1024;
    const std::deque<PlatformCall>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

    // --- Answers ---
    using Handler = std::function<void(const std::string& text)>;
    // A handler for messages with that method to the owner's object (found by the object's name
    // when a message is delivered). It is dropped once the owner is destroyed.
    void AddReceiver(engine::Component& owner, std::string method, Handler handler);
    // Queues an answer for delivery between frames.
    void SendMessage(std::string objectName, std::string method, std::string text);
    size_t PendingMessages() const { return m_messages.size(); }
    // Delivers the messages queued so far; messages sent meanwhile wait for the next delivery.
    // A message no live receiver takes is dropped with a log line. The frame driver calls this.
    void DeliverMessages();

    // Back to the start-up state: Recording, no calls, receivers or messages (tests).
    void Reset();

private:
    PlatformBridge();
    void Record(std::string_view className, std::string_view method, std::vector<PlatformArg> args);

    struct Receiver {
        engine::Ref<engine::Component> owner;
        std::string method;
        Handler handler;
    };
    struct Message {
        std::string objectName, method, text;
    };
    Backend m_backend = Backend::Recording;
    std::deque<PlatformCall> m_calls;
    std::vector<Receiver> m_receivers;
    std::deque<Message> m_messages;
};

}  // namespace game

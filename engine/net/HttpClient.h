#pragma once
// The HTTP client. Send never blocks: the exchange runs on one of a few worker threads, and its
// outcome is handed to the call on the main thread, in the input phase of a frame (the client
// hooks itself into the frame driver on first use). The time-out covers the whole exchange in
// wall-clock time; a call past it completes as timed out and a late answer is dropped. In
// lockstep time (engine::Time::lockstep, headless runs) the poll holds the frame until every call
// in flight has its answer or is past its time-out, so a call sent in one frame is done in the
// next, whatever the peer's speed.
//
// Addresses must be http or https; plain http is refused for anything but this machine, and
// https always verifies the server's certificate and name against the system's trusted
// authorities plus any named with TrustAlso or in the request. Header names and values with line
// breaks are refused. Bodies are cut off at kMaxBodyBytes (the call fails).
#include <cstddef>
#include <memory>

#include "engine/net/HttpCall.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient {
public:
    static constexpr int kWorkers = 4;
    static constexpr size_t kMaxBodyBytes = 1 << 20;

    static HttpClient& Get();
    // A PEM file of authorities that https answers may also be signed by, on top of the system's
    // (a private service's own authority); used by every request that names none. Empty: only the
    // system's.
    static void TrustAlso(std::string caFile);

    // A request that cannot be sent (bad address, refused by the rules above, bad header) is
    // done at once with the reason in its error.
    std::shared_ptr<const HttpCall> Send(HttpRequest request);
    // Hands finished exchanges and time-outs to their calls (in lockstep, after waiting for
    // them). The frame driver calls it.
    void Poll();
    // Calls sent and not yet done.
    size_t InFlight() const;

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine

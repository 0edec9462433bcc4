#pragma once
// The account service on the wire: HTTP (or HTTPS) on one address, the path "/api/v1" for
// POSTed actions and the GET server-time probe. Every answer carries a "Date" header with the
// server's time. It owns its request handler.
//
// One network thread moves every connection's bytes; POSTed actions (slow password hashes, the
// database) run on a small pool of workers with a bounded queue, so the time probe is answered
// at once whatever they do. A connection has a few seconds for a request head and as many for
// its body; a kept-alive one may wait a while for its next request. Connections are capped: when
// all places are taken, the one idle longest is closed for a new one. A POST that finds the
// workers' queue full answers HTTP 503 at once.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "tools/account-service/AccountHandler.h"
#include "tools/account-service/HttpResponder.h"

namespace game::account {

class AccountServer : public HttpResponder {
public:
    static inline const std::string kPath = "/api/v1";

    struct Tls {
        std::string certFile;
        std::string keyFile;
    };

    struct Limits {
        int maxConnections = 2048;  // lowered to what the process may open
        std::chrono::milliseconds headTime{5000};
        std::chrono::milliseconds bodyTime{5000};
        std::chrono::milliseconds keepAliveIdle{15000};
        std::size_t maxQueuedActions = 256;
    };

    // Nothing, with a log line, when the TLS certificate or key cannot be loaded.
    static std::unique_ptr<AccountServer> Create(std::unique_ptr<AccountHandler> handler,
                                                 const std::optional<Tls>& tls, Limits limits);
    ~AccountServer() override;
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Binds and starts listening; port 0 lets the system choose. The port bound, or nothing.
    std::optional<int> Bind(const std::string& host, int port);
    // Accepts and answers requests until Stop; false when it could not run.
    bool Serve();
    // Ends Serve and waits until it has returned; callable from another thread, also while
    // Serve is only starting. A Serve called after Stop returns at once.
    void Stop();

    void Answer(Request request, const std::string& address, Done done) override;
    Response Refusal(int status, std::string_view message) override;

private:
    struct Transport;
    AccountServer(std::unique_ptr<AccountHandler> handler, std::unique_ptr<Transport> transport);
    Response Make(const AccountHandler::Reply& reply, unsigned version) const;
    void Accept();

    std::unique_ptr<AccountHandler> m_handler;
    std::unique_ptr<Transport> m_transport;
    std::atomic<bool> m_serving{false};
    std::atomic<bool> m_stopping{false};
};

}  // namespace game::account

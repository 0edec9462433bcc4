#pragma once
// The account service on the wire: HTTP (or HTTPS) on one address, the path "/api/v1" for
// POSTed actions and the GET server-time probe. Every answer carries a "Date" header with the
// server's time. It owns its request handler.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "tools/account-service/AccountHandler.h"

namespace httplib {
class Server;
}

namespace game::account {

class AccountServer {
public:
    static inline const std::string kPath = "/api/v1";

    struct Tls {
        std::string certFile;
        std::string keyFile;
    };

    // Nothing, with a log line, when the TLS certificate or key cannot be loaded.
    static std::unique_ptr<AccountServer> Create(std::unique_ptr<AccountHandler> handler,
                                                 const std::optional<Tls>& tls);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Binds and starts listening; port 0 lets the system choose. The port bound, or nothing.
    std::optional<int> Bind(const std::string& host, int port);
    // Accepts and answers requests until Stop; false when it could not run.
    bool Serve();
    // Ends Serve and waits until it has returned; callable from another thread, also while
    // Serve is only starting. A Serve called after Stop returns at once.
    void Stop();

private:
    AccountServer(std::unique_ptr<AccountHandler> handler, std::unique_ptr<httplib::Server> server);
    void Route();

    std::unique_ptr<AccountHandler> m_handler;
    std::unique_ptr<httplib::Server> m_server;
    std::atomic<bool> m_serving{false};
    std::atomic<bool> m_stopping{false};
};

}  // namespace game::account

#pragma once
// The command line of the account-service executable.
#include <optional>
#include <string>
#include <vector>

#include "tools/account-service/AccountHandler.h"
#include "tools/account-service/AccountServer.h"

namespace game::account {

class ServiceOptions {
public:
    std::string host = "127.0.0.1";
    int port = 10150;
    std::string dbPath = "account-service.db";
    std::optional<AccountServer::Tls> tls;
    AccountHandler::Settings settings;
    AccountServer::Limits limits;
    bool trustedNetwork = false;
    bool help = false;

    // Nothing, with `error` set, for an unknown option, a missing or bad value, a certificate
    // without its key (or the reverse), a certificate or key file that cannot be read, a
    // download address that is not https, or plain http off loopback without --trusted-network.
    static std::optional<ServiceOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace game::account

#pragma once
// Where the account service answers: scheme, host and port, a setting of the executable. The
// service path is always "/api/v1". Plain http is accepted only for this machine (the local
// service of tests and local play); any other host must be reached over https, whose certificate
// the HTTP client verifies. Until set, the local service at http://127.0.0.1:10150.
#include <string>
#include <string_view>

namespace game {

class AccountServiceAddress {
public:
    static constexpr int kDefaultPort = 10150;
    static inline const std::string kPath = "/api/v1";

    // "scheme://host[:port]" (port 10150 when none is written; a trailing "/" is allowed).
    // Refused with a log line, and the setting kept, for anything else, for another scheme than
    // http or https, and for plain http to another machine.
    static bool Set(std::string_view address);
    // "scheme://host:port".
    static std::string Address();
    // The service base: Address() followed by the path.
    static std::string ServerUrl();
    // Back to the local service (tests).
    static void Reset();
};

}  // namespace game

#pragma once
// Answers the account service's requests: sign-in, account creation, identity verification and
// the server-time probe. It owns the account store. An answer is an HTTP status and a JSON
// object; the server around it adds the "Date" header. Safe to call from several threads.
//
// Understood requests answer HTTP 200 whatever their outcome, with these "ec" values:
//   login:    0 signed in ("type" = account type), -1 unknown account, -2 wrong password,
//             3 client version below the minimum ("downloadurl" = where to get a newer one),
//             4 too many failed sign-ins for the account or the address: not checked, try later
//             ("error" says how long)
//   register: 0 created ("account", "pd" = the new name and password)
//   verify:   0 verified, -1 malformed identity number or wrong check character,
//             -3 empty name, 2 unknown account
//   stamp:    0
// Requests that are not understood (body too large, not a JSON object, unknown action, a key
// missing or not a string) answer HTTP 400; an unknown path 404; a store failure 500. Their
// "ec" is the HTTP status and "error" says what was wrong.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/account-service/AccountStore.h"
#include "tools/account-service/PasswordHasher.h"
#include "tools/account-service/SignInThrottle.h"

namespace game::account {

class AccountHandler {
public:
    static constexpr int kOk = 0;
    static constexpr int kUnknownAccount = -1;
    static constexpr int kWrongPassword = -2;
    static constexpr int kOutdatedVersion = 3;
    static constexpr int kThrottled = 4;
    static constexpr int kInvalidIdentityNumber = -3;
    static constexpr int kEmptyName = -3;
    static constexpr int kVerifyUnknownAccount = 2;

    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

    struct Settings {
        // The lowest client version signed in, written as the client sends it: digits only.
        std::string minVersion = "0";
        // Sent with kOutdatedVersion; an https address.
        std::string downloadUrl = "https://localhost/shooter/download";
        // The type given to new accounts (above 0: test accounts).
        int newAccountType = 0;
        int hashIterations = PasswordHasher::kDefaultIterations;
        // Added to the clock the service tells (end-to-end tests of timed tasks); 0 in play.
        long long clockOffsetSeconds = 0;
    };

    struct Reply {
        int status = 200;
        nlohmann::json body;
    };

    AccountHandler(std::unique_ptr<AccountStore> store, Settings settings);

    // A POST to the service path, its body as received, from the client at `address`.
    Reply Post(std::string_view body, std::string_view address = {});
    // A GET of the service path with its "action" query value.
    Reply Get(std::string_view action);
    // The time the service tells, in Unix seconds.
    long long Now() const;
    // A refused request: `status` with {"ec": status, "error": message}.
    static Reply Error(int status, std::string_view message);

private:
    Reply Login(const nlohmann::json& request, std::string_view address);
    Reply Register(const nlohmann::json& request, std::string_view address);
    Reply Verify(const nlohmann::json& request, std::string_view address);
    // Checks the password; an unknown account costs the same hash as a known one.
    Reply CheckPassword(const std::string& name, const std::string& password, SignInThrottle::Outcome& outcome);

    struct Action {
        std::string_view name;
        std::vector<std::string_view> keys;  // required, each a JSON string
        Reply (AccountHandler::*answer)(const nlohmann::json&, std::string_view);
    };
    static const Action kActions[];

    std::unique_ptr<AccountStore> m_store;
    Settings m_settings;
    PasswordHasher m_hasher;
    // Compared with when the account is unknown: the rounds of a new hash, never matched.
    PasswordHasher::Hash m_stranger;
    SignInThrottle m_throttle;
};

}  // namespace game::account

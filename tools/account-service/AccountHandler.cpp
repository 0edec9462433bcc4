/*
 * Turns a request body into one of three actions and its outcome into a status and JSON. Post does
 * all the checks of form, using the key list in kActions, so the actions can read their keys
 * without testing for them. Outcomes of an understood action leave through Answer, while refusals
 * and store failures leave through Error. Login wraps the password check in the throttle's Begin
 * and Finish, which have to stay paired.
 */
#include "tools/account-service/AccountHandler.h"

#include <algorithm>
#include <ctime>

#include "engine/log/Log.h"
#include "tools/account-service/IdentityNumber.h"
#include "tools/account-service/SecureRandom.h"

namespace game::account {
namespace {

using nlohmann::json;

constexpr std::string_view kNameAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
// These 62 characters carry about 5.95 bits each, so 16 evenly drawn ones make roughly 95 bits.
constexpr std::string_view kPasswordAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kNameLength = 12;
constexpr std::size_t kPasswordLength = 16;
// A random name of 62 bits is practically never taken; a few tries cover the rare case.
constexpr int kNameTries = 5;

// Only the action and its outcome are logged: never a body, a password, a name or a number.
AccountHandler::Reply Answer(std::string_view action, json body) {
    // Every body passed in needs an integer "ec", since get throws on any other type. It is read
    // here, before the body is moved into the reply.
    engine::Log("account-service: " + std::string(action) + " ec " + std::to_string(body["ec"].get<int>()));
    return {200, std::move(body)};
}

AccountHandler::Reply StoreFailure(std::string_view action) {
    engine::LogError("account-service: " + std::string(action) + " failed in the account store");
    return AccountHandler::Error(500, "internal error");
}

// Versions are digit strings without dots; leading zeros do not count.
bool VersionBelow(std::string_view version, std::string_view minimum) {
    // Comparing length first and then text gives numeric order without a conversion that could
    // overflow. "0012" against "9" becomes "12" against "9" and is not below, being longer. "0"
    // trims to empty, which is below any number but zero.
    auto trim = [](std::string_view v) {
        const auto first = v.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : v.substr(first);
    };
    version = trim(version);
    minimum = trim(minimum);
    if (version.size() != minimum.size()) return version.size() < minimum.size();
    return version < minimum;
}

bool AllDigits(std::string_view text) {
    // all_of is true for an empty range, so emptiness is tested separately.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Throws if the key is absent or not a string, so an action may only ask for keys listed in its
// kActions row. The reference lives as long as the request.
const std::string& Text(const json& request, const char* key) { return request.at(key).get_ref<const std::string&>(); }

}  // namespace

const AccountHandler::Action AccountHandler::kActions[] = {
    {"login", {"account", "pd", "version"}, &AccountHandler::Login},
    {"register", {}, &AccountHandler::Register},
    {"verify", {"account", "cardno", "name"}, &AccountHandler::Verify},
};

// The hasher reads m_settings, not the parameter, which has been moved from by then. This relies
// on m_settings being declared before m_hasher.
AccountHandler::AccountHandler(std::unique_ptr<AccountStore> store, Settings settings)
    : m_store(std::move(store)), m_settings(std::move(settings)), m_hasher(m_settings.hashIterations) {
    // Random bytes stand for the key: checking a password against them costs the full derivation,
    // and nothing derives them. Without a random source, fixed bytes do the same.
    m_stranger.salt = SecureRandom::Bytes(PasswordHasher::kSaltBytes).value_or(std::string(PasswordHasher::kSaltBytes, 's'));
    m_stranger.key = SecureRandom::Bytes(PasswordHasher::kKeyBytes).value_or(std::string(PasswordHasher::kKeyBytes, '\0'));
    m_stranger.iterations = m_settings.hashIterations;
}

AccountHandler::Reply AccountHandler::Error(int status, std::string_view message) {
    engine::LogWarning("account-service: refused (" + std::to_string(status) + "): " + std::string(message));
    return {status, json{{"ec", status}, {"error", message}}};
}

// The body carries no time: the caller gets it from the "Date" header, which the server fills from
// Now.
AccountHandler::Reply AccountHandler::Get(std::string_view action) {
    if (action != "stamp") return Error(400, "unknown action");
    return {200, json{{"ec", kOk}}};
}

AccountHandler::Reply AccountHandler::Post(std::string_view body, std::string_view address) {
    // Tested before parsing, so an oversized body costs no parse. The message spells out
    // kMaxBodyBytes and has to change with it.
    if (body.size() > kMaxBodyBytes) return Error(400, "body larger than 65536 bytes");
    // With exceptions turned off, malformed text yields a discarded value, which the object test
    // below refuses as well.
    const json request = json::parse(body, nullptr, false);
    if (!request.is_object()) return Error(400, "body is not a JSON object");
    const auto action = request.find("action");
    if (action == request.end() || !action->is_string()) return Error(400, "\"action\" missing or not a string");
    const auto known = std::find_if(std::begin(kActions), std::end(kActions),
                                    [&](const Action& a) { return a.name == action->get_ref<const std::string&>(); });
    if (known == std::end(kActions)) return Error(400, "unknown action");
    for (std::string_view key : known->keys) {
        const auto value = request.find(key);
        if (value == request.end() || !value->is_string())
            return Error(400, "\"" + std::string(key) + "\" missing or not a string");
    }
    return (this->*known->answer)(request, address);
}

AccountHandler::Reply AccountHandler::Login(const json& request, std::string_view address) {
    const std::string& version = Text(request, "version");
    if (!AllDigits(version)) return Error(400, "\"version\" is not a version number");
    // Comes before the throttle, so an outdated client is turned away without its attempt being
    // counted.
    if (VersionBelow(version, m_settings.minVersion))
        return Answer("login", json{{"ec", kOutdatedVersion}, {"downloadurl", m_settings.downloadUrl}});
    const std::string& name = Text(request, "account");
    if (const auto wait = m_throttle.Begin(name, address))
        return Answer("login", json{{"ec", kThrottled},
                                    {"error", "too many failed sign-ins; try again in " + std::to_string(wait->count()) + " s"}});
    // Stays like this if the store fails, so that a fault of the service is not held against the
    // account or the address.
    auto outcome = SignInThrottle::Outcome::Neither;
    Reply reply = CheckPassword(name, Text(request, "pd"), outcome);
    m_throttle.Finish(name, address, outcome);
    return reply;
}

AccountHandler::Reply AccountHandler::CheckPassword(const std::string& name, const std::string& password,
                                                    SignInThrottle::Outcome& outcome) {
    AccountStore::Account account;
    const auto found = m_store->Find(name, account);
    if (found == AccountStore::Result::Failed) return StoreFailure("login");
    // From here the store has answered, so an unknown name counts as a failed sign-in just as a
    // wrong password does.
    outcome = SignInThrottle::Outcome::Failed;
    if (found == AccountStore::Result::NotFound) {
        PasswordHasher::Matches(password, m_stranger);
        return Answer("login", json{{"ec", kUnknownAccount}});
    }
    if (!PasswordHasher::Matches(password, account.hash)) return Answer("login", json{{"ec", kWrongPassword}});
    outcome = SignInThrottle::Outcome::Succeeded;
    return Answer("login", json{{"ec", kOk}, {"type", account.type}});
}

// Only a taken name leads to another try, with a fresh name, password and hash. Any other failure
// ends the loop at once, and five taken names in a row end in the same 500 reply.
AccountHandler::Reply AccountHandler::Register(const json&, std::string_view) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        auto name = SecureRandom::Text(kNameLength, kNameAlphabet);
        auto password = SecureRandom::Text(kPasswordLength, kPasswordAlphabet);
        if (!name || !password) break;
        auto hash = m_hasher.Make(*password);
        if (!hash) break;
        const auto result = m_store->Add({*name, std::move(*hash), m_settings.newAccountType, false});
        // The store was given only the hash, so this reply is the one place where the new password
        // is handed out.
        if (result == AccountStore::Result::Ok)
            return Answer("register", json{{"ec", kOk}, {"account", *name}, {"pd", *password}});
        if (result != AccountStore::Result::NameTaken) break;
    }
    return StoreFailure("register");
}

AccountHandler::Reply AccountHandler::Verify(const json& request, std::string_view) {
    // The number and the name are checked before the store is touched and go no further:
    // MarkVerified receives just the account.
    if (!IdentityNumber::IsValid(Text(request, "cardno"))) return Answer("verify", json{{"ec", kInvalidIdentityNumber}});
    if (Text(request, "name").empty()) return Answer("verify", json{{"ec", kEmptyName}});
    switch (m_store->MarkVerified(Text(request, "account"))) {
        case AccountStore::Result::Ok: return Answer("verify", json{{"ec", kOk}});
        case AccountStore::Result::NotFound: return Answer("verify", json{{"ec", kVerifyUnknownAccount}});
        default: return StoreFailure("verify");
    }
}

long long AccountHandler::Now() const {
    // An offset of 3600 makes the service tell a time one hour ahead of the machine's clock.
    return static_cast<long long>(std::time(nullptr)) + m_settings.clockOffsetSeconds;
}

}  // namespace game::account

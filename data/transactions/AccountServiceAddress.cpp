/*
 * Keeps the origin of the account service in one process-wide string that starts as the local
 * service. Set replaces it only after its checks have passed, so a refusal keeps the former
 * address, and ServerUrl builds on whatever is current.
 */
#include "data/transactions/AccountServiceAddress.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/net/HttpUrl.h"

namespace game {
namespace {

const std::string kLocal = "http://127.0.0.1:" + std::to_string(AccountServiceAddress::kDefaultPort);

std::string& Current() {
    static std::string address = kLocal;
    return address;
}

// Whether the authority part of the address names a port.
bool NamesPort(std::string_view address) {
    size_t start = address.find("://");
    std::string_view authority = address.substr(start + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    size_t colon = authority.rfind(':');
    size_t bracket = authority.rfind(']');
    // A colon inside the brackets of an IPv6 host separates no port: [::1] names none, [::1]:8080
    // does.
    return colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket);
}

}  // namespace

bool AccountServiceAddress::Set(std::string_view address) {
    std::optional<engine::HttpUrl> url = engine::HttpUrl::Parse(address);
    if (!url || url->target != "/" || address.find_first_of("?#") != std::string_view::npos) {
        engine::LogError("account service: \"" + std::string(address.substr(0, 200)) +
                         "\" is not scheme://host[:port]; keeping " + Current());
        return false;
    }
    // Decided from the written text, so a missing port becomes 10150 and not the scheme's usual
    // one, while a written :443 stays.
    if (!NamesPort(address)) url->port = kDefaultPort;
    if (std::string why = url->PolicyError(); !why.empty()) {
        engine::LogError("account service: " + why + "; keeping " + Current());
        return false;
    }
    Current() = url->Origin();
    return true;
}

std::string AccountServiceAddress::Address() { return Current(); }

std::string AccountServiceAddress::ServerUrl() { return Current() + kPath; }

void AccountServiceAddress::Reset() { Current() = kLocal; }

}  // namespace game

/*
 * Splits an absolute http or https address into scheme, host, port and request target, and returns
 * nothing when a part does not fit. Parse works on views of its input and copies only what it
 * keeps. From the parts, Origin writes the address back with its port spelled out, and PolicyError
 * refuses plain http unless IsLoopbackHost accepts the host. Parse does not apply that rule
 * itself, so a caller has to ask PolicyError as well.
 */
#include "engine/net/HttpUrl.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>
#include <cstring>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Refusing control bytes keeps a CR or LF out of the target, and so out of a request line built
// from it. Bytes from 0x80 up pass.
bool HasBadBytes(std::string_view s) {
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return true;
    }
    return false;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

}  // namespace

std::optional<HttpUrl> HttpUrl::Parse(std::string_view url) {
    if (url.empty() || HasBadBytes(url)) return std::nullopt;
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    HttpUrl out;
    out.scheme = Lower(url.substr(0, sep));
    if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
    std::string_view rest = url.substr(sep + 3);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view portText;
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        out.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
            if (portText.empty()) return std::nullopt;
        }
        in6_addr a6{};
        // Zero bytes were refused at the top, so c_str() shows inet_pton the whole host.
        if (inet_pton(AF_INET6, out.host.c_str(), &a6) != 1) return std::nullopt;
    } else {
        // An IPv6 address without brackets fails below: "::1" splits into host ":" and port "1",
        // and IsNameChar refuses the colon.
        size_t colon = authority.rfind(':');
        std::string_view host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
        if (host.empty()) return std::nullopt;
        for (char c : host)
            if (!IsNameChar(c)) return std::nullopt;
        out.host = Lower(host);
    }
    if (out.host.empty()) return std::nullopt;

    if (portText.empty()) {
        out.port = out.scheme == "https" ? 443 : 80;
    } else {
        // Five digits reach at most 99999, so the sum cannot overflow before the range check.
        if (portText.size() > 5) return std::nullopt;
        int port = 0;
        for (char c : portText) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return std::nullopt;
        out.port = port;
    }

    std::string_view target = tail.substr(0, tail.find('#'));
    // A request target must start with a slash, so a tail of "?x=1#top" becomes "/?x=1".
    out.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return out;
}

std::string HttpUrl::Origin() const {
    // Parse lets a colon into the host only from brackets, so a colon means IPv6.
    bool v6 = host.find(':') != std::string::npos;
    return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

bool HttpUrl::IsLoopbackHost(std::string_view host) {
    std::string h = Lower(host);
    if (h == "localhost") return true;
    in_addr a4{};
    if (inet_pton(AF_INET, h.c_str(), &a4) == 1) return (ntohl(a4.s_addr) >> 24) == 127;
    in6_addr a6{};
    if (inet_pton(AF_INET6, h.c_str(), &a6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&a6)) return true;
        // A mapped address keeps its IPv4 part in bytes 12 to 15, so byte 12 is the first octet.
        return IN6_IS_ADDR_V4MAPPED(&a6) && a6.s6_addr[12] == 127;
    }
    return false;
}

std::string HttpUrl::PolicyError() const {
    if (scheme == "http" && !IsLoopbackHost(host))
        return "plain http is only allowed to this machine; " + host + " needs https";
    return "";
}

}  // namespace engine

#pragma once
// An absolute http or https address split into what a request needs, and the rule that plain
// http may only reach this machine: anything that leaves the loopback interface must be https
// with a verified certificate.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpUrl {
    std::string scheme;  // "http" or "https" (lower case)
    std::string host;    // a name, an IPv4 address or an IPv6 address without brackets
    int port = 0;        // 1..65535; 80 or 443 when the address names none
    std::string target;  // path and query, at least "/"; the fragment is dropped

    // Nothing for anything but scheme://host[:port][/path][?query][#fragment] with scheme http or
    // https, no user part, and no spaces or control bytes.
    static std::optional<HttpUrl> Parse(std::string_view url);

    // "scheme://host:port", IPv6 hosts in brackets.
    std::string Origin() const;
    // localhost, 127.0.0.0/8 and ::1 (also as an IPv4-mapped address).
    static bool IsLoopbackHost(std::string_view host);
    // Empty when the address may be used; otherwise why not.
    std::string PolicyError() const;
};

}  // namespace engine

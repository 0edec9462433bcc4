#pragma once
// What to send: method, absolute address, headers, body and the time-out of the whole exchange.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;  // absolute http(s) address; plain http only to this machine
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Seconds of wall-clock time from sending until the answer must be complete.
    float timeoutSeconds = 10;
    // A PEM file of authorities to trust for https on top of the system's; empty: the one named
    // with HttpClient::TrustAlso, if any.
    std::string caCertFile;
};

}  // namespace engine

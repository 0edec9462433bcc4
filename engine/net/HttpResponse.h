#pragma once
// The outcome of one request: either an HTTP answer (status, headers, body) or the reason none
// arrived (refused, unreachable, not HTTP, certificate not trusted, timed out).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
    bool answered = false;  // an HTTP answer arrived; status, headers and body are valid
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;  // why no answer arrived; empty when answered

    // 2xx.
    bool IsSuccess() const { return answered && status >= 200 && status < 300; }
    // The first header of that name (case does not matter); null when absent.
    const std::string* Header(std::string_view name) const;
    // One line for logs: the error, or "HTTP <status>".
    std::string Describe() const;
};

}  // namespace engine

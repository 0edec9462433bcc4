#pragma once
// What a connection hands its requests to. Answer may call `done` later and from another thread;
// `done` then brings the answer back to the connection's own thread.
#include <functional>
#include <string>
#include <string_view>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace game::account {

class HttpResponder {
public:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;
    using Done = std::function<void(Response)>;

    virtual ~HttpResponder() = default;
    virtual void Answer(Request request, const std::string& address, Done done) = 0;
    // The answer to a request refused before it was read in full.
    virtual Response Refusal(int status, std::string_view message) = 0;
};

}  // namespace game::account

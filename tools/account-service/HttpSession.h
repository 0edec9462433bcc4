#pragma once
// One client connection of the account service, plain or TLS: reads requests one after the
// other, hands each to the responder and writes its answer, within the deadlines of the server's
// limits. Lives on the network thread; it keeps itself alive through the operation it waits for.
#include <memory>
#include <string>
#include <type_traits>

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "tools/account-service/AccountHandler.h"
#include "tools/account-service/AccountServer.h"
#include "tools/account-service/ConnectionLimit.h"
#include "tools/account-service/HttpResponder.h"

namespace game::account {

namespace http = boost::beast::http;

template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>>, public ConnectionLimit::Member {
public:
    HttpSession(Stream stream, std::string address, HttpResponder& responder, ConnectionLimit& limit,
                const AccountServer::Limits& limits)
        : m_stream(std::move(stream)), m_address(std::move(address)), m_responder(responder), m_limit(limit),
          m_limits(limits) {}
    ~HttpSession() override { m_limit.Left(*this); }
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    void Start() {
        m_limit.Idle(*this);
        if constexpr (kTls) {
            Lowest().expires_after(m_limits.headTime);
            m_stream.async_handshake(boost::asio::ssl::stream_base::server, Then(&HttpSession::OnHandshake));
        } else {
            ReadHead();
        }
    }

    void Close() override {
        m_closed = true;
        Lowest().close();
    }

private:
    static constexpr bool kTls = !std::is_same_v<Stream, boost::beast::tcp_stream>;
    using error_code = boost::beast::error_code;

    boost::beast::tcp_stream& Lowest() { return boost::beast::get_lowest_layer(m_stream); }

    template <class Step>
    auto Then(Step step) {
        return boost::beast::bind_front_handler(step, this->shared_from_this());
    }

    void OnHandshake(error_code ec) {
        if (!ec) ReadHead();
    }

    // The first request has the head time; a later one may first wait for the idle time.
    void ReadHead() {
        if (m_closed) return;
        m_limit.Idle(*this);
        m_parser.emplace();
        m_parser->body_limit(AccountHandler::kMaxBodyBytes);
        Lowest().expires_after(m_served == 0 ? m_limits.headTime : m_limits.keepAliveIdle);
        http::async_read_header(m_stream, m_buffer, *m_parser, Then(&HttpSession::OnHead));
    }

    void OnHead(error_code ec, std::size_t) {
        if (ec) return Failed(ec);
        Lowest().expires_after(m_limits.bodyTime);
        if (boost::beast::iequals(m_parser->get()[http::field::expect], "100-continue")) {
            m_continue.emplace(http::status::continue_, m_parser->get().version());
            return http::async_write(m_stream, *m_continue, Then(&HttpSession::OnContinue));
        }
        ReadBody();
    }

    void OnContinue(error_code ec, std::size_t) {
        if (ec) return;
        ReadBody();
    }

    void ReadBody() { http::async_read(m_stream, m_buffer, *m_parser, Then(&HttpSession::OnBody)); }

    void OnBody(error_code ec, std::size_t) {
        if (ec) return Failed(ec);
        m_limit.Busy(*this);
        Lowest().expires_never();
        m_keepAlive = m_parser->get().keep_alive();
        // The answer may come from a worker thread; the last reference to this connection must
        // not end there, so it moves into the step posted back.
        m_responder.Answer(m_parser->release(), m_address,
                           [self = this->shared_from_this()](HttpResponder::Response response) mutable {
                               const auto executor = self->m_stream.get_executor();
                               boost::asio::post(executor,
                                                 [self = std::move(self), response = std::move(response)]() mutable {
                                                     self->Write(std::move(response));
                                                 });
                           });
    }

    // A request that cannot be read: an answer when there is one to give, then the end. A
    // connection that timed out, was closed or broke gets none.
    void Failed(error_code ec) {
        if (m_closed || ec.category() != http::make_error_code(http::error::body_limit).category()) return;
        if (ec == http::error::end_of_stream) return;
        m_keepAlive = false;
        if (ec == http::error::body_limit) return Write(m_responder.Refusal(400, "body larger than 65536 bytes"));
        if (ec == http::error::header_limit) return Write(m_responder.Refusal(400, "request head too large"));
        Write(m_responder.Refusal(400, "malformed request"));
    }

    void Write(HttpResponder::Response response) {
        if (m_closed) return;
        m_limit.Busy(*this);
        response.keep_alive(m_keepAlive);
        response.prepare_payload();
        m_response = std::move(response);
        Lowest().expires_after(m_limits.bodyTime);
        http::async_write(m_stream, m_response, Then(&HttpSession::OnWritten));
    }

    void OnWritten(error_code ec, std::size_t) {
        if (ec) return;
        ++m_served;
        if (m_keepAlive) return ReadHead();
        Finish();
    }

    // Ends the connection in good order: TLS says goodbye; plain TCP stops sending and reads what
    // the client still sends (a refused body), so the answer is not lost to a reset.
    void Finish() {
        Lowest().expires_after(m_limits.bodyTime);
        if constexpr (kTls) {
            m_stream.async_shutdown(Then(&HttpSession::OnShutdown));
        } else {
            error_code ignored;
            Lowest().socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
            Drain(ignored, 0);
        }
    }

    void OnShutdown(error_code) {}

    void Drain(error_code ec, std::size_t read) {
        m_drained += read;
        if (ec || m_drained > kMaxDrained) return;
        Lowest().async_read_some(boost::asio::buffer(m_scrap), Then(&HttpSession::Drain));
    }

    static constexpr std::size_t kMaxDrained = 1 << 20;

    Stream m_stream;
    std::string m_address;
    HttpResponder& m_responder;
    ConnectionLimit& m_limit;
    const AccountServer::Limits& m_limits;
    boost::beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::optional<http::response<http::empty_body>> m_continue;
    HttpResponder::Response m_response;
    char m_scrap[4096];
    std::size_t m_drained = 0;
    int m_served = 0;
    bool m_keepAlive = false;
    bool m_closed = false;
};

}  // namespace game::account

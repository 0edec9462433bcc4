#include "tools/account-service/AccountServer.h"

#include <chrono>
#include <ctime>
#include <thread>

#include <httplib.h>

#include "engine/log/Log.h"
#include "engine/net/HttpDate.h"

namespace game::account {
namespace {

void Send(httplib::Response& res, const AccountHandler::Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body.dump(), "application/json");
}

}  // namespace

std::unique_ptr<AccountServer> AccountServer::Create(std::unique_ptr<AccountHandler> handler,
                                                     const std::optional<Tls>& tls) {
    std::unique_ptr<httplib::Server> server;
    if (tls) {
        auto secure = std::make_unique<httplib::SSLServer>(tls->certFile.c_str(), tls->keyFile.c_str());
        if (!secure->is_valid()) {
            engine::LogError("account-service: cannot load the TLS certificate " + tls->certFile + " or key " +
                             tls->keyFile);
            return nullptr;
        }
        server = std::move(secure);
    } else {
        server = std::make_unique<httplib::Server>();
    }
    std::unique_ptr<AccountServer> self(new AccountServer(std::move(handler), std::move(server)));
    self->Route();
    return self;
}

AccountServer::AccountServer(std::unique_ptr<AccountHandler> handler, std::unique_ptr<httplib::Server> server)
    : m_handler(std::move(handler)), m_server(std::move(server)) {}

AccountServer::~AccountServer() = default;

void AccountServer::Route() {
    // The transport refuses longer bodies itself before they are read; one byte more than the
    // handler's limit lets the handler give the answer for exactly the limit.
    m_server->set_payload_max_length(AccountHandler::kMaxBodyBytes + 1);
    // Answers go out in more than one write; without this each one waits for the client's
    // delayed acknowledgement (tens of milliseconds per request).
    m_server->set_tcp_nodelay(true);
    m_server->set_pre_routing_handler([](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", engine::HttpDate::Format(static_cast<int64_t>(std::time(nullptr))));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m_server->Post(kPath, [this](const httplib::Request& req, httplib::Response& res) {
        Send(res, m_handler->Post(req.body));
    });
    m_server->Get(kPath, [this](const httplib::Request& req, httplib::Response& res) {
        Send(res, m_handler->Get(req.get_param_value("action")));
    });
    // Refusals the transport makes on its own (unknown path, oversized body) answer in the same
    // JSON form as the handler's.
    m_server->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        if (res.status == 413) Send(res, AccountHandler::Error(400, "body larger than 65536 bytes"));
        else if (res.status == 404) Send(res, AccountHandler::Error(404, "unknown path"));
        else Send(res, AccountHandler::Error(res.status, "request refused"));
        return httplib::Server::HandlerResponse::Handled;
    }));
}

std::optional<int> AccountServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? m_server->bind_to_any_port(host.c_str()) : (m_server->bind_to_port(host.c_str(), port) ? port : -1);
    if (bound <= 0) {
        engine::LogError("account-service: cannot listen on " + host + ":" + std::to_string(port));
        return std::nullopt;
    }
    return bound;
}

bool AccountServer::Serve() {
    m_serving = true;
    // Checked after announcing that it serves, so that a Stop running at the same time either
    // sees it serving or is seen here.
    const bool served = !m_stopping && m_server->listen_after_bind();
    m_serving = false;
    return served || m_stopping;
}

void AccountServer::Stop() {
    m_stopping = true;
    // The transport ignores a stop until its accept loop runs, so it is repeated until Serve ends.
    while (m_serving) {
        m_server->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace game::account

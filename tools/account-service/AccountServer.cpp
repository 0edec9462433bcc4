#include "tools/account-service/AccountServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>

#include "engine/log/Log.h"
#include "engine/net/HttpDate.h"
#include "tools/account-service/ConnectionLimit.h"
#include "tools/account-service/HttpSession.h"
#include "tools/account-service/WorkQueue.h"

namespace game::account {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

// Files the process keeps for itself beside its connections: the database, its journal, the
// listening socket, the log, a margin.
constexpr rlim_t kSpareFiles = 64;

// Lifts the process's open-file limit as far as allowed, then keeps the connection cap within it.
int FitToFileLimit(int wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= static_cast<rlim_t>(wanted) + kSpareFiles) return wanted;
    const int fitted = static_cast<int>(std::max<rlim_t>(limit.rlim_cur, 2 * kSpareFiles) - kSpareFiles);
    engine::LogWarning("account-service: at most " + std::to_string(fitted) + " connections, as the process may open only " +
                       std::to_string(limit.rlim_cur) + " files");
    return fitted;
}

// Workers for the slow actions: each password hash takes one core for its whole time.
int WorkerCount() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u)); }

std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The value of `key` in a query ("a=1&b=2"), decoded; empty when it is not there.
std::string QueryValue(std::string_view query, std::string_view key) {
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const auto equals = pair.find('=');
        if (Decoded(pair.substr(0, equals)) == key)
            return equals == std::string_view::npos ? std::string() : Decoded(pair.substr(equals + 1));
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return "";
}

}  // namespace

// The network side: one I/O context run by the serving thread, the listening socket, the
// connection cap and the workers. Declared so that the workers go first and the cap last.
struct AccountServer::Transport {
    Limits limits;
    ConnectionLimit connections;
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io};
    int refusedConnections = 0;
    WorkQueue work;

    explicit Transport(Limits l)
        : limits(l), connections(static_cast<std::size_t>(FitToFileLimit(l.maxConnections))),
          work(WorkerCount(), l.maxQueuedActions) {}
};

std::unique_ptr<AccountServer> AccountServer::Create(std::unique_ptr<AccountHandler> handler,
                                                     const std::optional<Tls>& tls, Limits limits) {
    auto transport = std::make_unique<Transport>(limits);
    if (tls) {
        auto& context = transport->tls.emplace(asio::ssl::context::tls_server);
        context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                            asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                            asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
        boost::system::error_code ec;
        context.use_certificate_chain_file(tls->certFile, ec);
        if (!ec) context.use_private_key_file(tls->keyFile, asio::ssl::context::pem, ec);
        if (ec || SSL_CTX_check_private_key(context.native_handle()) != 1) {
            engine::LogError("account-service: cannot load the TLS certificate " + tls->certFile + " or key " +
                             tls->keyFile);
            return nullptr;
        }
    }
    return std::unique_ptr<AccountServer>(new AccountServer(std::move(handler), std::move(transport)));
}

AccountServer::AccountServer(std::unique_ptr<AccountHandler> handler, std::unique_ptr<Transport> transport)
    : m_handler(std::move(handler)), m_transport(std::move(transport)) {}

// The transport goes first: its workers may still be answering with the handler.
AccountServer::~AccountServer() { m_transport.reset(); }

std::optional<int> AccountServer::Bind(const std::string& host, int port) {
    boost::system::error_code ec;
    // A name is looked up; its first address is the one listened on.
    tcp::resolver resolver(m_transport->io);
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    tcp::acceptor& acceptor = m_transport->acceptor;
    if (!ec && found.empty()) ec = asio::error::host_not_found;
    if (!ec) acceptor.open(found.begin()->endpoint().protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(found.begin()->endpoint(), ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        engine::LogError("account-service: cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message());
        return std::nullopt;
    }
    return acceptor.local_endpoint().port();
}

bool AccountServer::Serve() {
    m_serving = true;
    Accept();
    bool served = true;
    // Checked after announcing that it serves, so that a Stop running at the same time either
    // sees it serving or is seen here; a stopped context also returns at once.
    if (!m_stopping) {
        try {
            m_transport->io.run();
        } catch (const std::exception& e) {
            engine::LogError(std::string("account-service: the network loop failed: ") + e.what());
            served = false;
        }
    }
    m_serving = false;
    return served || m_stopping;
}

void AccountServer::Stop() {
    m_stopping = true;
    m_transport->io.stop();
    while (m_serving) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void AccountServer::Accept() {
    Transport& t = *m_transport;
    t.acceptor.async_accept([this, &t](boost::system::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted) return;
        if (ec) {
            // Out of files, most likely: give the closing connections a moment.
            engine::LogWarning("account-service: cannot accept a connection: " + ec.message());
            t.retry.expires_after(std::chrono::milliseconds(100));
            t.retry.async_wait([this](boost::system::error_code) { Accept(); });
            return;
        }
        boost::system::error_code ignored;
        const auto remote = socket.remote_endpoint(ignored);
        if (!t.connections.MakeRoom()) {
            // Every connection is being answered: a log line now and then, not one per refusal.
            if (t.refusedConnections++ % 1000 == 0)
                engine::LogWarning("account-service: all " + std::to_string(t.connections.MaxOpen()) +
                                   " connections are busy; new ones are refused");
        } else if (!ignored) {
            socket.set_option(tcp::no_delay(true), ignored);
            const std::string address = remote.address().to_string();
            if (t.tls)
                std::make_shared<HttpSession<TlsStream>>(TlsStream(std::move(socket), *t.tls), address, *this,
                                                         t.connections, t.limits)->Start();
            else
                std::make_shared<HttpSession<boost::beast::tcp_stream>>(
                    boost::beast::tcp_stream(std::move(socket)), address, *this, t.connections, t.limits)->Start();
        }
        Accept();
    });
}

void AccountServer::Answer(Request request, const std::string& address, Done done) {
    const std::string_view target(request.target().data(), request.target().size());
    const auto question = target.find('?');
    const unsigned version = request.version();
    if (target.substr(0, question) != kPath) return done(Make(AccountHandler::Error(404, "unknown path"), version));
    if (request.method() == http::verb::get) {
        const std::string_view query = question == std::string_view::npos ? "" : target.substr(question + 1);
        return done(Make(m_handler->Get(QueryValue(query, "action")), version));
    }
    if (request.method() != http::verb::post) return done(Make(AccountHandler::Error(404, "unknown path"), version));
    auto job = [this, body = std::move(request.body()), address, version, done]() mutable {
        done(Make(m_handler->Post(body, address), version));
    };
    if (!m_transport->work.Submit(std::move(job)))
        done(Make(AccountHandler::Error(503, "the service is busy; try again shortly"), version));
}

AccountServer::Response AccountServer::Refusal(int status, std::string_view message) {
    return Make(AccountHandler::Error(status, message), 11);
}

AccountServer::Response AccountServer::Make(const AccountHandler::Reply& reply, unsigned version) const {
    Response response(static_cast<http::status>(reply.status), version);
    response.set(http::field::date, engine::HttpDate::Format(static_cast<int64_t>(m_handler->Now())));
    response.set(http::field::content_type, "application/json");
    response.body() = reply.body.dump();
    return response;
}

}  // namespace game::account

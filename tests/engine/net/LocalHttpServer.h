#pragma once
// Local servers for tests that talk HTTP: an HTTP server on 127.0.0.1 with a handler of the
// test's choosing, and a raw TCP listener that answers something that is not HTTP or nothing at
// all. Both listen on loopback only, on a port the system picks, serve a bounded number of
// requests, and stop by themselves after their lifetime even if a test forgets them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace game::test {

using namespace std::chrono_literals;

// Stops a server after its lifetime, or earlier when told to.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds lifetime, std::function<void()> stop)
        : m_thread([this, lifetime, stop = std::move(stop)] {
              std::unique_lock lock(m_mutex);
              m_cv.wait_for(lock, lifetime, [this] { return m_done; });
              lock.unlock();
              stop();
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;  // last: starts once the fields above exist
};

class LocalHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LocalHttpServer(Handler handler, int maxRequests = 200, std::chrono::milliseconds lifetime = 60s)
        : LocalHttpServer(std::make_unique<httplib::Server>(), std::move(handler), maxRequests, lifetime) {}
    // With a server of the caller's making (a TLS server).
    LocalHttpServer(std::unique_ptr<httplib::Server> server, Handler handler, int maxRequests = 200,
                    std::chrono::milliseconds lifetime = 60s)
        : m_server(std::move(server)), m_handler(std::move(handler)), m_maxRequests(maxRequests) {
        auto route = [this](const httplib::Request& req, httplib::Response& res) {
            if (++m_requests > m_maxRequests) {
                res.status = 503;
                return;
            }
            m_handler(req, res);
        };
        m_server->Get(".*", route);
        m_server->Post(".*", route);
        m_server->Put(".*", route);
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] {
            m_server->listen_after_bind();
            m_listenEnded = true;
        });
        WaitUntilListening();
        m_watchdog = std::make_unique<Watchdog>(lifetime, [this] { Stop(); });
    }
    ~LocalHttpServer() {
        m_watchdog.reset();
        Stop();
        m_thread.join();
    }

    int Port() const { return m_port; }
    int Requests() const { return m_requests.load(); }
    std::string Url(const std::string& target = "/") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + target;
    }
    // Waits inside a handler for up to seconds; returns early (false) once the server stops.
    bool Hold(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (m_stopping) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

private:
    // The server ignores a stop that comes before its listening loop runs, so nothing may stop
    // it before then. A failed bind ends the loop at once; that counts as ready too.
    void WaitUntilListening() const {
        while (!m_server->is_running() && !m_listenEnded) std::this_thread::sleep_for(1ms);
    }
    void Stop() {
        m_stopping = true;
        m_server->stop();
    }

    std::unique_ptr<httplib::Server> m_server;
    Handler m_handler;
    int m_maxRequests;
    std::atomic<int> m_requests{0};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_listenEnded{false};
    int m_port = 0;
    std::thread m_thread;
    std::unique_ptr<Watchdog> m_watchdog;
};

// A TCP listener on 127.0.0.1 that is no HTTP server: it either writes a fixed text and hangs
// up, or accepts and never says anything.
class RawTcpServer {
public:
    enum class Mode { Garbage, Silent };

    explicit RawTcpServer(Mode mode, std::string text = "SSH-2.0-not-http\r\n\r\n", int maxConnections = 20,
                          std::chrono::milliseconds lifetime = 30s)
        : m_mode(mode), m_text(std::move(text)), m_max(maxConnections) {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(m_listen, 8);
        socklen_t len = sizeof addr;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        auto end = std::chrono::steady_clock::now() + lifetime;
        m_thread = std::thread([this, end] { Serve(end); });
    }
    ~RawTcpServer() {
        m_stopping = true;
        m_thread.join();
        for (int fd : m_open) close(fd);
        close(m_listen);
    }
    int Port() const { return m_port; }

    // A loopback port nothing listens on. It stays bound, never listening, for the life of the
    // process: a port given back at once could be handed to another test's server meanwhile.
    static int UnusedPort() {
        static const int port = [] {
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            socklen_t len = sizeof addr;
            getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
            return static_cast<int>(ntohs(addr.sin_port));
        }();
        return port;
    }

private:
    void Serve(std::chrono::steady_clock::time_point end) {
        int served = 0;
        while (!m_stopping && served < m_max && std::chrono::steady_clock::now() < end) {
            pollfd p{m_listen, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int fd = accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            ++served;
            if (m_mode == Mode::Silent) {
                m_open.push_back(fd);
                continue;
            }
            char buf[1024];
            pollfd in{fd, POLLIN, 0};
            if (poll(&in, 1, 1000) > 0) (void)!read(fd, buf, sizeof buf);
            (void)!write(fd, m_text.data(), m_text.size());
            close(fd);
        }
    }

    Mode m_mode;
    std::string m_text;
    int m_max;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::vector<int> m_open;  // silent connections, closed at the end
    std::thread m_thread;
};

}  // namespace game::test

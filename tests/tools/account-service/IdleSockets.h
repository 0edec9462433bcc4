#pragma once
// Connections that send half a request head and then wait, as a client that wants to tie the
// service up would: a background thread keeps `count` of them open on a loopback port and, when
// told to, opens a new one for each the service closes. For the tests and the load benchmark.
#include <fcntl.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

namespace game::account {

class IdleSockets {
public:
    IdleSockets(int port, int count, bool reopen = true)
        : m_port(port), m_reopen(reopen), m_sockets(static_cast<std::size_t>(count)) {
        RaiseFileLimit(count + 256);
        for (Socket& s : m_sockets) Open(s);
        m_thread = std::thread([this] { Hold(); });
    }
    ~IdleSockets() {
        m_stop = true;
        m_thread.join();
        for (Socket& s : m_sockets)
            if (s.fd >= 0) close(s.fd);
    }
    IdleSockets(const IdleSockets&) = delete;
    IdleSockets& operator=(const IdleSockets&) = delete;

    // Waits until every connection has sent its half head or, when not opened again, was closed
    // (or the time is over); how many have.
    int WaitUntilWaiting(std::chrono::milliseconds within) const {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (m_waiting < static_cast<int>(m_sockets.size()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return m_waiting;
    }
    // How many the service has closed so far.
    int Closed() const { return m_closed; }

    // Lifts this process's limit on open files to at least `files`, as far as the hard limit allows.
    static void RaiseFileLimit(int files) {
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= static_cast<rlim_t>(files)) return;
        limit.rlim_cur = std::min(limit.rlim_max, static_cast<rlim_t>(files));
        setrlimit(RLIMIT_NOFILE, &limit);
    }

private:
    static constexpr std::string_view kHalfHead = "GET /api/v1?action=stamp HTTP/1.1\r\nHost: 127.0.0.1\r\n";

    struct Socket {
        int fd = -1;
        bool sent = false;
    };

    void Open(Socket& s) {
        s.sent = false;
        s.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (s.fd < 0) return;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(m_port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(s.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }

    // Sends each half head once the connection stands; anything readable (an answer, or the end
    // of the connection) means the service let go, and the socket is replaced.
    void Hold() {
        std::vector<pollfd> polled(m_sockets.size());
        while (!m_stop) {
            for (std::size_t i = 0; i < m_sockets.size(); ++i)
                polled[i] = {m_sockets[i].fd, static_cast<short>(m_sockets[i].sent ? POLLIN : POLLOUT), 0};
            if (poll(polled.data(), polled.size(), 50) <= 0) continue;
            int waiting = 0;
            for (std::size_t i = 0; i < m_sockets.size(); ++i) {
                Socket& s = m_sockets[i];
                if (!s.sent && (polled[i].revents & POLLOUT) && !(polled[i].revents & (POLLERR | POLLHUP)))
                    s.sent = send(s.fd, kHalfHead.data(), kHalfHead.size(), MSG_NOSIGNAL) ==
                             static_cast<ssize_t>(kHalfHead.size());
                else if (s.fd >= 0 && (polled[i].revents & (POLLIN | POLLERR | POLLHUP))) {
                    close(s.fd);
                    s.fd = -1;
                    ++m_closed;
                    if (m_reopen) Open(s);
                }
                waiting += s.sent || s.fd < 0 ? 1 : 0;
            }
            m_waiting = waiting;
        }
    }

    int m_port;
    bool m_reopen;
    std::vector<Socket> m_sockets;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_waiting{0};
    std::atomic<int> m_closed{0};
    std::thread m_thread;
};

}  // namespace game::account

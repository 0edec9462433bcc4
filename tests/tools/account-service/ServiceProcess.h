#pragma once
// The real account service executable as a child process on a free loopback port, for the tests
// and the load benchmark that speak to it over HTTP.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace game::account {

using namespace std::chrono_literals;

// The service as a child process whose standard output the test reads. A process still running
// at the end is killed.
class ServiceProcess {
public:
    // `exe` is the account service built with this tree unless another one is named; a quiet one
    // writes its log (standard error) nowhere.
    explicit ServiceProcess(std::vector<std::string> args, std::string exe = ACCOUNT_SERVICE_EXE, bool quiet = false) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        args.insert(args.begin(), exe);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_out = out[0];
    }
    ~ServiceProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_drain.joinable()) m_drain.join();
        if (m_out >= 0) close(m_out);
    }
    // Reads and drops the rest of the output from now on, so a service that logs every request
    // never blocks on a full pipe.
    void Drain() {
        m_drain = std::thread([fd = m_out] {
            char buffer[4096];
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
        });
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // The first line of output, or nothing when none comes within the time.
    std::optional<std::string> FirstLine(std::chrono::milliseconds within = 20s) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (m_out >= 0 && std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_out, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c;
            if (read(m_out, &c, 1) != 1) break;
            if (c == '\n') return line;
            line.push_back(c);
        }
        return std::nullopt;
    }
    // Sends `signal` and waits for the exit; the exit status, or -1 when it does not end in time.
    int Stop(int signal, std::chrono::milliseconds within = 20s) {
        if (m_pid <= 0) return -1;
        kill(m_pid, signal);
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::thread m_drain;
};

// Starts the service on a free port with its accounts in db and the extra options; the port, or 0
// when it never listens.
inline int StartOnFreePort(std::optional<ServiceProcess>& service, const std::string& db,
                           std::vector<std::string> extra = {}, std::string exe = ACCOUNT_SERVICE_EXE,
                           bool quiet = false) {
    std::vector<std::string> args{"--port", "0", "--db", db, "--min-version", "1.2.0"};
    args.insert(args.end(), extra.begin(), extra.end());
    service.emplace(std::move(args), std::move(exe), quiet);
    const std::optional<std::string> line = service->FirstLine();
    const std::string prefix = "account-service: listening on 127.0.0.1:";
    if (!line || line->rfind(prefix, 0) != 0) return 0;
    service->Drain();
    return std::stoi(line->substr(prefix.size()));
}

}  // namespace game::account

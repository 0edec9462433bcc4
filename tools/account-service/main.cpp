// account-service: the local account service for tests and local play. See --help.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "engine/log/Log.h"
#include "engine/net/HttpUrl.h"
#include "tools/account-service/AccountServer.h"
#include "tools/account-service/ServiceOptions.h"

using namespace game::account;

namespace {

// SIGUSR1 is raised by the serving thread when it ends on its own.
sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGUSR1);
    return set;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ServiceOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "account-service: " << error << " (see --help)\n";
        return 2;
    }
    if (options->help) {
        std::cout << ServiceOptions::Usage();
        return 0;
    }
    // Blocked before any thread starts, so that every thread inherits the mask and the signals
    // reach only the sigwait below.
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto store = AccountStore::Open(options->dbPath);
    if (!store) return 1;
    auto server = AccountServer::Create(std::make_unique<AccountHandler>(std::move(store), options->settings),
                                        options->tls, options->limits);
    if (!server) return 1;
    const auto port = server->Bind(options->host, options->port);
    if (!port) return 1;
    // Only reached off loopback with --trusted-network.
    if (!options->tls && !engine::HttpUrl::IsLoopbackHost(options->host))
        engine::LogWarning("account-service: plain http on " + options->host +
                           " sends passwords unencrypted; use --cert and --key off loopback");
    const char* scheme = options->tls ? "https" : "http";
    std::cout << "account-service: listening on " << options->host << ":" << *port << " (" << scheme << ")"
              << std::endl;

    bool served = true;
    std::thread serving([&] {
        served = server->Serve();
        kill(getpid(), SIGUSR1);
    });
    int signal = 0;
    sigwait(&signals, &signal);
    server->Stop();
    serving.join();
    if (signal == SIGUSR1) {
        engine::LogError("account-service: the server stopped unexpectedly");
        return 1;
    }
    engine::Log("account-service: stopped");
    return served ? 0 : 1;
}

// The account service under load over loopback: 64 clients at once ask for the server time, or
// sign up and sign in, with no other connection open and with 1,000 connections that sent half a
// request head and wait (each one the service closes is opened again at once). Every request uses
// a connection of its own, as the game does. Each case starts its own service with cheap hashes
// (1,000 rounds), so the figures show the HTTP layer and the store, not the hash. Prints requests
// per second, the median and 99th-percentile latency and the requests that failed (no answer within
// 5 s, or a wrong one). Set ACCOUNT_SERVICE to measure another build of the service.
//
// sign_in_hash checks one password in the handler itself, with the service's default rounds, for a
// known and for an unknown account: the two should take the same time, so the time of an answer
// never tells whether an account exists.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "tests/tools/account-service/IdleSockets.h"
#include "tests/tools/account-service/ServiceProcess.h"
#include "tools/account-service/AccountHandler.h"

namespace {

using namespace std::chrono_literals;
using game::account::IdleSockets;
using game::account::ServiceProcess;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 64;
constexpr int kProbesPerClient = 50;
constexpr int kSignInsPerClient = 4;  // after one sign-up
constexpr auto kRunLimit = 60s;       // a client stops early when this has passed

std::string ServiceExe() {
    const char* other = std::getenv("ACCOUNT_SERVICE");
    return other && *other ? other : ACCOUNT_SERVICE_EXE;
}

// A scratch folder with the service's database, and the service itself.
class Service {
public:
    Service() {
        char pattern[] = "/tmp/account-bench-XXXXXX";
        if (mkdtemp(pattern)) m_dir = pattern;
        m_port = game::account::StartOnFreePort(m_process, m_dir + "/accounts.db", {"--hash-iterations", "1000"},
                                                ServiceExe(), true);
    }
    ~Service() {
        m_process.reset();
        std::error_code ec;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }
    int Port() const { return m_port; }

private:
    std::string m_dir;
    std::optional<ServiceProcess> m_process;
    int m_port = 0;
};

// What the clients saw.
struct Tally {
    std::mutex mutex;
    std::vector<double> latencyMs;
    int failed = 0;

    void Add(double ms, bool ok) {
        std::lock_guard lock(mutex);
        latencyMs.push_back(ms);
        failed += ok ? 0 : 1;
    }
};

// One request on a new connection; whether it got a well-formed answer with the expected "ec".
json Send(int port, Tally& tally, const std::optional<json>& body) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(5, 0);
    client.set_keep_alive(false);
    const auto start = Clock::now();
    httplib::Result r = body ? client.Post("/api/v1", body->dump(), "application/json") : client.Get("/api/v1?action=stamp");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    json answer = r && r->status == 200 && r->has_header("Date") ? json::parse(r->body, nullptr, false) : json();
    const bool ok = answer.is_object() && answer.value("ec", -99) == 0;
    tally.Add(ms, ok);
    return ok ? answer : json();
}

void Probes(int port, Tally& tally, Clock::time_point until) {
    for (int i = 0; i < kProbesPerClient && Clock::now() < until; ++i) Send(port, tally, std::nullopt);
}

void SignUpAndIn(int port, Tally& tally, Clock::time_point until) {
    const json made = Send(port, tally, json{{"action", "register"}});
    if (made.is_null()) return;
    const json login{{"action", "login"}, {"account", made.value("account", "")}, {"pd", made.value("pd", "")},
                     {"version", "1200"}, {"platform", "pc"}, {"channel", "win"}};
    for (int i = 0; i < kSignInsPerClient && Clock::now() < until; ++i) Send(port, tally, login);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

template <void (*Client)(int, Tally&, Clock::time_point)>
void Load(benchmark::State& state) {
    IdleSockets::RaiseFileLimit(4096);
    Service service;
    if (service.Port() == 0) {
        state.SkipWithError("the account service did not start");
        return;
    }
    std::optional<IdleSockets> idle;
    if (state.range(0) > 0) {
        idle.emplace(service.Port(), static_cast<int>(state.range(0)));
        state.counters["idle"] = idle->WaitUntilWaiting(10s);
    }
    Tally tally;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            std::vector<std::jthread> clients;
            for (int c = 0; c < kClients; ++c) clients.emplace_back(Client, service.Port(), std::ref(tally), start + kRunLimit);
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += took;
        state.SetIterationTime(took);
    }
    // Worked out here: a rate counter would divide by the CPU time of this thread only.
    state.counters["requests"] = static_cast<double>(tally.latencyMs.size());
    state.counters["req/s"] = seconds > 0 ? static_cast<double>(tally.latencyMs.size()) / seconds : 0;
    state.counters["p50_ms"] = Percentile(tally.latencyMs, 0.5);
    state.counters["p99_ms"] = Percentile(tally.latencyMs, 0.99);
    state.counters["failed"] = tally.failed;
}

// The idle connections stay on the service for the whole case; one round of 64 clients each.
BENCHMARK_TEMPLATE(Load, Probes)->Name("time_probe")->Arg(0)->Arg(1000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Load, SignUpAndIn)->Name("sign_up_and_in")->Arg(0)->Arg(1000)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A handler on a scratch database with one account; range 0 signs into it, 1 into a name it
// does not know. Each attempt comes from its own address and succeeds or fails once per name, so
// the throttle never steps in.
void SignInHash(benchmark::State& state) {
    char pattern[] = "/tmp/account-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern) ? pattern : "";
    engine::LogCapture quiet;
    {
        game::account::AccountHandler handler(game::account::AccountStore::Open(dir + "/accounts.db"), {});
        const json made = handler.Post(R"({"action":"register"})").body;
        const bool known = state.range(0) == 0;
        int round = 0;
        for (auto _ : state) {
            const json login{{"action", "login"}, {"account", known ? made.value("account", "") : "stranger" + std::to_string(round)},
                             {"pd", made.value("pd", "")}, {"version", "1200"}};
            benchmark::DoNotOptimize(handler.Post(login.dump(), "10.0.0." + std::to_string(round++)));
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(SignInHash)->Name("sign_in_hash")->ArgName("unknown")->Arg(0)->Arg(1)->Iterations(8)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The real service under a bounded load over loopback: parallel clients register, sign in, verify
// and probe the server time for a fixed time. Registering and signing in derive a password hash on
// purpose slowly, so those are counted apart from the light requests. Every answer must be well formed, and every account made must still sign in
// afterwards, also after a restart on the same database. The throughput and the 99th-percentile
// latency are printed (they are measured, not asserted).
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/net/HttpDate.h"
#include "tests/tools/account-service/ScratchDir.h"
#include "tests/tools/account-service/ServiceProcess.h"

namespace game::account {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 8;
constexpr auto kLoadTime = 3s;
// The fewest rounds the service takes: the load is on the HTTP layer and the store, not on the
// hash, whose cost is fixed by design.
const std::vector<std::string> kCheapHashes{"--hash-iterations", "1000"};

struct Account {
    std::string name, pd;
};

json Login(const Account& a, const std::string& pd) {
    return {{"action", "login"}, {"account", a.name}, {"pd", pd}, {"version", "1200"}, {"platform", "pc"},
            {"channel", "win"}};
}

// What one client saw: its accounts, its latencies and every answer that was not well formed.
struct ClientLog {
    std::vector<Account> accounts;
    std::vector<double> latencyMs;       // register and sign-in
    std::vector<double> lightLatencyMs;  // verify and the time probe
    std::vector<std::string> faults;
    int wrongAnswers = 0;
};

class Session {
public:
    Session(int port, ClientLog& log) : m_client("127.0.0.1", port), m_log(log) {
        m_client.set_read_timeout(30, 0);
        m_client.set_keep_alive(true);
        m_client.set_tcp_nodelay(true);
    }
    // Posts the body; the answer's JSON object, or a null value after logging the fault.
    json Post(const json& body, bool light = false) {
        const auto start = Clock::now();
        httplib::Result r = m_client.Post("/api/v1", body.dump(), "application/json");
        Took(start, light);
        return Read(r);
    }
    json Stamp() {
        const auto start = Clock::now();
        httplib::Result r = m_client.Get("/api/v1?action=stamp");
        Took(start, true);
        return Read(r);
    }

private:
    void Took(Clock::time_point start, bool light) {
        (light ? m_log.lightLatencyMs : m_log.latencyMs)
            .push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    json Read(const httplib::Result& r) {
        if (!r) return Fault("no answer: " + httplib::to_string(r.error()));
        if (r->status != 200) return Fault("status " + std::to_string(r->status));
        if (!engine::HttpDate::Parse(r->get_header_value("Date"))) return Fault("no Date header");
        json doc = json::parse(r->body, nullptr, false);
        if (!doc.is_object() || !doc.contains("ec") || !doc["ec"].is_number_integer()) return Fault("body " + r->body);
        return doc;
    }
    json Fault(std::string what) {
        m_log.faults.push_back(std::move(what));
        return json();
    }
    httplib::Client m_client;
    ClientLog& m_log;
};

void Load(int port, Clock::time_point until, ClientLog& log) {
    Session session(port, log);
    for (int round = 0; Clock::now() < until; ++round) {
        const json made = session.Post({{"action", "register"}});
        if (made.is_null()) continue;
        const Account a{made.value("account", ""), made.value("pd", "")};
        if (made["ec"] != 0 || a.name.empty() || a.pd.empty()) {
            ++log.wrongAnswers;
            continue;
        }
        log.accounts.push_back(a);
        const json in = session.Post(Login(a, a.pd));
        if (!in.is_null() && in["ec"] != 0) ++log.wrongAnswers;
        const json verified = session.Post(
            {{"action", "verify"}, {"account", a.name}, {"cardno", "11010519491231002X"}, {"name", "Li Si"}}, true);
        if (!verified.is_null() && verified["ec"] != 0) ++log.wrongAnswers;
        for (int i = 0; i < 4; ++i) {
            const json stamp = session.Stamp();
            if (!stamp.is_null() && stamp["ec"] != 0) ++log.wrongAnswers;
        }
        if (round % 4 == 3) {
            const json refused = session.Post(Login(a, a.pd + "x"));
            if (!refused.is_null() && refused["ec"] != -2) ++log.wrongAnswers;
        }
    }
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

TEST(AccountServiceLoad, ParallelSignInsLoseNoAccountAndKeepEveryAnswerWellFormed) {
    test::ScratchDir dir;
    std::optional<ServiceProcess> service;
    const int port = StartOnFreePort(service, dir.File("load.db"), kCheapHashes);
    ASSERT_GT(port, 0) << "the service never said it listens";

    std::vector<ClientLog> logs(kClients);
    const auto start = Clock::now();
    {
        std::vector<std::jthread> clients;
        for (ClientLog& log : logs) clients.emplace_back(Load, port, start + kLoadTime, std::ref(log));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<Account> accounts;
    std::vector<double> latencies, light;
    for (const ClientLog& log : logs) {
        for (const std::string& f : log.faults) ADD_FAILURE() << f;
        EXPECT_EQ(log.wrongAnswers, 0);
        accounts.insert(accounts.end(), log.accounts.begin(), log.accounts.end());
        latencies.insert(latencies.end(), log.latencyMs.begin(), log.latencyMs.end());
        light.insert(light.end(), log.lightLatencyMs.begin(), log.lightLatencyMs.end());
    }
    std::set<std::string> names;
    for (const Account& a : accounts) names.insert(a.name);
    EXPECT_EQ(names.size(), accounts.size()) << "two registrations got the same account";
    const size_t total = latencies.size() + light.size();
    std::printf("account service load: %zu requests from %d clients in %.1f s (%.0f requests/s), %zu accounts made;\n"
                "  register and sign-in: %zu, p50 %.1f ms, p99 %.1f ms; verify and time probe: %zu, p50 %.1f ms, "
                "p99 %.1f ms\n",
                total, kClients, seconds, static_cast<double>(total) / seconds, accounts.size(), latencies.size(),
                Percentile(latencies, 0.5), Percentile(latencies, 0.99), light.size(), Percentile(light, 0.5),
                Percentile(light, 0.99));

    ASSERT_GE(accounts.size(), static_cast<size_t>(kClients));

    // Every account made is kept, on disk too.
    EXPECT_EQ(service->Stop(SIGTERM), 0);
    const int again = StartOnFreePort(service, dir.File("load.db"), kCheapHashes);
    ASSERT_GT(again, 0);
    std::atomic<int> lost{0};
    {
        std::vector<std::jthread> checkers;
        for (int c = 0; c < kClients; ++c)
            checkers.emplace_back([&, c] {
                ClientLog log;
                Session session(again, log);
                for (size_t i = static_cast<size_t>(c); i < accounts.size(); i += kClients) {
                    const json in = session.Post(Login(accounts[i], accounts[i].pd));
                    if (in.is_null() || in["ec"] != 0) ++lost;
                }
            });
    }
    EXPECT_EQ(lost.load(), 0) << "accounts that no longer sign in";
    EXPECT_EQ(service->Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace game::account

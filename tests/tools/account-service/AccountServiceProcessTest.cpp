// The real executable on a free loopback port, spoken to over HTTP and stopped with SIGTERM.
#include <signal.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/net/HttpDate.h"
#include "tests/tools/account-service/IdleSockets.h"
#include "tests/tools/account-service/ScratchDir.h"
#include "tests/tools/account-service/ServiceProcess.h"
#include "tests/TestCertificate.h"
#include "tools/account-service/ServiceOptions.h"


namespace game::account {
namespace {

using nlohmann::json;

// No answer gives a null value and a body that does not parse gives a discarded one. Neither
// equals an expected object, and calling value() on either throws, so the test fails instead of
// passing by accident.
json Body(const httplib::Result& result) {
    return result ? json::parse(result->body, nullptr, false) : json();
}

TEST(AccountServiceProcess, AnswersOverLoopbackAndStopsOnSigterm) {
    test::ScratchDir dir;
    // Port 0 lets the system choose a free port, which is why the real one has to be read from the
    // line the service prints.
    ServiceProcess service({"--port", "0", "--db", dir.File("a.db"), "--min-version", "1.2.0"});
    const auto line = service.FirstLine();
    ASSERT_TRUE(line) << "the service never said it listens";
    const std::string prefix = "account-service: listening on 127.0.0.1:";
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    // What follows it is the port number.
    ASSERT_EQ(line->rfind(prefix, 0), 0u) << *line;
    const int port = std::stoi(line->substr(prefix.size()));
    ASSERT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    // This run keeps the default hash iterations, which are slow on purpose, so the client waits
    // longer for register and login.
    client.set_read_timeout(20, 0);
    auto post = [&](const std::string& body) { return client.Post("/api/v1", body, "application/json"); };

    const auto stamp = client.Get("/api/v1?action=stamp");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->status, 200);
    EXPECT_TRUE(engine::HttpDate::Parse(stamp->get_header_value("Date")));

    const json created = Body(post(R"({"action":"register"})"));
    ASSERT_EQ(created.value("ec", 99), 0) << created;
    const std::string account = created.value("account", ""), pd = created.value("pd", "");
    // The client reports its version as 1200, which has to satisfy the minimum that was given as
    // 1.2.0.
    const json login{{"action", "login"}, {"account", account}, {"pd", pd}, {"version", "1200"},
                     {"platform", "pc"}, {"channel", "win"}};
    EXPECT_EQ(Body(post(login.dump())), (json{{"ec", 0}, {"type", 0}}));

    const json verify{{"action", "verify"}, {"account", account}, {"cardno", "11010519491231002X"}, {"name", "Li Si"}};
    const auto verified = post(verify.dump());
    ASSERT_TRUE(verified);
    EXPECT_EQ(Body(verified), (json{{"ec", 0}}));
    EXPECT_TRUE(engine::HttpDate::Parse(verified->get_header_value("Date")));

    // Refusals the transport makes before any handler runs keep the JSON form.
    struct Refusal {
        httplib::Result result;
        int status;
    };
    // The requests are sent while this array is being filled, in the order written; the loop only
    // inspects the answers. The body is 70 * 1024 = 71680 spaces.
    Refusal refusals[] = {
        {post(std::string(70 * 1024, ' ')), 400},
        {client.Post("/other", "{}", "application/json"), 404},
    };
    for (auto& r : refusals) {
        ASSERT_TRUE(r.result);
        EXPECT_EQ(r.result->status, r.status);
        // The ec in the body must equal the HTTP status, the same form the handler uses for its
        // own refusals.
        EXPECT_EQ(Body(r.result).value("ec", 0), r.status) << r.result->body;
    }

    // SIGTERM has to lead to an orderly exit with code 0, not to death by the signal.
    EXPECT_EQ(service.Stop(SIGTERM), 0);
}

// A clock offset moves the time every answer tells, and a bad offset is refused.
TEST(AccountServiceProcess, ClockOffsetTellsALaterTime) {
    test::ScratchDir dir;
    std::optional<ServiceProcess> service;
    const int port = StartOnFreePort(service, dir.File("a.db"), {"--clock-offset", "7200"});
    ASSERT_GT(port, 0) << "the service never said it listens";
    httplib::Client client("127.0.0.1", port);
    const auto stamp = client.Get("/api/v1?action=stamp");
    ASSERT_TRUE(stamp);
    const auto told = engine::HttpDate::Parse(stamp->get_header_value("Date"));
    ASSERT_TRUE(told);
    const auto now = static_cast<int64_t>(std::time(nullptr));
    // The 60 seconds of slack cover the whole-second Date header and the time between the answer
    // and reading the local clock. An offset that was ignored would give about 0 and fail.
    EXPECT_NEAR(static_cast<double>(*told - now), 7200.0, 60.0);
    EXPECT_EQ(service->Stop(SIGTERM), 0);

    std::string error;
    // A word, an exponent form and a number that is too large are tried directly on the option
    // parser, without starting a process.
    for (const char* bad : {"soon", "1e3", "99999999999999"})
        EXPECT_FALSE(ServiceOptions::Parse({"--clock-offset", bad}, error)) << bad;
}

// A new account signs in: the answers a client sees, whether over http or https.
template <class Client>
void SignUpAndIn(Client& client) {
    client.set_read_timeout(20, 0);
    const auto stamp = client.Get("/api/v1?action=stamp");
    // A failed ASSERT returns from this function only, so the calling test carries on and still
    // stops its service.
    ASSERT_TRUE(stamp) << httplib::to_string(stamp.error());
    EXPECT_EQ(stamp->status, 200);
    EXPECT_TRUE(engine::HttpDate::Parse(stamp->get_header_value("Date")));
    const json made = Body(client.Post("/api/v1", R"({"action":"register"})", "application/json"));
    ASSERT_EQ(made.value("ec", 99), 0) << made;
    const json login{{"action", "login"}, {"account", made.value("account", "")}, {"pd", made.value("pd", "")},
                     {"version", "1200"}, {"platform", "pc"}, {"channel", "win"}};
    EXPECT_EQ(Body(client.Post("/api/v1", login.dump(), "application/json")), (json{{"ec", 0}, {"type", 0}}));
}

// Connections that send half a request head and wait never keep others out: below the cap they
// sit beside the clients, above it the longest idle ones are closed, and each is closed once its
// head is overdue.
TEST(AccountServiceProcess, ConnectionsThatNeverFinishTheirRequestKeepNobodyOut) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int idle;
    };
    // The first case stays at the default cap with 600 connections. In the second, 100 connections
    // meet a cap of 32, so at least 68 of them cannot be held open at the same time.
    const Case cases[] = {
        {"many idle connections", {}, 600},
        {"more than the cap", {"--max-connections", "32"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the service, so on leaving the loop body the process object goes first
        // and the folder with its database after it.
        test::ScratchDir dir;
        std::optional<ServiceProcess> service;
        // Cheap hashes keep the sign-in quick, so a delay would point to the connections and not
        // to the password work.
        std::vector<std::string> options{"--hash-iterations", "1000"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const int port = StartOnFreePort(service, dir.File("a.db"), options);
        ASSERT_GT(port, 0) << "the service never said it listens";
        // Not opened again once closed: a flood of new ones could also close the test's own.
        IdleSockets idle(port, c.idle, false);
        // Signing in before any idle connection is in place would prove nothing, so the test waits
        // up to 20 seconds for them.
        EXPECT_GT(idle.WaitUntilWaiting(20s), 0);
        httplib::Client client("127.0.0.1", port);
        SignUpAndIn(client);
        // Polls until the first closed connection or for 30 seconds. With the small cap some may
        // be closed already, and then the loop ends at once.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (idle.Closed() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
        EXPECT_GT(idle.Closed(), 0) << "connections that never finish are never closed";
        EXPECT_EQ(service->Stop(SIGTERM), 0);
    }
}

TEST(AccountServiceProcess, AnswersOverHttpsWithItsCertificate) {
    test::ScratchDir dir;
    const std::string cert = dir.File("cert.pem"), key = dir.File("key.pem");
    ASSERT_TRUE(game::test::WriteTestCertificate(cert, key));
    std::optional<ServiceProcess> service;
    const int port = StartOnFreePort(service, dir.File("a.db"), {"--hash-iterations", "1000", "--cert", cert, "--key", key});
    ASSERT_GT(port, 0) << "the service never said it listens";
    httplib::SSLClient client("127.0.0.1", port);
    // The service's own certificate file is what the client trusts, and verification is on, so the
    // sign-in works only if the service presents a certificate that this file vouches for.
    client.set_ca_cert_path(cert.c_str());
    client.enable_server_certificate_verification(true);
    SignUpAndIn(client);
    httplib::Client plain("127.0.0.1", port);
    plain.set_read_timeout(10, 0);
    // A Result without a response converts to false, so this expects the request to fail outright,
    // not to get an error status.
    EXPECT_FALSE(plain.Get("/api/v1?action=stamp")) << "plain http is not answered on the https port";
    EXPECT_EQ(service->Stop(SIGTERM), 0);
}

// Settings that cannot work stop the service at once, with a reason, before it serves.
TEST(AccountServiceProcess, RefusesToStartWithUnsafeOrBrokenSettings) {
    test::ScratchDir dir;
    const std::string garbage = dir.File("garbage.pem");
    std::ofstream(garbage) << "not a certificate\n";
    struct Case {
        std::vector<std::string> args;
        int exit;
    };
    // The first case listens on all interfaces without a certificate and exits with 2. The second
    // names files that exist but hold no certificate or key, and exits with 1.
    const Case cases[] = {
        {{"--host", "0.0.0.0", "--port", "0"}, 2},
        {{"--cert", garbage, "--key", garbage, "--port", "0"}, 1},
    };
    for (const auto& c : cases) {
        // The database path is valid in both cases, so it cannot be the cause of the exit.
        std::vector<std::string> args{"--db", dir.File("a.db")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ServiceProcess service(args);
        // No line may arrive within 3 seconds, since the first line is where the service says it
        // listens.
        EXPECT_FALSE(service.FirstLine(3s)) << c.args[0] << ": it said it listens";
        // Passes 0 in place of SIGTERM, because the exit code wanted here is the one the service
        // chose by itself.
        EXPECT_EQ(service.Stop(0), c.exit) << c.args[0];
    }
}

}  // namespace
}  // namespace game::account

// The real executable on a free loopback port, spoken to over HTTP and stopped with SIGTERM.
#include <signal.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/net/HttpDate.h"
#include "tests/tools/account-service/ScratchDir.h"
#include "tests/tools/account-service/ServiceProcess.h"
#include "tools/account-service/ServiceOptions.h"


namespace game::account {
namespace {

using nlohmann::json;

json Body(const httplib::Result& result) {
    return result ? json::parse(result->body, nullptr, false) : json();
}

TEST(AccountServiceProcess, AnswersOverLoopbackAndStopsOnSigterm) {
    test::ScratchDir dir;
    ServiceProcess service({"--port", "0", "--db", dir.File("a.db"), "--min-version", "1.2.0"});
    const auto line = service.FirstLine();
    ASSERT_TRUE(line) << "the service never said it listens";
    const std::string prefix = "account-service: listening on 127.0.0.1:";
    ASSERT_EQ(line->rfind(prefix, 0), 0u) << *line;
    const int port = std::stoi(line->substr(prefix.size()));
    ASSERT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(20, 0);
    auto post = [&](const std::string& body) { return client.Post("/api/v1", body, "application/json"); };

    const auto stamp = client.Get("/api/v1?action=stamp");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->status, 200);
    EXPECT_TRUE(engine::HttpDate::Parse(stamp->get_header_value("Date")));

    const json created = Body(post(R"({"action":"register"})"));
    ASSERT_EQ(created.value("ec", 99), 0) << created;
    const std::string account = created.value("account", ""), pd = created.value("pd", "");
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
    Refusal refusals[] = {
        {post(std::string(70 * 1024, ' ')), 400},
        {client.Post("/other", "{}", "application/json"), 404},
    };
    for (auto& r : refusals) {
        ASSERT_TRUE(r.result);
        EXPECT_EQ(r.result->status, r.status);
        EXPECT_EQ(Body(r.result).value("ec", 0), r.status) << r.result->body;
    }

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
    EXPECT_NEAR(static_cast<double>(*told - now), 7200.0, 60.0);
    EXPECT_EQ(service->Stop(SIGTERM), 0);

    std::string error;
    for (const char* bad : {"soon", "1e3", "99999999999999"})
        EXPECT_FALSE(ServiceOptions::Parse({"--clock-offset", bad}, error)) << bad;
}

}  // namespace
}  // namespace game::account

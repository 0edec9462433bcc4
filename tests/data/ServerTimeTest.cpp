// The server-time step against a local account service, and the service address setting.
#include <gtest/gtest.h>

#include "data/transactions/DateTimeAction.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// Checks that one transaction reads the time from the Date header of an HTTP answer and falls back
// to the local now on failure, and that the service address is validated before it is stored. The
// address is shared static state: a test sets it first, then runs the probe that connects to it. A
// failed probe still ends with reslt true, so the tests tell failure by GetErrorType and by the
// value being m_now.
class ServerTimeTest : public TransactionFixture {
protected:
    std::shared_ptr<DateTimeAction> Probe(engine::Ref<engine::SceneObject> caller = nullptr) {
        return std::make_shared<DateTimeAction>(caller, nullptr);
    }
};

TEST_F(ServerTimeTest, TheDateHeaderBecomesTheTimeAndEveryFailureKeepsTheLocalNow) {
    struct Case {
        const char* what;
        StampMode mode;
        int service;  // 0 local service, 1 nothing listens, 2 not HTTP
        bool served;
        // Part of a log line expected from this row; "" skips the log check, so the pointer must
        // never be null.
        const char* log;
    };
    const Case cases[] = {
        {"answer", StampMode::Answer, 0, true, ""},
        {"error status", StampMode::ServerError, 0, false, "server time: HTTP 500"},
        {"no Date", StampMode::NoDate, 0, false, "the answer has no Date header"},
        {"bad Date", StampMode::BadDate, 0, false, "unreadable Date header \"yesterday at noon\""},
        {"refused", StampMode::Answer, 1, false, "could not connect"},
        {"not HTTP", StampMode::Answer, 2, false, "could not be read as HTTP"},
    };
    StartService();
    RawTcpServer garbage(RawTcpServer::Mode::Garbage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stampMode = c.mode;
        if (c.service == 0) { ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(server->Port()))); }
        if (c.service == 1) ServiceDown();
        if (c.service == 2) { ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(garbage.Port()))); }
        engine::LogCapture log;
        auto probe = Run(Probe());
        EXPECT_TRUE(probe->reslt);
        EXPECT_EQ(probe->GetErrorType(), c.served ? ErrorType::None : ErrorType::NetworkError);
        EXPECT_EQ(probe->GetDateTimeValue(), c.served ? ServerTime() : m_now);
        if (*c.log) { EXPECT_TRUE(log.Contains(c.log)) << c.log; }
    }
}

TEST_F(ServerTimeTest, AServiceThatAnswersTooSlowlyOrNotAtAllTimesOutAfterFiveSeconds) {
    LocalHttpServer* self = nullptr;
    // The handler needs the server that is still being constructed around it, so it captures the
    // pointer by reference and self is filled in before any request is sent. The 6.5 s hold
    // outlasts the 5 s limit.
    LocalHttpServer slow([&self](const httplib::Request&, httplib::Response& res) {
        self->Hold(6.5);
        res.set_header("Date", engine::HttpDate::Format(0));
    });
    self = &slow;
    RawTcpServer silent(RawTcpServer::Mode::Silent);
    ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(slow.Port())));
    auto late = Probe(Caller("a"));
    Runner().AddAction(late);
    // The address changes between the two AddAction calls so that each probe gets its own server:
    // one that answers too late and one that stays silent.
    ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(silent.Port())));
    auto quiet = Probe(Caller("b"));
    Runner().AddAction(quiet);
    engine::LogCapture log;
    auto start = std::chrono::steady_clock::now();
    Finish();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& probe : {late, quiet}) {
        EXPECT_TRUE(probe->reslt);
        EXPECT_EQ(probe->GetErrorType(), ErrorType::NetworkError);
        EXPECT_EQ(probe->GetDateTimeValue(), m_now);
    }
    EXPECT_EQ(log.Count("timed out after 5 s"), 2);
    // Only a lower bound, a little under 5 s, so a slow machine cannot fail it.
    EXPECT_GE(waited, 4.9);
}

TEST(AccountServiceAddressTest, PlainHttpOnlyReachesThisMachine) {
    AccountServiceAddress::Reset();
    EXPECT_EQ(AccountServiceAddress::ServerUrl(), "http://127.0.0.1:10150/api/v1");
    struct Case {
        const char* text;
        bool accepted;
        const char* address;  // after the call
    };
    // The order of the rows matters: a refused address must leave the previous one in place, so
    // every refused row expects the port 443 address accepted just before them. An address without
    // a port gets 10150.
    const Case cases[] = {
        {"http://127.0.0.1:9000", true, "http://127.0.0.1:9000"},
        {"http://localhost/", true, "http://localhost:10150"},
        {"https://accounts.example.com", true, "https://accounts.example.com:10150"},
        {"https://accounts.example.com:443", true, "https://accounts.example.com:443"},
        {"http://accounts.example.com:10150", false, "https://accounts.example.com:443"},
        {"http://192.168.0.5:10150", false, "https://accounts.example.com:443"},
        {"https://accounts.example.com/api", false, "https://accounts.example.com:443"},
        {"ftp://127.0.0.1", false, "https://accounts.example.com:443"},
        {"127.0.0.1:10150", false, "https://accounts.example.com:443"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(AccountServiceAddress::Set(c.text), c.accepted) << c.text;
        EXPECT_EQ(AccountServiceAddress::Address(), c.address) << c.text;
    }
    // One line for each of the five refused rows; accepted addresses log nothing under this
    // prefix.
    EXPECT_EQ(log.Count("account service:"), 5);
    AccountServiceAddress::Reset();
}

}  // namespace
}  // namespace game::test

/*
 * Checks the engine's HTTP code, from address and date parsing up to whole exchanges with servers
 * on this machine. The network tests share one path: start a local server, hand a request to
 * HttpClient::Get().Send, run FrameDriver frames until the call is done, then read its response.
 * Finished exchanges are handed over during those frames, so a sent call stays pending until one
 * runs; a request that breaks the rules is done at once. The client, the frame driver and the
 * lockstep setting are shared by the tests, so a test that changes a setting puts it back for the
 * next one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/net/HttpUrl.h"
#include "tests/TestCertificate.h"
#include "tests/engine/net/LocalHttpServer.h"

namespace game::test {
namespace {

using engine::HttpCall;
using engine::HttpClient;
using engine::HttpRequest;

// Runs frames until the call is done, at most for the given wall-clock time.
bool FramesUntilDone(const HttpCall& call, double seconds = 10) {
    // The limit runs on the steady clock, not on frame time: each frame claims 1/60 s but takes
    // little more than the 1 ms sleep, so counting frames would give up far too early.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!call.Done() && std::chrono::steady_clock::now() < end) {
        engine::FrameDriver::Get().Frame(1.0f / 60);
        std::this_thread::sleep_for(1ms);
    }
    // Asks again instead of returning false on a passed deadline, so a call finished by the very
    // last frame still counts.
    return call.Done();
}

HttpRequest Get(std::string url, float timeout = 5) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeout;
    return r;
}

TEST(HttpUrlTest, ParsesAddressesAndAllowsPlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool parses;
        const char* origin;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"http://127.0.0.1:10150/api/v1?action=stamp", true, "http://127.0.0.1:10150", "/api/v1?action=stamp", true},
        {"HTTP://LocalHost/x#frag", true, "http://localhost:80", "/x", true},
        {"http://[::1]:8080", true, "http://[::1]:8080", "/", true},
        {"http://127.8.9.10?q=1", true, "http://127.8.9.10:80", "/?q=1", true},
        {"https://example.com/api", true, "https://example.com:443", "/api", true},
        {"http://example.com/api", true, "http://example.com:80", "/api", false},
        {"http://10.0.0.1:10150", true, "http://10.0.0.1:10150", "/", false},
        {"http://[::ffff:10.0.0.1]/", true, "http://[::ffff:10.0.0.1]:80", "/", false},
        {"http://128.0.0.1/", true, "http://128.0.0.1:80", "/", false},
        {"ftp://127.0.0.1/", false, "", "", false},
        {"http://", false, "", "", false},
        {"http://user@127.0.0.1/", false, "", "", false},
        {"http://127.0.0.1:0/", false, "", "", false},
        {"http://127.0.0.1:70000/", false, "", "", false},
        {"http://127.0.0.1:/", false, "", "", false},
        {"http://127.0.0.1/a b", false, "", "", false},
        {"http://[::1/", false, "", "", false},
        {"127.0.0.1:10150", false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<engine::HttpUrl> url = engine::HttpUrl::Parse(c.url);
        ASSERT_EQ(url.has_value(), c.parses);
        if (!url) continue;
        EXPECT_EQ(url->Origin(), c.origin);
        EXPECT_EQ(url->target, c.target);
        // Parsing and policy are separate steps: a well-formed address can still be forbidden, and
        // PolicyError then holds the reason. An empty text means allowed.
        EXPECT_EQ(url->PolicyError().empty(), c.allowed) << url->PolicyError();
    }
}

TEST(HttpDateTest, ReadsTheThreeHttpFormsAndRefusesAnythingElse) {
    constexpr int64_t kNov6 = 784111777;  // 1994-11-06 08:49:37 UTC
    // The three forms differ in what they leave to the parser: the second has a two-digit year,
    // where 94 must come out as 1994, and the third has no zone and pads a one-digit day with a
    // space.
    EXPECT_EQ(engine::HttpDate::Parse("Sun, 06 Nov 1994 08:49:37 GMT"), kNov6);
    EXPECT_EQ(engine::HttpDate::Parse("Sunday, 06-Nov-94 08:49:37 GMT"), kNov6);
    EXPECT_EQ(engine::HttpDate::Parse("Sun Nov  6 08:49:37 1994"), kNov6);
    // Spaces around the date are ignored. The value is the last second of a leap day, one less
    // than 1709251200, which is midnight on 1 March 2024.
    EXPECT_EQ(engine::HttpDate::Parse(" Thu, 29 Feb 2024 23:59:59 GMT "), 1709251199);
    // Most of these are one step away from a valid date: a zone other than GMT, a day the month
    // lacks, hour 24, an unknown month or weekday name, or a day without its leading zero. 29
    // February is refused for 2023 though it is accepted for 2024 above.
    for (const char* bad : {"", "yesterday", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 31 Feb 1994 08:49:37 GMT",
                            "Sun, 06 Nov 1994 24:00:00 GMT", "Sun, 06 Xyz 1994 08:49:37 GMT", "Fun, 06 Nov 1994 08:49:37 GMT",
                            "Sun, 6 Nov 1994 08:49:37 GMT", "Thu, 29 Feb 2023 10:00:00 GMT", "1994-11-06 08:49:37"})
        EXPECT_FALSE(engine::HttpDate::Parse(bad).has_value()) << bad;
    EXPECT_EQ(engine::HttpDate::Format(kNov6), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(engine::HttpDate::Format(0), "Thu, 01 Jan 1970 00:00:00 GMT");
    // Round trips at the calendar's edges: the epoch, 29 February 2000 (a century year that is a
    // leap year), the end of 29 February 2024, and 1 January 2100.
    for (int64_t t : {int64_t(0), int64_t(951782400), int64_t(1709251199), int64_t(4102444800)})
        EXPECT_EQ(engine::HttpDate::Parse(engine::HttpDate::Format(t)), t);
}

// A test server may be stopped the moment it is made (a fixture torn down early); that stop must
// not be lost, or its listening thread never ends and the test hangs in the destructor.
TEST(LocalHttpServerTest, AServerStoppedAtOnceStillShutsDown) {
    // Whether the stop overtakes the start of the listening thread is a matter of timing, so one
    // pass proves little. Each turn destroys its server at the closing brace, right after making
    // it.
    for (int i = 0; i < 300; ++i) {
        LocalHttpServer server([](const httplib::Request&, httplib::Response&) {});
        ASSERT_GT(server.Port(), 0);
    }
}

// The port stands for a service that is down: connections are refused and nothing else, such as
// another test's server, can be given it while the tests run.
TEST(LocalHttpServerTest, TheUnusedPortStaysUnusable) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(RawTcpServer::UnusedPort()));
    // The bind has to fail: success would mean that another socket could take the port and answer
    // in place of the missing service.
    EXPECT_NE(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
    auto call = HttpClient::Get().Send(Get("http://127.0.0.1:" + std::to_string(RawTcpServer::UnusedPort()) + "/"));
    ASSERT_TRUE(FramesUntilDone(*call));
    EXPECT_NE(call->Response().error.find("could not connect"), std::string::npos) << call->Response().error;
}

TEST(HttpClientTest, SendsMethodHeadersAndBodyAndHandsTheAnswerOverWhenPolled) {
    LocalHttpServer server([](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        // The handler echoes what it received, so the checks below cover the request as it reached
        // the server as well as the answer that came back.
        res.set_header("X-Echo-Method", req.method);
        res.set_header("X-Echo-Token", req.get_header_value("X-Token"));
        res.set_content(req.body + "|" + req.target, "text/plain");
    });
    HttpRequest r = Get(server.Url("/api/v1?action=login"));
    r.method = "POST";
    r.headers = {{"X-Token", "abc"}, {"Content-Type", "application/json"}};
    r.body = R"({"action":"login"})";
    std::shared_ptr<const HttpCall> call = HttpClient::Get().Send(r);
    // The answer may already be there, but it is only handed over by the frame's poll.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(call->Done());
    ASSERT_TRUE(FramesUntilDone(*call));
    const engine::HttpResponse& res = call->Response();
    EXPECT_TRUE(res.answered);
    EXPECT_TRUE(res.IsSuccess());
    EXPECT_EQ(res.status, 201);
    // Stops the test on a null pointer, because the next line dereferences the result. Lookup
    // ignores case: the header was set as X-Echo-Method and is asked for in two other spellings.
    ASSERT_NE(res.Header("x-echo-method"), nullptr);
    EXPECT_EQ(*res.Header("X-ECHO-METHOD"), "POST");
    EXPECT_EQ(*res.Header("X-Echo-Token"), "abc");
    // A header the answer did not carry gives a null pointer, not an empty string.
    EXPECT_EQ(res.Header("Date"), nullptr);
    EXPECT_EQ(res.body, R"({"action":"login"}|/api/v1?action=login)");
    EXPECT_EQ(HttpClient::Get().InFlight(), 0u);
}

TEST(HttpClientTest, ErrorStatusesAreAnswersNotFailures) {
    LocalHttpServer server([](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    auto call = HttpClient::Get().Send(Get(server.Url()));
    ASSERT_TRUE(FramesUntilDone(*call));
    // The flag answered tells whether an HTTP answer arrived, and IsSuccess whether its status was
    // a good one. Callers need both to tell a 503 from a dead connection.
    EXPECT_TRUE(call->Response().answered);
    EXPECT_FALSE(call->Response().IsSuccess());
    EXPECT_EQ(call->Response().Describe(), "HTTP 503");
}

TEST(HttpClientTest, PeersThatRefuseSpeakNoHttpOrStayQuietEndWithAReason) {
    RawTcpServer garbage(RawTcpServer::Mode::Garbage);
    RawTcpServer silent(RawTcpServer::Mode::Silent);
    struct Case {
        std::string url;
        float timeout;
        const char* reason;
    };
    // The three peers fail at different stages: no connection, a reply that is not HTTP, and no
    // reply at all. Only the silent one uses up its time-out, hence the short 0.3 s there.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(RawTcpServer::UnusedPort()) + "/", 2, "could not connect"},
        {"http://127.0.0.1:" + std::to_string(garbage.Port()) + "/", 2, "could not be read as HTTP"},
        {"http://127.0.0.1:" + std::to_string(silent.Port()) + "/", 0.3f, "timed out after 0.3 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto call = HttpClient::Get().Send(Get(c.url, c.timeout));
        ASSERT_TRUE(FramesUntilDone(*call));
        EXPECT_FALSE(call->Response().answered);
        EXPECT_NE(call->Response().error.find(c.reason), std::string::npos) << call->Response().error;
    }
}

TEST(HttpClientTest, ALateAnswerAfterTheTimeOutIsDropped) {
    // The handler needs the server it belongs to, which does not exist yet when the lambda is
    // made. It captures this pointer by reference, and the pointer is filled in before any request
    // is sent.
    LocalHttpServer* self = nullptr;
    LocalHttpServer server([&self](const httplib::Request&, httplib::Response& res) {
        self->Hold(0.6);
        res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
    });
    self = &server;
    auto call = HttpClient::Get().Send(Get(server.Url(), 0.2f));
    ASSERT_TRUE(FramesUntilDone(*call));
    EXPECT_NE(call->Response().error.find("timed out"), std::string::npos);
    // Keep polling past the moment the answer arrives: the call keeps its time-out.
    auto end = std::chrono::steady_clock::now() + 1s;
    // The call timed out after about 0.2 s and the server holds its answer for 0.6 s, so one more
    // second of frames runs well past the moment it is released.
    while (std::chrono::steady_clock::now() < end) {
        engine::FrameDriver::Get().Frame(1.0f / 60);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(call->Response().answered);
    // One request in all: the client did not send it again after the time-out.
    EXPECT_EQ(server.Requests(), 1);
}

// Whether an exchange beat its time-out depends on when it ended, not on when a frame next polls.
TEST(HttpClientTest, AnAnswerIsOnTimeByWhenItCameNotByWhenItWasPolled) {
    struct Case {
        double holdSeconds;
        bool answered;
        std::string error;
    };
    for (const Case& c : {Case{0, true, ""}, Case{0.5, false, "timed out after 0.25 s"}}) {
        SCOPED_TRACE(c.holdSeconds);
        LocalHttpServer* self = nullptr;
        LocalHttpServer server([&](const httplib::Request&, httplib::Response&) { self->Hold(c.holdSeconds); });
        self = &server;
        auto call = HttpClient::Get().Send(Get(server.Url(), 0.25f));
        std::this_thread::sleep_for(1s);  // no frame runs meanwhile; the exchange is over by now
        // A single frame, run 1 s after the send. If lateness were judged here, the row without a
        // hold would also fail, since 1 s is past its 0.25 s limit.
        engine::FrameDriver::Get().Frame(1.0f / 60);
        ASSERT_TRUE(call->Done());
        EXPECT_EQ(call->Response().answered, c.answered);
        EXPECT_EQ(call->Response().error, c.error);
    }
}

// Lockstep time for the length of a test.
struct LockstepOn {
    LockstepOn() { engine::Time::SetLockstep(true); }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so
    // lockstep does not leak into later tests.
    ~LockstepOn() { engine::Time::SetLockstep(false); }
};

// In lockstep the frame after a send holds until the call has its answer or its time-out, so a
// quick and a slow peer take the same frames; outside it a slow answer is still out after a frame.
TEST(HttpClientTest, InLockstepACallIsDoneInTheFrameAfterItWasSentHoweverSlowThePeer) {
    struct Case {
        bool lockstep;
        double holdSeconds;
        float timeout;
        bool done;
        std::string error;
    };
    const Case cases[] = {
        {true, 0, 2, true, ""},
        {true, 0.3, 2, true, ""},
        {true, 1, 0.25f, true, "timed out after 0.25 s"},
        {false, 0.3, 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lockstep " << c.lockstep << ", hold " << c.holdSeconds);
        LocalHttpServer* self = nullptr;
        LocalHttpServer server([&](const httplib::Request&, httplib::Response& res) {
            self->Hold(c.holdSeconds);
            res.set_content("ok", "text/plain");
        });
        self = &server;
        // Optional, so that only some rows switch lockstep on. It is made anew in each turn of the
        // loop and declared after the server, so lockstep is off again before the server is
        // destroyed.
        std::optional<LockstepOn> lockstep;
        if (c.lockstep) lockstep.emplace();
        // A second call to the same peer in the same frame is held for as well.
        auto first = HttpClient::Get().Send(Get(server.Url(), c.timeout));
        auto second = HttpClient::Get().Send(Get(server.Url(), c.timeout));
        // Exactly one frame. With lockstep on, it has to wait out the 0.3 s hold, or the 0.25 s
        // time-out when the hold is 1 s.
        engine::FrameDriver::Get().Frame(1.0f / 60);
        ASSERT_EQ(first->Done(), c.done);
        ASSERT_EQ(second->Done(), c.done);
        if (!c.done) {
            // Both calls are seen through before the server goes away, so neither is left in
            // flight for a later check of InFlight.
            ASSERT_TRUE(FramesUntilDone(*first) && FramesUntilDone(*second));
            continue;
        }
        for (const auto& call : {first, second}) {
            EXPECT_EQ(call->Response().error, c.error);
            EXPECT_EQ(call->Response().body, c.error.empty() ? "ok" : "");
        }
        EXPECT_EQ(HttpClient::Get().InFlight(), 0u);
    }
}

TEST(HttpClientTest, RequestsThatBreakTheRulesAreRefusedBeforeAnythingIsSent) {
    struct Case {
        HttpRequest request;
        const char* reason;
    };
    // This address is itself acceptable, as plain http to this machine, so the header or the
    // method changed below is the only reason left for a refusal.
    HttpRequest crlf = Get("http://127.0.0.1:1/");
    // A line break inside a value would end the header early and turn the rest into a header of
    // its own, here one named Injected.
    crlf.headers = {{"X-Bad", "a\r\nInjected: yes"}};
    HttpRequest method = Get("http://127.0.0.1:1/");
    method.method = "GE T";
    const Case cases[] = {
        {Get("http://example.com/api/v1"), "only allowed to this machine"},
        {Get("http://192.168.1.10:10150/"), "needs https"},
        {Get("not an address"), "not an http(s) address"},
        {crlf, "bad header"},
        {method, "bad method"},
        {Get("http://127.0.0.1:1/", 0), "bad time-out"},
    };
    for (const Case& c : cases) {
        auto call = HttpClient::Get().Send(c.request);
        // No frame has run since Send, so a refused call must come back already done, with its
        // reason filled in.
        ASSERT_TRUE(call->Done()) << c.reason;
        EXPECT_FALSE(call->Response().answered);
        EXPECT_NE(call->Response().error.find(c.reason), std::string::npos) << call->Response().error;
    }
    EXPECT_EQ(HttpClient::Get().InFlight(), 0u);
}

TEST(HttpClientTest, AnswersLongerThanTheLimitFail) {
    LocalHttpServer server([](const httplib::Request&, httplib::Response& res) {
        // Ten bytes over the limit, measured from the client's own constant so that the test
        // follows when the limit changes.
        res.set_content(std::string(HttpClient::kMaxBodyBytes + 10, 'x'), "text/plain");
    });
    auto call = HttpClient::Get().Send(Get(server.Url()));
    ASSERT_TRUE(FramesUntilDone(*call));
    // The server did reply, yet a body that is too long makes the whole exchange a failure, unlike
    // an error status, which still counts as answered.
    EXPECT_FALSE(call->Response().answered);
    EXPECT_NE(call->Response().error.find("longer than"), std::string::npos) << call->Response().error;
}

// A self-signed certificate for 127.0.0.1 and its key in a folder of their own.
struct TestCertificate {
    std::filesystem::path dir, cert, key;

    TestCertificate() {
        // A writable array, because mkdtemp replaces the six X characters in place to make a
        // folder name not yet in use.
        char tmpl[] = "/tmp/h11-tls-XXXXXX";
        dir = mkdtemp(tmpl);
        cert = dir / "cert.pem";
        key = dir / "key.pem";
        EXPECT_TRUE(WriteTestCertificate(cert.string(), key.string()));
    }
    ~TestCertificate() { std::filesystem::remove_all(dir); }
};

// The server's certificate must come from a trusted authority (the system's, plus one named for
// the request or for the whole client) and name the host the request went to.
TEST(HttpClientTest, HttpsVerifiesTheServerCertificate) {
    // Declared before the server and kept for the whole test: the server is given these files, and
    // some rows name the certificate by its path as the authority.
    TestCertificate tls;
    LocalHttpServer server(std::make_unique<httplib::SSLServer>(tls.cert.c_str(), tls.key.c_str()),
                           [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    std::string port = std::to_string(server.Port());
    struct Case {
        const char* what;
        std::string host, requestCa, clientCa;
        const char* error;  // nullptr: answered "ok"
    };
    const Case cases[] = {
        {"unknown authority", "127.0.0.1", "", "", "not trusted"},
        {"authority named by the request", "127.0.0.1", tls.cert.string(), "", nullptr},
        {"authority named for the client", "127.0.0.1", "", tls.cert.string(), nullptr},
        {"certificate for another name", "localhost", tls.cert.string(), "", "not trusted"},
        {"unreadable authority file", "127.0.0.1", (tls.dir / "missing.pem").string(), "", "could not be loaded"},
    };
    for (const Case& c : cases) {
        // This setting belongs to the whole client, not to one request, so every row sets it
        // again; otherwise a row would inherit the authority named by the row before it.
        HttpClient::TrustAlso(c.clientCa);
        HttpRequest request = Get("https://" + c.host + ":" + port + "/");
        request.caCertFile = c.requestCa;
        auto call = HttpClient::Get().Send(request);
        ASSERT_TRUE(FramesUntilDone(*call)) << c.what;
        const auto& r = call->Response();
        if (c.error) {
            EXPECT_FALSE(r.answered) << c.what;
            EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
        } else {
            EXPECT_TRUE(r.IsSuccess()) << c.what << ": " << r.Describe();
            EXPECT_EQ(r.body, "ok") << c.what;
        }
    }
    HttpClient::TrustAlso("");
}

}  // namespace
}  // namespace game::test

// The account service transactions against a local service on loopback: what they send, how
// they read every kind of answer, and what they leave when the service fails.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "online/LogInAction.h"
#include "online/RealNameAction.h"
#include "online/RegisterAndLoginAction.h"
#include "online/RegisteredAction.h"
#include "tests/data/TransactionFixture.h"
#include "tests/online/FakeAccountService.h"

namespace game::test {
namespace {

// Runs each transaction against a fake service that lives as long as one test. The service is made
// after the base fixture is set up and removed before it is torn down, and its destructor resets
// the service address.
class AccountActionsTest : public TransactionFixture {
protected:
    void SetUp() override {
        TransactionFixture::SetUp();
        engine::Platform::SetVersion("1.2.10");
        // The Date headers of the fake service are stamped with the base fixture's serverSeconds.
        service = std::make_unique<FakeAccountService>(serverSeconds);
    }
    void TearDown() override {
        service.reset();
        TransactionFixture::TearDown();
    }
    // The reply stays in force for each later post of that action until another replaces it. An
    // action without a reply gets status 404 and no Date header.
    void Answer(const std::string& action, Reply reply) { service->Answer(action, std::move(reply)); }
    std::vector<std::string> Posts() { return service->Posts(); }

    std::unique_ptr<FakeAccountService> service;
};

TEST_F(AccountActionsTest, RequestsHoldTheirKeysInOrderAndEveryValueAsText) {
    Answer("login", {200, R"({"ec":0})"});
    Answer("register", {200, R"({"ec":0,"account":"u1","pd":"p1"})"});
    Answer("verify", {200, R"({"ec":0})"});
    Run(std::make_shared<LogInAction>("ann", "se\"cret", Caller(), nullptr));
    Run(std::make_shared<RegisteredAction>(Caller(), nullptr));
    Run(std::make_shared<RealNameAction>("Li Lei", "110101", "ann", Caller(), nullptr));
    ASSERT_EQ(Posts().size(), 3u);
    // The raw body is compared, so the order of keys and the escaping of the quote in the password
    // count too. Version 1.2.10 goes out as 1210, without its dots.
    EXPECT_EQ(Posts()[0],
              R"({"action":"login","account":"ann","pd":"se\"cret","version":"1210","platform":"pc","channel":"win"})");
    EXPECT_EQ(Posts()[1], R"({"action":"register"})");
    // The constructor takes name, card number and account, while the request puts the account
    // first and the name last.
    EXPECT_EQ(Posts()[2], R"({"action":"verify","account":"ann","cardno":"110101","name":"Li Lei"})");
    for (const std::string& type : service->ContentTypes()) EXPECT_EQ(type, "application/json");
}

TEST_F(AccountActionsTest, SignInAnswersFillTheResultFields) {
    struct Case {
        const char* what;
        Reply reply;
        bool success;
        int failure;
        int accountType;
        // An empty text means the answer was a JSON object that gave no address; nullopt means no
        // such object was accepted, as with broken JSON, an array or status 500.
        std::optional<std::string> url;
    };
    // Code 0 is success, -1 and -2 become failures 1 and 2, and 3 and 4 keep their number.
    // Another, missing or non-integer code fails with 0. Integers sent as text are read like
    // numbers. The type counts only on success: code 5 with type 2 leaves the account type at 0. A
    // status of 500 fails even though its body says 0.
    const Case cases[] = {
        {"ec 0 without type", {200, R"({"ec":0})"}, true, 0, 0, ""},
        {"ec 0 type 3", {200, R"({"ec":0,"type":3})"}, true, 0, 3, ""},
        {"ec as text", {200, R"({"ec":"0","type":"12"})"}, true, 0, 12, ""},
        {"type not an integer", {200, R"({"ec":0,"type":"gold"})"}, true, 0, 0, ""},
        {"ec -1", {200, R"({"ec":-1})"}, false, 1, 0, ""},
        {"ec -2", {200, R"({"ec":-2})"}, false, 2, 0, ""},
        {"ec 3 with address", {200, R"({"ec":3,"downloadurl":"https://get.example.com/app"})"}, false, 3, 0,
         "https://get.example.com/app"},
        {"ec 4", {200, R"({"ec":4})"}, false, 4, 0, ""},
        {"ec 5", {200, R"({"ec":5,"type":2})"}, false, 0, 0, ""},
        {"no ec", {200, R"({"type":2})"}, false, 0, 0, ""},
        {"ec not an integer", {200, R"({"ec":"ok","type":2})"}, false, 0, 0, ""},
        {"ec fractional", {200, R"({"ec":0.5})"}, false, 0, 0, ""},
        {"not json", {200, "<html>busy</html>"}, false, 0, 0, std::nullopt},
        {"a json array", {200, "[0]"}, false, 0, 0, std::nullopt},
        {"status 500", {500, R"({"ec":0})"}, false, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer("login", c.reply);
        engine::LogCapture log;
        auto login = Run(std::make_shared<LogInAction>("annq7", "secret", Caller(), nullptr));
        // reslt says that the transaction ran to its end, not that the sign-in worked, so it is
        // true for the refused cases as well.
        EXPECT_TRUE(login->reslt);
        EXPECT_EQ(login->isSuccess, c.success);
        EXPECT_EQ(login->failurestate, c.failure);
        EXPECT_EQ(login->AccountType(), c.accountType);
        EXPECT_EQ(login->downloadurl, c.url);
        EXPECT_FALSE(log.Contains("secret"));
        // Neither credential may reach the log. The name annq7 will not turn up inside an ordinary
        // word, as ann would in "channel".
        EXPECT_FALSE(log.Contains("annq7"));
    }
}

TEST_F(AccountActionsTest, RegistrationTakesTheNewAccountOnlyOnSuccess) {
    Answer("register", {200, R"({"ec":0,"account":"u7","pd":"p7"})"});
    auto made = Run(std::make_shared<RegisteredAction>(Caller(), nullptr));
    EXPECT_TRUE(made->reslt);
    EXPECT_TRUE(made->isSuccess);
    EXPECT_EQ(made->accountID, "u7");
    EXPECT_EQ(made->password, "p7");
    // The first refusal carries an account and a password next to its error code; they must not be
    // taken over. The other two are a failed status and a body that is no JSON.
    for (Reply bad : {Reply{200, R"({"ec":1,"account":"u8","pd":"p8"})"}, Reply{503, ""}, Reply{200, "nope"}}) {
        Answer("register", bad);
        auto refused = Run(std::make_shared<RegisteredAction>(Caller(), nullptr));
        EXPECT_TRUE(refused->reslt);
        EXPECT_FALSE(refused->isSuccess);
        EXPECT_EQ(refused->accountID, "");
    }
}

TEST_F(AccountActionsTest, RegisterAndLoginCreatesAnAccountWhenNoneIsCompleteThenSignsInWithIt) {
    Answer("register", {200, R"({"ec":0,"account":"u9","pd":"p9"})"});
    Answer("login", {200, R"({"ec":0,"type":1})"});
    // A stored name without a password does not count as complete, so an account is registered
    // first and the stored name is not used.
    auto action = Run(std::make_shared<RegisterAndLoginAction>("stored", "", Caller(), nullptr));
    EXPECT_TRUE(action->reslt);
    EXPECT_TRUE(action->isNewAccount);
    EXPECT_TRUE(action->isSuccess);
    EXPECT_EQ(action->AccountType(), 1);
    ASSERT_EQ(Posts().size(), 2u);
    // The second post has to carry the pair that the registration just returned.
    EXPECT_NE(Posts()[1].find(R"("account":"u9","pd":"p9")"), std::string::npos);
    // The new account is stored at once, the password protected on disk.
    AcountData::Forget();
    // Forgetting the account held in memory first makes these checks depend on what was really
    // stored.
    EXPECT_EQ(AcountData::GetIns().Data().acountname(), "u9");
    EXPECT_EQ(AcountData::GetIns().GetPassword(), "p9");
    // The password can be read back through GetPassword but does not stand in the file as plain
    // text.
    EXPECT_EQ(ReadBytes(AcountData::acountpath).find("p9"), std::string::npos);

    // A complete stored account signs in directly.
    service->ClearPosts();
    // The posts were cleared just before, so the single one found below belongs to this run and
    // shows that no registration was sent.
    auto direct = Run(std::make_shared<RegisterAndLoginAction>("u9", "p9", Caller(), nullptr));
    EXPECT_FALSE(direct->isNewAccount);
    EXPECT_TRUE(direct->isSuccess);
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_NE(Posts()[0].find(R"("action":"login")"), std::string::npos);
}

TEST_F(AccountActionsTest, RegisterAndLoginWhoseAccountCannotBeMadeSendsNoSignInAndStoresNothing) {
    AcountData::GetIns().Data().set_acountname("old");
    AcountData::GetIns().SaveAcount();
    // The file is compared byte for byte at the end, so even a rewrite with other contents would
    // be noticed.
    const std::string before = ReadBytes(AcountData::acountpath);
    Answer("register", {200, R"({"ec":-9})"});
    // A sign-in would succeed if it were sent, so a stray one would show in isSuccess as well as
    // in the number of posts.
    Answer("login", {200, R"({"ec":0})"});
    auto action = Run(std::make_shared<RegisterAndLoginAction>("", "", Caller(), nullptr));
    EXPECT_TRUE(action->reslt);
    EXPECT_TRUE(action->isNewAccount);
    EXPECT_FALSE(action->isSuccess);
    EXPECT_EQ(action->failurestate, 0);
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_EQ(ReadBytes(AcountData::acountpath), before);
}

TEST_F(AccountActionsTest, VerificationAnswersGiveTheCheckState) {
    struct Case {
        const char* what;
        Reply reply;
        int state;
    };
    // Code 0 gives state 0, -1 gives 1, -3 gives -1 and 7 gives 2. An answer without a usable code
    // or with status 500 gives -1, and so does code 0 when the reply has no Date header.
    const Case cases[] = {
        {"verified", {200, R"({"ec":0})"}, 0},
        {"ec -1", {200, R"({"ec":-1})"}, 1},
        {"ec -3", {200, R"({"ec":-3})"}, -1},
        {"ec 7", {200, R"({"ec":7})"}, 2},
        {"verified without Date", {200, R"({"ec":0})", false}, -1},
        {"no ec", {200, R"({})"}, -1},
        {"not json", {200, "ec=0"}, -1},
        {"status 500", {500, R"({"ec":0})"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer("verify", c.reply);
        engine::LogCapture log;
        auto check = Run(std::make_shared<RealNameAction>("Han Meimei", "440301", "ann", Caller(), nullptr));
        EXPECT_TRUE(check->reslt);
        EXPECT_EQ(check->checkState, c.state);
        // An answer that arrives, even a bad one, is no network error. Only the state tells of it,
        // unlike the case where the service is down.
        EXPECT_EQ(check->GetErrorType(), ErrorType::None);
        EXPECT_FALSE(log.Contains("440301"));
        EXPECT_FALSE(log.Contains("Han Meimei"));
    }
}

TEST_F(AccountActionsTest, WithTheServiceDownEveryTransactionEndsWithItsResetValues) {
    ServiceDown();
    engine::LogCapture log;
    auto login = Run(std::make_shared<LogInAction>("ann", "secret", Caller("a"), nullptr));
    auto auto_ = Run(std::make_shared<RegisterAndLoginAction>("", "", Caller("b"), nullptr));
    auto made = Run(std::make_shared<RegisteredAction>(Caller("c"), nullptr));
    auto check = Run(std::make_shared<RealNameAction>("n", "i", "ann", Caller("d"), nullptr));
    // The four results have different types; casting them to their common base lets one loop check
    // that each of them ended.
    for (const DataAction* a : {static_cast<DataAction*>(login.get()), static_cast<DataAction*>(auto_.get()),
                                static_cast<DataAction*>(made.get()), static_cast<DataAction*>(check.get())})
        EXPECT_TRUE(a->reslt);
    EXPECT_FALSE(login->isSuccess);
    EXPECT_EQ(login->failurestate, 0);
    EXPECT_FALSE(login->downloadurl.has_value());
    EXPECT_FALSE(auto_->isSuccess);
    // The choice to register is made before anything is sent, so this flag stays true although no
    // account came back.
    EXPECT_TRUE(auto_->isNewAccount);
    EXPECT_FALSE(made->isSuccess);
    EXPECT_EQ(check->checkState, -1);
    EXPECT_EQ(check->GetErrorType(), ErrorType::NetworkError);
    EXPECT_TRUE(log.Contains("account service, sign in:"));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_EQ(AcountData::GetIns().Data().acountname(), "");
}

TEST_F(AccountActionsTest, ASilentServiceTimesTheSignUpStepsOutAfterFiveSeconds) {
    RawTcpServer silent(RawTcpServer::Mode::Silent);
    // This replaces the address of the fixture's own fake service, whose destructor resets it in
    // TearDown.
    ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(silent.Port())));
    engine::LogCapture log;
    auto start = std::chrono::steady_clock::now();
    auto action = Run(std::make_shared<RegisterAndLoginAction>("", "", Caller(), nullptr));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(action->reslt);
    EXPECT_FALSE(action->isSuccess);
    EXPECT_TRUE(log.Contains("timed out after 5 s"));
    EXPECT_GE(waited, 4.9);
    // Registering and signing in would take about 10 seconds if both timed out. Staying under 9
    // shows that the failed registration ended the action; the lower bound of 4.9 allows for timer
    // tolerance.
    EXPECT_LT(waited, 9.0);
}

}  // namespace
}  // namespace game::test

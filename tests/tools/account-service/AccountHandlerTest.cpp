/*
 * Tests the account service's request handling in process, without HTTP: JSON bodies go into
 * AccountHandler::Post and a status with a JSON body comes back, while a database in a scratch
 * folder holds the accounts. Most tests register first, because the service itself makes up the
 * name and password that login and verify need. A request that is understood answers 200 and tells
 * its outcome in ec; one that is not answers 400. Other tests look behind the answers, at the log,
 * the raw bytes and permissions of the database file, and the delay after failed sign-ins.
 */
#include "tools/account-service/AccountHandler.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log/Log.h"
#include "tests/tools/account-service/ScratchDir.h"

namespace game::account {
namespace {

using nlohmann::json;

// Verify accepts this number, while the same digits ending in 9 serve below as the wrong check
// digit. It is also searched for in the log and the database file, where it must not turn up.
const std::string kCardNo = "440300199001011238";
const std::string kName = "Zhang San";

// Every test has its own folder and so starts without accounts. Calling Open twice within one test
// reaches the same file, which the reopening test depends on.
class AccountHandlerTest : public ::testing::Test {
protected:
    // Few iterations keep the tests quick; the count travels with each stored hash.
    std::unique_ptr<AccountHandler> Open(AccountHandler::Settings settings = {}) {
        settings.hashIterations = 1000;
        // Set here after the caller's settings are taken, so it holds for every handler these
        // tests open. The version cases are built around this limit.
        settings.minVersion = "1210";
        auto store = AccountStore::Open(m_dir.File("accounts.db"));
        // A store that cannot be opened becomes a null handler, so tests assert the handler before
        // they use it.
        return store ? std::make_unique<AccountHandler>(std::move(store), settings) : nullptr;
    }
    static AccountHandler::Reply Post(AccountHandler& handler, const json& body, const std::string& address = "") {
        return handler.Post(body.dump(), address);
    }
    // The default version equals the minimum, so a login is refused as outdated only where a case
    // asks for it.
    static json Login(const std::string& account, const std::string& pd, const std::string& version = "1210") {
        return {{"action", "login"}, {"account", account}, {"pd", pd}, {"version", version},
                {"platform", "pc"}, {"channel", "win"}};
    }
    static json Verify(const std::string& account, const std::string& cardno, const std::string& name) {
        return {{"action", "verify"}, {"account", account}, {"cardno", cardno}, {"name", name}};
    }
    // A new account: its name and password.
    static std::pair<std::string, std::string> Register(AccountHandler& handler) {
        const auto reply = Post(handler, {{"action", "register"}});
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns one. The fallback 99 keeps a missing ec from passing as 0.
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body.value("ec", 99), 0);
        return {reply.body.value("account", ""), reply.body.value("pd", "")};
    }

    // A fixture member outlives the test body, so the folder is destroyed after the handlers and
    // the stores they hold open.
    test::ScratchDir m_dir;
};

TEST_F(AccountHandlerTest, RegisteredAccountSignsInAndVerifiesWithoutLoggingSecrets) {
    // Starts before the handler is opened, so the lines written while opening and registering are
    // searched as well.
    engine::LogCapture log;
    auto handler = Open();
    ASSERT_TRUE(handler);
    const auto [account, pd] = Register(*handler);
    EXPECT_EQ(account.size(), 12u);
    EXPECT_EQ(pd.size(), 16u);
    EXPECT_NE(Register(*handler).first, account) << "every account gets its own name";

    const auto login = Post(*handler, Login(account, pd));
    EXPECT_EQ(login.status, 200);
    EXPECT_EQ(login.body, (json{{"ec", 0}, {"type", 0}}));

    const auto verify = Post(*handler, Verify(account, kCardNo, kName));
    EXPECT_EQ(verify.status, 200);
    EXPECT_EQ(verify.body, (json{{"ec", 0}}));

    for (const auto& line : log.Lines())
        for (const std::string& secret : {pd, kCardNo, kName}) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(AccountHandlerTest, SignInAnswers) {
    auto handler = Open();
    ASSERT_TRUE(handler);
    const auto [account, pd] = Register(*handler);
    struct Case {
        const char* what;
        json request;
        json answer;
    };
    // Open leaves the download address alone, so the default one is expected.
    const json outdated{{"ec", 3}, {"downloadurl", AccountHandler::Settings{}.downloadUrl}};
    // Versions compare as numbers, not as text: "999" is older than "1210" although it sorts after
    // it, and "01210" equals it.
    const Case cases[] = {
        {"wrong password", Login(account, pd + "x"), {{"ec", -2}}},
        {"empty password", Login(account, ""), {{"ec", -2}}},
        {"unknown account", Login("nobody", pd), {{"ec", -1}}},
        {"older version", Login(account, pd, "1209"), outdated},
        {"shorter version", Login(account, pd, "999"), outdated},
        {"newer version", Login(account, pd, "1300"), {{"ec", 0}, {"type", 0}}},
        {"leading zero", Login(account, pd, "01210"), {{"ec", 0}, {"type", 0}}},
    };
    // All cases share one handler, so the two wrong passwords for the registered account add up.
    // Further wrong guesses placed before the accepted logins could reach the throttle and change
    // their answers.
    for (const auto& c : cases) {
        const auto reply = Post(*handler, c.request);
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.body, c.answer) << c.what;
    }
}

TEST_F(AccountHandlerTest, TestAccountsReportTheirType) {
    AccountHandler::Settings settings;
    settings.newAccountType = 1;
    auto handler = Open(settings);
    ASSERT_TRUE(handler);
    const auto [account, pd] = Register(*handler);
    // The type given at registration comes back at sign-in; the fallback -1 makes a missing field
    // fail.
    EXPECT_EQ(Post(*handler, Login(account, pd)).body.value("type", -1), 1);
}

TEST_F(AccountHandlerTest, VerifyAnswers) {
    auto handler = Open();
    ASSERT_TRUE(handler);
    const auto account = Register(*handler).first;
    struct Case {
        const char* what;
        json request;
        int ec;
    };
    // An empty name is understood and answers -3, whereas a missing field is a 400 in the next
    // test. The unknown account comes with a valid card number and name, so only the lookup can
    // refuse it.
    const Case cases[] = {
        {"wrong check digit", Verify(account, "440300199001011239", kName), -3},
        {"too short", Verify(account, "4403001990", kName), -3},
        {"empty name", Verify(account, kCardNo, ""), -3},
        {"unknown account", Verify("nobody", kCardNo, kName), 2},
        {"lower-case x", Verify(account, "11010519491231002x", kName), 0},
    };
    for (const auto& c : cases) {
        const auto reply = Post(*handler, c.request);
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.body, (json{{"ec", c.ec}})) << c.what;
    }
}

TEST_F(AccountHandlerTest, RequestsNotUnderstoodAnswer400) {
    auto handler = Open();
    ASSERT_TRUE(handler);
    // No account "a" exists. Getting 400 here rather than an unknown-account code shows that the
    // form of a request is checked before the account is looked up.
    json login = Login("a", "b");
    login.erase("version");
    json numberValue = Verify("a", kCardNo, kName);
    // The same digits as the valid card number, so the JSON type is the only thing wrong.
    numberValue["cardno"] = 440300199001011238;
    // The padding alone is as long as the limit, so the JSON around it takes the body over. The
    // action is valid, which leaves the size as the only reason to refuse.
    const std::string padded = json{{"action", "register"}, {"pad", std::string(AccountHandler::kMaxBodyBytes, 'x')}}.dump();
    struct Case {
        const char* what;
        std::string body;
        const char* error;  // part of the error text
    };
    const Case cases[] = {
        {"oversized", padded, "larger"},
        {"not JSON", "action=login", "not a JSON object"},
        {"truncated JSON", R"({"action":"login")", "not a JSON object"},
        {"JSON array", R"(["login"])", "not a JSON object"},
        {"no action", R"({"account":"a"})", "\"action\""},
        {"unknown action", R"({"action":"delete"})", "unknown action"},
        {"stamp is a GET", R"({"action":"stamp"})", "unknown action"},
        {"missing version", login.dump(), "\"version\""},
        {"version with letters", Login("a", "b", "1.2").dump(), "\"version\""},
        {"missing cardno", R"({"action":"verify","account":"a","name":"n"})", "\"cardno\""},
        {"number not a string", numberValue.dump(), "\"cardno\""},
    };
    for (const auto& c : cases) {
        const auto reply = handler->Post(c.body);
        EXPECT_EQ(reply.status, 400) << c.what;
        // Here ec repeats the HTTP status, so a client that reads only the body still sees the
        // refusal.
        EXPECT_EQ(reply.body.value("ec", 0), 400) << c.what;
        EXPECT_NE(reply.body.value("error", "").find(c.error), std::string::npos) << c.what << ": " << reply.body;
    }
    // Each action belongs to one method: stamp works through Get and is unknown to Post, and login
    // is the other way round.
    EXPECT_EQ(handler->Get("stamp").status, 200);
    EXPECT_EQ(handler->Get("login").status, 400);
}

TEST_F(AccountHandlerTest, ReopenedDatabaseKeepsAccountsAndOnlyAHashOfThePassword) {
    std::string account, pd;
    {
        // The handler lives only in this block, so the store is closed before the file is read
        // byte by byte.
        auto handler = Open();
        ASSERT_TRUE(handler);
        std::tie(account, pd) = Register(*handler);
        ASSERT_EQ(Post(*handler, Verify(account, kCardNo, kName)).body.value("ec", 99), 0);
    }
    std::ifstream file(m_dir.File("accounts.db"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Finding the account name shows that stored text is readable in these bytes; without that,
    // not finding the secrets would prove nothing.
    ASSERT_NE(bytes.find(account), std::string::npos);
    for (const std::string& secret : {pd, kCardNo, kName}) EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;

    auto handler = Open();
    ASSERT_TRUE(handler);
    EXPECT_EQ(Post(*handler, Login(account, pd)).body.value("ec", 99), 0);
    EXPECT_EQ(Post(*handler, Login(account, "wrong")).body.value("ec", 99), -2);
}

// Guessing is slowed the same way for known and unknown names, and the right password does not
// get through while the account waits; the game shows ec 4 as a refused sign-in.
TEST_F(AccountHandlerTest, FailedSignInsHoldTheAccountBackWhateverItsName) {
    auto handler = Open();
    ASSERT_TRUE(handler);
    const auto [account, pd] = Register(*handler);
    const auto other = Register(*handler);
    // Taken from the rule itself, so the test follows a change of the limit.
    const int free = SignInThrottle::kAccountRule.freeFailures;
    struct Case {
        std::string name, guess;
        int ec;  // of each free guess
    };
    const Case cases[] = {{account, pd + "x", -2}, {"nobody", pd, -1}};
    for (const auto& c : cases) {
        // Every free guess still gets its ordinary code, -2 or -1; the attempt after the last of
        // them is the first to be held.
        for (int i = 0; i < free; ++i)
            ASSERT_EQ(Post(*handler, Login(c.name, c.guess), "10.0.0.1").body.value("ec", 99), c.ec) << c.name;
        // Comes from another address than the guesses, so it is the account name that is held. For
        // the real account it carries the right password, which must not help.
        const auto held = Post(*handler, Login(c.name, c.name == account ? pd : c.guess), "10.0.0.2");
        EXPECT_EQ(held.status, 200);
        EXPECT_EQ(held.body.value("ec", 99), AccountHandler::kThrottled) << c.name;
        EXPECT_NE(held.body.value("error", "").find("try again in 1 s"), std::string::npos) << held.body;
    }
    EXPECT_EQ(Post(*handler, Login(other.first, other.second), "10.0.0.1").body.value("ec", 99), 0)
        << "other accounts sign in from the same address";
}

TEST_F(AccountHandlerTest, TheDatabaseIsForItsOwnerAlone) {
    engine::LogCapture log;
    const std::string nested = m_dir.File("deeper/still/accounts.db");
    // The returned store is a temporary and closes at the end of this statement. Opening also has
    // to create both missing folders.
    ASSERT_TRUE(AccountStore::Open(nested));
    struct stat st{};
    ASSERT_EQ(stat(nested.c_str(), &st), 0);
    // The mask drops the file type bits, leaving only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const char* folder : {"deeper", "deeper/still"}) {
        ASSERT_EQ(stat(m_dir.File(folder).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    // A new file is private from the start, so nothing had to be corrected.
    EXPECT_FALSE(log.Contains("narrowed"));

    // Made before the service kept it private: opened to everyone, then narrowed with a word.
    ASSERT_EQ(chmod(nested.c_str(), 0644), 0);
    ASSERT_TRUE(AccountStore::Open(nested));
    ASSERT_EQ(stat(nested.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(log.Contains(nested + " was open to other users (0644); narrowed to 0600"));
}

TEST_F(AccountHandlerTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItIs) {
    const std::string path = m_dir.File("accounts.db");
    const std::string text = "these are not accounts\n";
    // The unnamed stream is destroyed at the end of the statement, which puts the text on disk
    // before the store opens the file.
    std::ofstream(path) << text;
    engine::LogCapture log;
    EXPECT_FALSE(AccountStore::Open(path));
    EXPECT_TRUE(log.Contains("not a usable account database"));
    std::ifstream file(path);
    // Opening must not have written to the file, so the text is compared whole.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), text);
}

}  // namespace
}  // namespace game::account

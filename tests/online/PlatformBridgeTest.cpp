/*
 * Checks both directions of the platform bridge. Inbound, a message is queued under an object name
 * and a method name, and the next frame hands it to the matching receiver or drops it with a log
 * line. Outbound, SdkManager calls are recorded by the bridge and compared as text through Sent.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "online/SdkManager.h"
#include "tests/online/OnlineFixture.h"

namespace game::test {
namespace {

// An empty component is enough, since a receiver is registered for a component and the handler is
// passed in separately.
struct Receiver : engine::Component {};

class PlatformBridgeTest : public OnlineFixture {
protected:
    std::vector<std::string> got;
    // The object's name is the address that SendMessage uses. The component is returned so that a
    // test can destroy its object later.
    Receiver* Make(const std::string& name, const std::string& method) {
        Receiver* r = engine::SceneObject::Create(name)->AddComponent<Receiver>();
        PlatformBridge::Get().AddReceiver(*r, method, [this, name, method](const std::string& text) {
            got.push_back(name + "." + method + ":" + text);
        });
        return r;
    }
};

TEST_F(PlatformBridgeTest, AnswersArriveBetweenFramesInOrderAtTheirNamedObject) {
    Make("ADManager", "OnVideoReward");
    Make("IapManager", "OnIapCallBack");
    PlatformBridge& b = PlatformBridge::Get();
    b.SendMessage("ADManager", "OnVideoReward", R"({"id":"1","state":"1"})");
    b.SendMessage("IapManager", "OnIapCallBack", "two");
    EXPECT_TRUE(got.empty());  // nothing is handled inside the sender's step
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{R"(ADManager.OnVideoReward:{"id":"1","state":"1"})", "IapManager.OnIapCallBack:two"}));
}

TEST_F(PlatformBridgeTest, AnAnswerSentWhileDeliveringWaitsForTheNextFrame) {
    Receiver* r = engine::SceneObject::Create("ADManager")->AddComponent<Receiver>();
    PlatformBridge::Get().AddReceiver(*r, "OnVideoReward", [this](const std::string& text) {
        got.push_back(text);
        // The handler sends while the bridge is delivering. Had the new message joined the same
        // round, a handler that keeps answering itself could hold up the frame forever.
        if (text == "first") PlatformBridge::Get().SendMessage("ADManager", "OnVideoReward", "second");
    });
    PlatformBridge::Get().SendMessage("ADManager", "OnVideoReward", "first");
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PlatformBridgeTest, AnswersNobodyTakesAreDroppedWithALogLine) {
    Receiver* gone = Make("ADManager", "OnVideoReward");
    engine::Destroy(&gone->gameObject());
    Make("IapManager", "OnIapCallBack");
    PlatformBridge& b = PlatformBridge::Get();
    b.SendMessage("ADManager", "OnVideoReward", "x");   // its object was destroyed
    b.SendMessage("IapManager", "OnCheckCallBack", "y");  // no such method
    b.SendMessage("Nobody", "OnIapCallBack", "z");
    // Capturing starts after the three sends, so the three lines counted below were written while
    // the frame delivered.
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(log.Count("has no receiver"), 3);
    // Undeliverable messages are dropped for good and not kept for a receiver that might appear
    // later.
    EXPECT_EQ(b.PendingMessages(), 0u);
}

TEST_F(PlatformBridgeTest, APlainDesktopSendsNothingAndAnswersFalse) {
    PlatformBridge& b = PlatformBridge::Get();
    EXPECT_TRUE(SdkManager::GetIns().CanRate());  // the development path answers true
    EXPECT_EQ(Sent(), (std::vector<std::string>{"org.OstrelSdkHelper.CanRate()"}));
    b.ClearCalls();
    // Without a backend a query answers false and a call leaves no record, so callers need no
    // check of their own.
    b.SetBackend(PlatformBridge::Backend::None);
    EXPECT_FALSE(SdkManager::GetIns().CanRate());
    SdkManager::GetIns().Rate("https://example.org/app");
    EXPECT_TRUE(b.Calls().empty());
}

TEST_F(PlatformBridgeTest, TheHelperPassesOnOnlyEmptyOrWebAddresses) {
    // An address passes when it is empty or has the http or https scheme in either letter case, a
    // host and no blank or line break. Three slashes in a row leave the host empty, so that one is
    // refused.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"https://example.org/download?v=2", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n", false},
    };
    for (auto [url, passes] : cases) {
        // Calls are cleared for each case, so a refused address cannot be hidden by the record of
        // an earlier one.
        PlatformBridge::Get().ClearCalls();
        engine::LogCapture log;
        SdkManager::GetIns().Rate(url);
        if (passes)
            EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("org.OstrelSdkHelper.Rate('") + url + "')"})) << url;
        else
            EXPECT_TRUE(Sent().empty() && log.Contains("refused")) << url;
    }
    PlatformBridge::Get().ClearCalls();
    // The address rule does not apply to clipboard text, which goes through unchanged. SdkLogin is
    // sent under the shorter name Login.
    SdkManager::GetIns().ClipBoard("400-123");
    SdkManager::GetIns().SdkLogin();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"org.OstrelSdkHelper.ClipBoard('400-123')", "org.OstrelSdkHelper.Login()"}));
}

}  // namespace
}  // namespace game::test

// The rewarded-video bridge: request numbers, JSON answers through the platform bridge, the
// command channel, the desktop path's own answers, and answers nobody waits for any more.
#include <gtest/gtest.h>

#include "data/run/ChangeBuffAction.h"
#include "data/transactions/DataActionManager.h"
#include "data/record/TrackingReports.h"
#include "data/transactions/VideoBridge.h"
#include "engine/task/Tasks.h"
#include "online/ADManager.h"
#include "online/InstallOnlineServices.h"
#include "online/InstallVideoBridge.h"
#include "tests/online/OnlineFixture.h"

namespace game::test {
namespace {

// The ad manager's settings are static and outlive a test, so SetUp fixes them and TearDown puts
// them back.
class ADManagerTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::Tasks::Reset();
        // With the desktop's own answers off, a video stays waiting until the test sends an
        // answer.
        ADManager::SetDesktopAnswers(false);
        ADManager::SetVeilHook([this](bool visible) { veil.push_back(visible); });
    }
    void TearDown() override {
        ADManager::SetDesktopAnswers(true);
        // The hook writes into this fixture's veil list, so it has to be removed before the
        // fixture goes.
        ADManager::SetVeilHook(nullptr);
        VideoBridge::Install(nullptr);
        TrackingReports::Install(nullptr);
        engine::Tasks::Reset();
        OnlineFixture::TearDown();
    }
    static std::shared_ptr<DataAction> Waiting() { return std::make_shared<DataAction>(nullptr, nullptr); }
    static void Answer(const std::string& method, const std::string& text) {
        // The bridge only queues the message; the frame that follows delivers it, so its effect
        // can be checked as soon as Answer returns.
        PlatformBridge::Get().SendMessage("ADManager", method, text);
        Frame();
    }
    static void Frames(float realSeconds) {
        // Time is counted in frames of 1/60 second: 0.5 gives 30 frames.
        for (int i = 0; i < static_cast<int>(realSeconds * 60); ++i) Frame();
    }
    std::vector<bool> veil;
};

TEST_F(ADManagerTest, EachVideoGetsTheNextNumberAndItsAnswerReachesOnlyItsTransaction) {
    ADManager& ads = ADManager::GetIns();
    EXPECT_TRUE(ads.HasVedio());
    auto first = Waiting(), second = Waiting();
    EXPECT_EQ(ads.PlayVedio(first), 1);
    EXPECT_EQ(ads.PlayVedio(second), 2);
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), R"(org.OstrelADHelper.VedioEvent('{"id":"1"}'))"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), R"(org.OstrelADHelper.VedioEvent('{"id":"2"}'))"), 1);

    // The second video is answered first, which shows that the id picks the transaction and not
    // the order of requests. Here id and state are numbers; the later answer gives both as text,
    // and either form is accepted.
    Answer("OnVideoReward", R"({"id": 2, "state": 1})");
    EXPECT_EQ(second->GetVedioState(), 1);
    EXPECT_EQ(first->GetVedioState(), 0);
    EXPECT_EQ(ads.WaitingCount(), 1u);
    Answer("OnVideoReward", R"({"id": "1", "state": "2"})");
    EXPECT_EQ(first->GetVedioState(), 2);
    EXPECT_EQ(ads.WaitingCount(), 0u);
    // The veil is reported per request, not per change: two videos raise it twice and their two
    // answers lower it twice.
    EXPECT_EQ(veil, (std::vector<bool>{true, true, false, false}));
}

TEST_F(ADManagerTest, AnswersThatAreNoJsonNameNoRequestOrComeTooLateChangeNothing) {
    ADManager& ads = ADManager::GetIns();
    auto waiting = Waiting();
    ads.PlayVedio(waiting);  // 1
    auto forgotten = Waiting();
    int gaveUp = ads.PlayVedio(forgotten);  // 2: its transaction stopped waiting
    ads.Forget(gaveUp);
    ads.PlayVedio(Waiting());  // 3: its transaction is gone already
    const char* answers[] = {"not json", "[1, 2]", R"({"state": 1})", R"({"id": "x", "state": 1})",
                             R"({"id": 99, "state": 1})", R"({"id": 2, "state": 1})", R"({"id": 3, "state": 1})"};
    engine::LogCapture log;
    for (const char* text : answers) Answer("OnVideoReward", text);
    EXPECT_EQ(waiting->GetVedioState(), 0);
    EXPECT_EQ(forgotten->GetVedioState(), 0);
    // None of the seven answers names request 1, so it must still be waiting after them.
    EXPECT_EQ(ads.WaitingCount(), 1u);
    EXPECT_EQ(log.Count("video answer ignored"), 6);
}

TEST_F(ADManagerTest, AShowVideoCommandAnswerSettlesEveryWaitingVideo) {
    ADManager& ads = ADManager::GetIns();
    auto a = Waiting(), b = Waiting();
    ads.PlayVedio(a);
    ads.PlayVedio(b);
    engine::LogCapture log;
    // These texts must leave both videos waiting: another command number, the right number with 0,
    // 3 or a non-number, a command that is no number, and a command without a value. Just two of
    // the six are logged as ignored.
    for (const char* text : {"2097153,true", "2097154,0", "2097154,3", "2097154,x", "abc,1", "2097154"})
        Answer("invokeMetaCallback", text);
    EXPECT_EQ(a->GetVedioState(), 0);
    EXPECT_EQ(b->GetVedioState(), 0);
    EXPECT_EQ(log.Count("ad service: ignored"), 2);
    // A command answer carries no request id, so this single one settles both videos.
    Answer("invokeMetaCallback", "2097154,1");
    EXPECT_EQ(a->GetVedioState(), 1);
    EXPECT_EQ(b->GetVedioState(), 1);
    EXPECT_EQ(ads.WaitingCount(), 0u);
}

TEST_F(ADManagerTest, TheDesktopPathAnswersEachVideoOneSecondAfterItsOwnRequest) {
    ADManager::SetDesktopAnswers(true);
    ADManager& ads = ADManager::GetIns();
    auto first = Waiting(), second = Waiting();
    ads.PlayVedio(first);
    Frames(0.5f);
    ads.PlayVedio(second);
    Frames(0.4f);
    // At 0.9 seconds neither video is due. The first is due at 1.0 and seen at 1.1; the second,
    // asked for at 0.5, is due at 1.5 and seen at 1.6.
    EXPECT_EQ(first->GetVedioState(), 0);
    Frames(0.2f);
    EXPECT_EQ(first->GetVedioState(), 1);
    EXPECT_EQ(second->GetVedioState(), 0);
    Frames(0.5f);
    EXPECT_EQ(second->GetVedioState(), 1);
    EXPECT_EQ(ads.WaitingCount(), 0u);
}

TEST_F(ADManagerTest, TheVeilNeverStaysUpLongerThanTwoSeconds) {
    // No answer is sent here, so time alone has to lower the veil: it is still up at 1.9 seconds
    // and down at 2.1.
    ADManager::GetIns().PlayVedio(Waiting());
    Frames(1.9f);
    EXPECT_EQ(veil, (std::vector<bool>{true}));
    Frames(0.2f);
    EXPECT_EQ(veil, (std::vector<bool>{true, false}));
}

TEST_F(ADManagerTest, AVideoTransactionRunsThroughTheBridgeAndIsReported) {
    InstallOnlineServices();
    InstallVideoBridge();
    ADManager::SetDesktopAnswers(true);
    engine::SceneObject* screen = engine::SceneObject::Create("buff screen");
    auto buff = std::make_shared<ChangeBuffAction>(screen, nullptr);
    DataActionManager::GetIns().AddAction(buff);
    // The cap of 200 frames, a little over 3 seconds, leaves room for the one-second desktop
    // answer and keeps a stuck transaction from hanging the test.
    for (int i = 0; i < 200 && DataActionManager::GetIns().PendingCount() > 0; ++i) Frame();
    EXPECT_TRUE(buff->reslt);
    std::vector<std::string> sent = Sent();
    // Gives the position of the first recorded call that contains the part, or -1 when there is
    // none.
    auto at = [&](const std::string& part) {
        auto it = std::find_if(sent.begin(), sent.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
        return it == sent.end() ? -1 : static_cast<int>(it - sent.begin());
    };
    // The closing quote in the search for gt_ad_show keeps it from matching gt_ad_show_end, which
    // begins with the same letters.
    int click = at("gt_ad_button_click"), show = at("gt_ad_show\""), has = at("OstrelADHelper.HasVedio"),
        play = at("OstrelADHelper.VedioEvent"), end = at("gt_ad_show_end");
    // A missing call has position -1 and would pass a plain "less than" check. With click known to
    // be 0 or more, the rising chain below also proves that the later calls were found.
    ASSERT_GE(click, 0);
    EXPECT_LT(click, show);
    EXPECT_LT(show, has);
    EXPECT_LT(has, play);
    EXPECT_LT(play, end);
    EXPECT_NE(sent[end].find("\"result\":\"success\""), std::string::npos) << sent[end];
}

TEST_F(ADManagerTest, AnAnswerAfterTheTransactionGaveUpIsIgnored) {
    InstallVideoBridge();
    auto buff = std::make_shared<ChangeBuffAction>(nullptr, nullptr);
    DataActionManager::GetIns().AddAction(buff);
    engine::LogCapture log;
    // Nobody answers, so the transaction has to give up by itself within 61 simulated seconds. The
    // late answer must then leave its state at 0.
    for (int i = 0; i < 61 * 60 && DataActionManager::GetIns().PendingCount() > 0; ++i) Frame();
    EXPECT_EQ(DataActionManager::GetIns().PendingCount(), 0u);
    EXPECT_FALSE(buff->reslt);
    Answer("OnVideoReward", R"({"id": 1, "state": 1})");
    EXPECT_EQ(buff->GetVedioState(), 0);
    EXPECT_TRUE(log.Contains("request 1 is not waiting"));
}

}  // namespace
}  // namespace game::test

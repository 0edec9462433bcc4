#pragma once
// The rewarded-video bridge (platform class org.OstrelADHelper): asks whether a video can be
// shown, starts one for a waiting transaction under a request number, and writes the platform's
// answer into that transaction's video state. A component on its own object "ADManager", kept
// across scene loads, where the platform's answers arrive: "OnVideoReward" with the JSON
// {"id", "state"} and "invokeMetaCallback" with a command answer.
//
// Waiting transactions are held weakly, and a transaction that gave up is forgotten: an answer
// for an unknown request, for a transaction that gave up or that no longer exists changes
// nothing. On the desktop development path (the recording platform bridge) every video answers
// by itself, watched, 1 s of real time after its own request.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "online/MetaBridge.h"

namespace game {

class DataAction;

class ADManager : public MetaBridge {
public:
    static inline const std::string ClassName = "org.OstrelADHelper";
    static constexpr float kVeilRealSeconds = 2;
    static constexpr float kDesktopAnswerRealSeconds = 1;

    // Created on first use, on its own object kept across scene loads.
    static ADManager& GetIns();

    bool HasVedio();
    // Shows the veil (hidden again after 2 s of real time), files the transaction under the next
    // request number and asks the platform to play a video for it. Returns the number.
    int PlayVedio(std::weak_ptr<DataAction> callAction);
    // The platform's answer {"id": n, "state": s}; numbers may also come as decimal texts.
    void OnVideoReward(const std::string& json);
    // A show-video answer of 1 or 2 settles every waiting video with that state; other answers
    // and commands change nothing.
    void AdmanagerCallback(int type, const std::string& msg) override;
    // The transaction stopped waiting: its request is dropped.
    void Forget(int request);
    size_t WaitingCount() const { return m_calllist.size(); }

    // The screens' transition veil; the executable connects it (empty: no veil).
    static void SetVeilHook(std::function<void(bool visible)> hook);
    // Whether the desktop development path answers by itself (tests of a silent platform turn
    // it off). On by default.
    static void SetDesktopAnswers(bool on);

    void Awake() override;

private:
    void Veil(bool visible);
    engine::Task HideVeilLater();
    engine::Task AnswerLater(int request);

    std::map<int, std::weak_ptr<DataAction>> m_calllist;  // the videos waiting for an answer
    int m_index = 0;                                       // the last request number handed out
    engine::TaskHandle m_veilTimer;
};

}  // namespace game

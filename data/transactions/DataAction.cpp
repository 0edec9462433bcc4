/*
 * Supplies the steps that transactions share: a server-time request, a rewarded video, queued
 * events and reports. GetDateTime and PlayVedio are awaited inside a derived DoAction and leave
 * their outcome in fields of the transaction, to be read after the await. Neither sets reslt; that
 * is left to the derived routine.
 */
#include "data/transactions/DataAction.h"

#include <optional>

#include "core/GameMain.h"
#include "data/transactions/AccountServiceAddress.h"
#include "data/transactions/VideoBridge.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/task/Wait.h"

namespace game {

DataAction::DataAction(engine::Ref<engine::SceneObject> caller, Callback cb)
    : callObject(caller), callback(std::move(cb)), m_dateTime(game::DateTime::Now()) {}

engine::Task DataAction::DoAction() { co_await engine::NextFrame(); }

std::string DataAction::serverurl() { return AccountServiceAddress::ServerUrl(); }

void DataAction::QueueEvent(std::shared_ptr<EventData> event) {
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::move(event));
}

engine::Task DataAction::GetDateTime() {
    // Time and error are both reset before the request, so nothing from an earlier probe remains
    // when one of the early returns is taken.
    m_dateTime = game::DateTime::Now();
    m_errorType = ErrorType::None;
    engine::HttpRequest request;
    request.url = serverurl() + "?action=stamp";
    request.timeoutSeconds = kShortTimeoutSeconds;
    std::shared_ptr<const engine::HttpCall> call = engine::HttpClient::Get().Send(std::move(request));
    // Named, not written inside the co_await: g++ 12 destroys the captures of a lambda written in
    // a co_await expression twice.
    auto answered = [call] { return call->Done(); };
    co_await engine::WaitUntil(answered);

    const engine::HttpResponse& res = call->Response();
    if (!res.IsSuccess()) {
        engine::LogWarning("server time: " + res.Describe());
        m_errorType = ErrorType::NetworkError;
        co_return;
    }
    const std::string* date = res.Header("Date");
    std::optional<int64_t> seconds = date ? engine::HttpDate::Parse(*date) : std::nullopt;
    // seconds is empty both for a missing header and for an unreadable one; the log line tells
    // them apart by date being null.
    if (!seconds) {
        engine::LogWarning(date ? "server time: unreadable Date header \"" + date->substr(0, 64) + "\""
                                : std::string("server time: the answer has no Date header"));
        m_errorType = ErrorType::NetworkError;
        co_return;
    }
    m_dateTime = game::DateTime::FromUnixSeconds(*seconds);
}

engine::Task DataAction::PlayVedio() {
    // Reset first, or the answer to an earlier video of the same transaction would end the wait
    // below at once.
    m_vedioState = 0;
    if (!VideoBridge::Get().HasVedio()) co_return;
    // The weak pointer does not by itself keep the transaction alive, and it is empty unless a
    // shared_ptr owns the transaction.
    int request = VideoBridge::Get().PlayVedio(weak_from_this());
    float waited = 0;
    co_await engine::NextFrame();
    while (true) {
        waited += engine::Time::unscaledDeltaTime();
        // The state is read again after the loop, so an answer that arrives in the very frame the
        // limit is reached still counts.
        if (m_vedioState != 0 || waited >= kVedioWaitRealSeconds) break;
        co_await engine::NextFrame();
    }
    if (m_vedioState == 0) {
        engine::LogWarning("video " + std::to_string(request) + ": no answer within 60 s; not watched");
        VideoBridge::Get().Forget(request);
    }
}

engine::Task DataAction::PlayReportedVedio(std::string label, bool click) {
    if (click) Reports().ClickVidio(label);
    Reports().PlayVedioStart(label);
    co_await PlayVedio();
}

}  // namespace game

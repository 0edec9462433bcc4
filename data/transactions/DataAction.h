#pragma once
// The base of every transaction: a change the meta game asks for (a purchase, an upgrade, a
// payment with a video, a server-time probe). It carries its inputs, the scene object that asked
// (callObject, held weakly: it may be destroyed while the transaction runs) and a callback; its
// routine DoAction checks, spends, grants, saves, queues change events and reports, then leaves
// the outcome in result fields for the callback. Transactions are shared objects
// (std::make_shared) run by DataActionManager; a screen may keep its own reference.
//
// Two steps many transactions wait for live here: the server time from the account service
// (GetDateTime) and a rewarded video (PlayVedio). Both are routines awaited inside DoAction.
#include <functional>
#include <memory>
#include <string>

#include "core/EventData.h"
#include "data/transactions/DataActionType.h"
#include "data/record/DateTime.h"
#include "data/transactions/ErrorType.h"
#include "data/record/TrackingReports.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"

namespace game {

class DataAction : public std::enable_shared_from_this<DataAction> {
public:
    using Callback = std::function<void(DataAction&)>;

    // Wall-clock limits of the account service requests: the server-time probe and the sign-up
    // steps use the short one, sign-in, registration and verification the long one.
    static constexpr float kShortTimeoutSeconds = 5;
    static constexpr float kLongTimeoutSeconds = 10;
    // Real seconds a transaction waits for a video's answer (time scale 0 does not stop it).
    static constexpr float kVedioWaitRealSeconds = 60;

    DataAction(engine::Ref<engine::SceneObject> caller, Callback cb);
    virtual ~DataAction() = default;

    DataActionType dataActionType = DataActionType::EquipItem;
    engine::Ref<engine::SceneObject> callObject;
    Callback callback;
    // True once the transaction reached one of its defined ends; screens ignore it otherwise.
    bool reslt = false;

    // The transaction's routine. This one waits one frame.
    virtual engine::Task DoAction();

    // Sets the date-time to the local now, then asks the account service for its time
    // (GET ServerUrl()?action=stamp, 5 s); the answer's "Date" header becomes the date-time.
    // A failed request, an error status, or an answer without a readable "Date" header logs one
    // line and leaves NetworkError with the local now.
    engine::Task GetDateTime();
    // Plays a rewarded video through the video bridge and waits for its answer, at most 60 s of
    // real time. Ends at once with state 0 when no video is available; state 0 also when nothing
    // answered in time (the bridge then forgets the request).
    engine::Task PlayVedio();

    const game::DateTime& GetDateTimeValue() const { return m_dateTime; }
    void SetDateTimeValue(game::DateTime time) { m_dateTime = time; }
    ErrorType GetErrorType() const { return m_errorType; }
    void SetErrorType(ErrorType type) { m_errorType = type; }
    // 0 no answer yet, 1 watched to the end, anything else not watched.
    int GetVedioState() const { return m_vedioState; }
    void SetVedioState(int state) { m_vedioState = state; }

    // The account service base address (AccountServiceAddress::ServerUrl).
    static std::string serverurl();

protected:
    static TrackingReports& Reports() { return TrackingReports::Get(); }
    static void QueueEvent(std::shared_ptr<EventData> event);
    // The report pattern around a paid video: ClickVidio (when click) and PlayVedioStart with the
    // label, then the video.
    engine::Task PlayReportedVedio(std::string label, bool click = true);

private:
    friend class DataActionManager;
    game::DateTime m_dateTime;
    ErrorType m_errorType = ErrorType::None;
    int m_vedioState = 0;
    bool m_pending = false;  // listed by the runner and not finished
};

}  // namespace game

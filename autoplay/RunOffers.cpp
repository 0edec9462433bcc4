#include "autoplay/RunOffers.h"

#include "autoplay/ScreenButtons.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UIManager.h"

namespace game {
namespace {

constexpr const char* kBuffPanel = "lotterybuff";  // the buff wheel's panel inside the lottery screen

engine::SceneObject* OpenScreen(UIType type) {
    const UIManager* ui = UIManager::Ins.Get();
    if (!ui) return nullptr;
    for (const UIRes& res : ui->stack())
        if (res.uitype == type && res.uiobj) return res.uiobj.Get();
    return nullptr;
}

// The buff wheel once it is on screen: its own screen, or the panel the prize wheel slid in.
engine::SceneObject* OpenBuffWheel() {
    for (UIType type : {UIType::UILottery, UIType::UILotteryBuff})
        if (engine::SceneObject* screen = OpenScreen(type))
            if (engine::Transform* panel = screen->transform().Find(kBuffPanel); panel && panel->gameObject().activeInHierarchy())
                return &panel->gameObject();
    return nullptr;
}

// Counts a newly opened offer: one that is open now and was not the one seen last time.
void Count(engine::SceneObject* now, engine::Ref<engine::SceneObject>& last, int& count) {
    if (now && now != last.Get()) ++count;
    last = now;
}

}  // namespace

void RunOffers::Note(RunSummary& summary) {
    Count(OpenScreen(UIType::UIHermit), m_hermit, summary.hermits);
    Count(OpenScreen(UIType::UILottery), m_prize, summary.prizeWheels);
    Count(OpenBuffWheel(), m_buff, summary.buffWheels);
}

std::string RunOffers::Press() {
    // A side whose pool is spent shows no row; the other one is taken then.
    if (OpenScreen(UIType::UIHermit))
        for (const char* row : {kHermitBuff, kHermitOther})
            if (ScreenButtons::Click(row)) return row;
    if (engine::SceneObject* wheel = OpenBuffWheel()) {
        // The video is asked for once; a wheel still offering a while after that is left by its exit.
        if (wheel != m_videoPressed.Get()) {
            if (!ScreenButtons::Click(kBuffVideo)) return "";
            m_videoPressed = wheel;
            m_videoWait = kVideoWaitLooks;
            return kBuffVideo;
        }
        if (m_videoWait > 0) {
            --m_videoWait;
            return "";
        }
        return ScreenButtons::Click(kBuffExit) ? kBuffExit : "";
    }
    if (OpenScreen(UIType::UILottery) && ScreenButtons::Click(kPrizeStart)) return kPrizeStart;
    if (OpenScreen(UIType::UIReturnGameMain) && ScreenButtons::Click(kStayInRun)) return kStayInRun;
    return "";
}

}  // namespace game

#include "autoplay/RunOffers.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "autoplay/ScreenButtons.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UIManager.h"

namespace game {
namespace {

constexpr const char* kBuffPanel = "lotterybuff";  // the buff wheel's panel inside the lottery screen

// The screens of these types that are open, each the first live one of its type from the bottom
// of the stack, from one look down it.
template <size_t N>
std::array<engine::SceneObject*, N> OpenScreens(const std::array<UIType, N>& types) {
    std::array<engine::SceneObject*, N> open{};
    const UIManager* ui = UIManager::Ins.Get();
    if (!ui) return open;
    for (const UIRes& res : ui->stack())
        for (size_t i = 0; i < N; ++i)
            if (!open[i] && res.uitype == types[i]) open[i] = res.uiobj.Get();
    return open;
}

engine::SceneObject* OpenScreen(UIType type) { return OpenScreens<1>({type})[0]; }

// The buff wheel once it is on screen: its own screen, or the panel the prize wheel slid in.
engine::SceneObject* BuffWheelOf(engine::SceneObject* prizeScreen, engine::SceneObject* buffScreen) {
    for (engine::SceneObject* screen : {prizeScreen, buffScreen})
        if (screen)
            if (engine::Transform* panel = screen->transform().Find(kBuffPanel); panel && panel->gameObject().activeInHierarchy())
                return &panel->gameObject();
    return nullptr;
}

engine::SceneObject* OpenBuffWheel() {
    const auto [prize, buff] = OpenScreens<2>({UIType::UILottery, UIType::UILotteryBuff});
    return BuffWheelOf(prize, buff);
}

// Counts a newly opened offer: one that is open now and was not the one seen last time.
void Count(engine::SceneObject* now, engine::Ref<engine::SceneObject>& last, int& count) {
    if (now && now != last.Get()) ++count;
    last = now;
}

}  // namespace

void RunOffers::Note(RunSummary& summary) {
    // Asked every frame, so the stack is looked down once for all three.
    const auto [hermit, prize, buff] = OpenScreens<3>({UIType::UIHermit, UIType::UILottery, UIType::UILotteryBuff});
    Count(hermit, m_hermit, summary.hermits);
    Count(prize, m_prize, summary.prizeWheels);
    Count(BuffWheelOf(prize, buff), m_buff, summary.buffWheels);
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

/*
 * Plays the result screen's reveal as one coroutine. Play starts Reveal, which hides the loot,
 * steps the level caption with one bar fill per level gained, fills the bar to the record's share
 * and then scales the loot cells in. The screen is held by Ref and looked up again after the
 * waits, because it can be destroyed while the routine is suspended.
 */
#include "ui/run/UIGameFinishAnimation.h"

#include "data/record/PrefileData.h"
#include "data/record/TutorialStep.h"
#include "ui/run/FinishScreenHooks.h"
#include "engine/task/Tasks.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/run/UIGameResult.h"

namespace game {
namespace {

// Earlier tweens on the bar are killed first, otherwise two would write the fill amount at once.
// Each fill restarts from 0.
void FillTo(engine::Ref<engine::UIImage> bar, float to, float seconds) {
    engine::UIImage* image = bar.Get();
    if (!image) return;
    engine::Tween::KillAll(bar);
    image->SetFillAmount(0);
    engine::Tween::Value<float>(bar, 0.0f, to, seconds,
                                [bar](float v) {
                                    if (engine::UIImage* b = bar.Get()) b->SetFillAmount(v);
                                })
        .SetUpdate(true);
}

void SetScale(engine::SceneObject* obj, float s) {
    if (obj) obj->transform().SetLocalScale({s, s, s});
}

void SetCaption(const engine::Ref<engine::Text>& label, int level) {
    if (engine::Text* t = label.Get()) t->SetText(UIGameResult::LevelCaption(level));
}

}  // namespace

// Does nothing once the step is recorded as done, so the clear hook runs only on the call that
// completes it.
void UIGameFinishAnimation::FinishMoveTutorial() {
    PrefileData* record = PrefileData::GetIns();
    if (!record || TutorialStepDone(TutorialStep::Move, record->GetTutorialStepState(TutorialStep::Move))) return;
    record->SetTutorialStepState(TutorialStep::Move, 1, true);
    // The movement lesson's script leaves its flag up for the rest of the run; it ends here.
    if (const auto& clear = FinishScreenHooks::Get().clearTutorial) clear();
}

void UIGameFinishAnimation::Awake() { FinishMoveTutorial(); }

// A call during a running reveal is ignored, which also keeps its fill count intact.
void UIGameFinishAnimation::Play(UIGameResult& screen) {
    if (m_reveal.IsRunning()) return;
    m_fullFills = 0;
    m_reveal = engine::Tasks::Start(*this, Reveal(engine::Ref<UIGameResult>(&screen)));
}

engine::Task UIGameFinishAnimation::Reveal(engine::Ref<UIGameResult> screen) {
    engine::Ref<UIGameFinishAnimation> self(this);
    UIGameResult* s = screen.Get();
    if (!s) co_return;
    SetScale(s->rewardcontent.Get(), 0);
    for (const auto& cell : s->m_rewardItemList) SetScale(cell.Get(), 0);
    if (engine::Text* t = s->leveltext.Get()) t->gameObject().SetActive(true);
    if (engine::UIImage* bar = s->expbar.Get())
        if (engine::Transform* frame = bar->transform().parent()) frame->gameObject().SetActive(true);

    float finalFill = 0;
    if (PrefileData* record = PrefileData::GetIns()) {
        // The share of the next level: 30 of 120 experience gives 0.25. A need of 0 has nothing to
        // divide by and shows a full bar.
        const int need = record->NeedExp();
        finalFill = need > 0 ? static_cast<float>(record->Data().exp()) / static_cast<float>(need) : 1.0f;
    }
    int shown = s->beforeLevel;
    const int after = s->affterLevel;
    const float fillSeconds = expAniTime;
    SetCaption(s->leveltext, shown);
    // From level 3 to 5 the caption reads 4 during the first full fill and 5 during the second.
    // Without a level gained the loop is skipped and only the final fill plays.
    while (shown < after) {
        ++shown;
        SetCaption(s->leveltext, shown);
        FillTo(s->expbar, 1, fillSeconds);
        ++m_fullFills;
        co_await engine::WaitRealSeconds(fillSeconds);
        s = screen.Get();
        if (!s || !self) co_return;
    }
    FillTo(s->expbar, finalFill, fillSeconds);
    SetCaption(s->leveltext, after);
    // Waits one frame, not the whole fill, so with the default times the loot starts to appear
    // while the bar is still moving.
    co_await engine::NextFrame();

    s = screen.Get();
    if (!s || !self || s->m_rewardItemList.empty()) co_return;
    co_await engine::WaitRealSeconds(gettxtTime);
    if (!(s = screen.Get())) co_return;
    if (engine::SceneObject* caption = gettext.Get()) caption->SetActive(true);
    SetScale(s->rewardcontent.Get(), 1);
    co_await engine::WaitRealSeconds(itemStartTime);
    const size_t count = s->m_rewardItemList.size();
    for (size_t i = 0; i < count; ++i) {
        s = screen.Get();
        // The cell list is measured again on each pass, as it may have shrunk during the wait.
        if (!s || !self || i >= s->m_rewardItemList.size()) co_return;
        SetScale(s->m_rewardItemList[i].Get(), itemScale);
        if (awakesound && UIFrameworkHooks::Get().playSound) UIFrameworkHooks::Get().playSound(awakesound);
        co_await engine::WaitRealSeconds(itemShowTime);
    }
}

}  // namespace game

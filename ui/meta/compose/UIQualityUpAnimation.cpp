/*
 * Runs the compose result as a chain of timed routines. SetInfo fills the merge cells, puts the
 * parts of the coming panel into their starting state and starts Play and PlayEff; Play then
 * starts the shake, the gathering and, once the panels switch, the success or failure routine. The
 * outcome is read from the board on the same object, so the board must know it before SetInfo is
 * called. The routines share no clock, only matching wait times, and their handles collect in
 * m_running so that ResetInfo can stop them and replay the sequence.
 */
#include "ui/meta/compose/UIQualityUpAnimation.h"

#include <random>

#include "data/upgrades/EquipQualityUpAction.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"
#include "ui/meta/kit/MetaWidgets.h"

namespace game {
namespace {

void ShowRect(const engine::Ref<engine::RectTransform>& rt, bool on) {
    if (engine::RectTransform* r = rt.Get()) r->gameObject().SetActive(on);
}

void PlayClip(const GameSound::Clip& clip) {
    if (clip) GameSound::GetIns().PlaySound(clip);
}

// The shake only looks random; it needs no seed of the game's.
float Shake(engine::Vector2 extent) {
    static std::minstd_rand source{std::random_device{}()};
    // The extent holds the lower and upper bound of one axis, not an x and y offset: {5, 5} gives
    // a value from -5 up to 5, {2, 2} one from -2 up to 2. -extent.x must not exceed extent.y.
    return std::uniform_real_distribution<float>(-extent.x, extent.y)(source);
}

}  // namespace

void UIQualityUpAnimation::Awake() {
    m_board = gameObject().GetComponent<UIQualityUpSuccess>();
    ShowRect(animcontent, true);
    ShowRect(successcontent, false);
    ShowRect(failurecontent, false);
    const UITemplate cell = UIEquipLevelUpQuality::EquipCellTemplate();
    for (size_t i = 0; i < 3 && i < equiplistpos.size(); ++i) {
        engine::RectTransform* at = equiplistpos[i].Get();
        engine::SceneObject* obj = at ? cell(&at->transform()) : nullptr;
        if (obj) obj->transform().SetLocalPosition({0, 0, 0});
        // An empty reference is stored when no cell could be made, so that an index here still
        // matches the same index in equiplistpos and in the action's pieces.
        m_itemboxlist.emplace_back(obj ? obj->GetComponent<UIItemBoxEquip>() : nullptr);
    }
}

// A missing board counts as failure.
bool UIQualityUpAnimation::Success() const {
    const UIQualityUpSuccess* board = Board();
    return board && board->IsSuccess();
}

// SetInfo hides the close button and PlaySuccess or PlayFailure shows it as the last step, so its
// active flag serves as the end mark.
bool UIQualityUpAnimation::finished() const {
    const UIQualityUpSuccess* board = Board();
    const engine::SceneObject* btn = board ? board->closebtn.Get() : nullptr;
    return btn && btn->activeSelf();
}

void UIQualityUpAnimation::SetInfo(const rec::Item& old, std::shared_ptr<EquipQualityUpAction> action) {
    UIQualityUpSuccess* board = Board();
    if (!board || !action) return;
    // On a replay old refers to m_oldequip's own value, so this has to stay a plain assignment;
    // emptying the optional first would leave old dangling for the loop below.
    m_oldequip = old;
    m_elua = board->GetEquipQualityUpAction() ? board->GetEquipQualityUpAction() : action;
    for (size_t i = 0; i < m_itemboxlist.size(); ++i) {
        UIItemBoxEquip* cell = m_itemboxlist[i].Get();
        // Cell 0 shows the main piece as it was before the roll, so entry 0 of the action's list
        // is passed over. Cells 1 and 2 take entries 1 and 2; with a list of two, the third cell
        // is left as it is.
        const rec::Item* piece = i == 0 ? &old : i < action->m_equiplist.size() ? &action->m_equiplist[i] : nullptr;
        if (!cell || !piece) continue;
        cell->SetInfo(*piece);
        cell->CloseBtn();
        cell->CloseBtnAnimation();
        cell->gameObject().SetActive(true);
    }
    engine::RectTransform* centre = equiplistpos.size() > 3 ? equiplistpos[3].Get() : nullptr;
    const engine::Vector3 middle = centre ? centre->transform().position() : transform().position();
    // The result cell starts in the middle, where the pieces gather, and later moves to its home.
    // The rows start at scale 0 for Grow, the failure description at alpha 0 for its fade.
    if (Success()) {
        if (UIItemBoxEquip* flash = board->newflash()) flash->transform().SetPosition(middle);
        if (engine::RectTransform* bg = board->newequipflashbg.Get()) bg->transform().SetPosition(middle);
        MetaWidgets::Show(successtext, false);
        MetaWidgets::Show(oldnewrect, false);
        MetaWidgets::Show(changerect, false);
        for (const auto* rt : {&maxLevelchangerect, &attchangerect, &newattrect})
            if (engine::RectTransform* r = rt->Get()) r->transform().SetLocalScale({0, 0, 0});
    } else {
        if (UIItemBoxEquip* cell = board->failurecell()) cell->transform().SetPosition(middle);
        MetaWidgets::Show(failuretext, false);
        if (engine::Text* t = failuredestext.Get()) t->SetColor({1, 1, 1, 0});
    }
    MetaWidgets::Show(board->closebtn, false);
    // SetInfo adds routines but stops none, which is why ResetInfo calls StopAll before it comes
    // back here.
    m_running.push_back(engine::Tasks::Start(*this, Play()));
    m_running.push_back(engine::Tasks::Start(*this, PlayEff()));
}

// Finished routines leave their handles in the list too, as nothing else removes them.
void UIQualityUpAnimation::StopAll() {
    for (const engine::TaskHandle& h : m_running)
        h.Stop();
    m_running.clear();
}

void UIQualityUpAnimation::ResetInfo() {
    StopAll();
    ShowRect(animcontent, true);
    ShowRect(successcontent, false);
    ShowRect(failurecontent, false);
    for (const auto& ref : m_itemboxlist)
        if (UIItemBoxEquip* c = ref.Get()) {
            // Stopping the routines is not enough: a gathering move already handed to the tween
            // engine has to be killed before the cell is put back.
            engine::Tween::KillAll(c->transform());
            c->transform().SetLocalPosition({0, 0, 0});
        }
    if (m_oldequip && m_elua) SetInfo(*m_oldequip, m_elua);
}

// With the defaults the shake starts at 0.1 s, the gathering routine at 1.1 s and the panels
// switch at 1.7 s. The cells move from 1.2 to 1.6 s, so they have met before their panel is
// hidden.
engine::Task UIQualityUpAnimation::Play() {
    co_await engine::WaitSeconds(startshaketime);
    for (const auto& ref : m_itemboxlist)
        if (UIItemBoxEquip* c = ref.Get())
            m_running.push_back(engine::Tasks::Start(*this, StartShake(&engine::RectTransform::Of(c->gameObject()))));
    co_await engine::WaitSeconds(startmovetime);
    m_running.push_back(engine::Tasks::Start(*this, PlayUpQualityMove()));
    m_running.push_back(engine::Tasks::Start(*this, PlayUpQualitySound()));
    co_await engine::WaitSeconds(startshowtime);
    // Read once, so that the panel shown and the routine started agree.
    const bool success = Success();
    ShowRect(successcontent, success);
    ShowRect(failurecontent, !success);
    ShowRect(animcontent, false);
    if (success) {
        m_running.push_back(engine::Tasks::Start(*this, PlaySuccess()));
        m_running.push_back(engine::Tasks::Start(*this, PlayAttChangeSound()));
    } else {
        m_running.push_back(engine::Tasks::Start(*this, PlayFailure()));
    }
}

engine::Task UIQualityUpAnimation::PlayEff() {
    co_await engine::WaitSeconds(playefftime);
    engine::RectTransform* parent = effpos.Get();
    engine::SceneObject* eff = parent && effobj ? effobj(&parent->transform()) : nullptr;
    if (!eff) co_return;
    engine::RectTransform* centre = equiplistpos.size() > 3 ? equiplistpos[3].Get() : nullptr;
    if (centre) eff->transform().SetPosition(centre->transform().position());
    eff->SetActive(true);
    engine::Destroy(eff, 2);
}

engine::Task UIQualityUpAnimation::StartShake(engine::Ref<engine::RectTransform> rect) {
    engine::RectTransform* r = rect.Get();
    if (!r) co_return;
    const engine::Vector2 rest = r->anchoredPosition();
    std::vector<engine::Vector2> places;
    // The places are all offsets from the resting position, not from each other, so the cell
    // cannot drift. 60 steps of 0.01 s take about 0.6 s, and the shake must be over before the
    // gathering starts, since both write the cell's position.
    for (int i = 0; i < shakecount; ++i) places.push_back(rest + engine::Vector2{Shake(hshakeextent), Shake(vshakeextent)});
    for (engine::Vector2 p : places) {
        if (engine::RectTransform* now = rect.Get()) now->SetAnchoredPosition(p);
        co_await engine::WaitSeconds(eachshaketime);
    }
    if (engine::RectTransform* now = rect.Get()) now->SetAnchoredPosition(rest);
}

engine::Task UIQualityUpAnimation::PlayUpQualityMove() {
    co_await engine::WaitSeconds(upstarttime);
    engine::RectTransform* centre = equiplistpos.size() > 3 ? equiplistpos[3].Get() : nullptr;
    if (!centre) co_return;
    for (const auto& ref : m_itemboxlist)
        if (UIItemBoxEquip* c = ref.Get())
            engine::Tween::Move(c->transform(), centre->transform().position(), upmovetime).SetEase(updoease);
}

engine::Task UIQualityUpAnimation::PlayUpQualitySound() {
    co_await engine::WaitSeconds(onesoundtime);
    PlayClip(startclip);
    // This wait follows the first, so the outcome's clip plays 0.6 s after the routine starts, at
    // 1.7 s of the whole sequence, together with the panel switch.
    co_await engine::WaitSeconds(twosoundtime);
    PlayClip(Success() ? endclip : failureclip);
}

engine::Task UIQualityUpAnimation::Grow(engine::Ref<engine::RectTransform> rect, float delaySeconds) {
    co_await engine::WaitSeconds(delaySeconds);
    if (engine::RectTransform* r = rect.Get())
        engine::Tween::Scale(r->transform(), engine::Vector3::one(), bigtime).SetEase(scaledoease);
}

engine::Task UIQualityUpAnimation::PlaySuccess() {
    co_await engine::WaitSeconds(boxstarttime);
    if (UIQualityUpSuccess* board = Board()) {
        engine::RectTransform* home = board->newequipflashpos.Get();
        const engine::Vector3 to = home ? home->transform().position() : transform().position();
        if (UIItemBoxEquip* flash = board->newflash()) engine::Tween::Move(flash->transform(), to, boxmovetime).SetEase(boxdoease);
        if (engine::RectTransform* bg = board->newequipflashbg.Get())
            engine::Tween::Move(bg->transform(), to, boxmovetime).SetEase(boxdoease);
    }
    co_await engine::WaitSeconds(startnametime);
    MetaWidgets::Show(successtext, true);
    co_await engine::WaitSeconds(oldnewtime);
    MetaWidgets::Show(oldnewrect, true);
    co_await engine::WaitSeconds(changetime);
    MetaWidgets::Show(changerect, true);
    // The rows grow one after another; each wait counts from the one before.
    m_running.push_back(engine::Tasks::Start(*this, Grow(maxLevelchangerect, maxlevelchangetime)));
    // The three Grow routines start at the same moment, so each delay includes the ones before it:
    // 0.5, 1.0 and 1.5 s.
    m_running.push_back(engine::Tasks::Start(*this, Grow(attchangerect, maxlevelchangetime + attchangetime)));
    m_running.push_back(
        engine::Tasks::Start(*this, Grow(newattrect, maxlevelchangetime + attchangetime + newatttime)));
    // The waits add up to 2.0 s. The last row starts at 1.5 s and grows for bigtime, 0.5 s, so the
    // button appears as it reaches full size; a longer bigtime needs a longer successbtnshowtime.
    co_await engine::WaitSeconds(maxlevelchangetime + attchangetime + newatttime + successbtnshowtime);
    if (UIQualityUpSuccess* board = Board()) MetaWidgets::Show(board->closebtn, true);
}

// Runs on its own timer beside PlaySuccess. From the panel switch the clips play at 2.5, 3.0 and
// 3.5 s, while the rows start growing at 2.2, 2.7 and 3.2 s; a change to the waits there must be
// repeated here.
engine::Task UIQualityUpAnimation::PlayAttChangeSound() {
    co_await engine::WaitSeconds(oneplaysound);
    PlayClip(attclip);
    co_await engine::WaitSeconds(twoplaysound);
    PlayClip(attclip);
    co_await engine::WaitSeconds(threeplaysound);
    PlayClip(attclip);
}

engine::Task UIQualityUpAnimation::PlayFailure() {
    co_await engine::WaitSeconds(boxstarttime);
    if (UIQualityUpSuccess* board = Board()) {
        engine::RectTransform* home = board->failurepos.Get();
        if (UIItemBoxEquip* cell = board->failurecell(); cell && home)
            engine::Tween::Move(cell->transform(), home->transform().position(), boxmovetime).SetEase(boxdoease);
    }
    co_await engine::WaitSeconds(startnametime);
    MetaWidgets::Show(failuretext, true);
    co_await engine::WaitSeconds(startdestime);
    if (engine::Text* t = failuredestext.Get()) {
        // The tween's functions hold their own copy of the reference, because the tween can
        // outlast this routine and the label may go before it ends.
        engine::Ref<engine::Text> ref(t);
        engine::Tween::To<engine::Color>(
            ref, [ref] { return ref ? ref->color() : engine::Color{1, 1, 1, 1}; },
            [ref](engine::Color c) {
                if (engine::Text* label = ref.Get()) label->SetColor(c);
            },
            engine::Color{1, 1, 1, 1}, destime)
            .SetEase(textdoease);
    }
    co_await engine::WaitSeconds(failurebtnshowtime);
    if (UIQualityUpSuccess* board = Board()) {
        // The retry toggle appears only when the board allows it, and before the close button,
        // whose showing marks the sequence as finished.
        if (board->isCanShowVedioAgain)
            if (engine::Toggle* t = board->vediotoggle.Get()) t->gameObject().SetActive(true);
        MetaWidgets::Show(board->closebtn, true);
    }
}

}  // namespace game

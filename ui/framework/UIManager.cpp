/*
 * Runs a scene's screens as a stack over one default screen. AddUI finds the table entry, takes
 * its in-scene object or builds one, and Open puts it on top of m_uilist; RemoveUI takes it off
 * and Dismiss closes it. An animated close waits in m_closing until PlayDestroyEnd, or Update when
 * the animation cannot end, hands the object to Finish. Objects are held as Refs and fetched again
 * after calls that may destroy them. InitUIObj has to run before AddDefaultUI, which takes an
 * in-scene default from m_inScene.
 */
#include "ui/framework/UIManager.h"

#include <exception>

#include "core/GameMain.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/DateTimeAction.h"
#include "data/run/GameData.h"
#include "data/record/PrefileData.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/ui/Text.h"
#include "ui/framework/IHudTips.h"
#include "ui/framework/ITargetArrow.h"
#include "ui/framework/IUIPrompt.h"
#include "data/texts/TextData.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIDamageScreen.h"
#include "ui/framework/UIDestroyAction.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIScreenFade.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"
#include "ui/framework/UITextInfo.h"
#include "ui/framework/UITextTishi.h"

namespace game {

engine::Ref<UIManager> UIManager::Ins;

namespace {

constexpr int kNetworkErrorText = 10031;
constexpr int kMoveHintText = 16034;
const engine::Vector3 kMoveHintPosition{0, 110, 0};

// Plays a screen state in unscaled time (keeping its time when it already plays) and shows it at
// once. False when the object has no animator or the state is unknown.
bool PlayState(engine::SceneObject* obj, const char* state) {
    if (!obj) return false;
    auto* anim = obj->GetComponent<engine::Animator>();
    if (!anim) return false;
    // Set before Play, so the state also advances while game time stands still.
    anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    bool played = anim->Play(state);
    if (auto* fade = obj->GetComponent<UIScreenFade>()) fade->Apply();
    return played;
}

// Lists the direct children of parent, or the root objects of the current scene when parent is
// null. The list holds Refs, so it stays usable after some of its objects are destroyed.
std::vector<engine::Ref<engine::SceneObject>> ChildrenOf(engine::Transform* parent) {
    std::vector<engine::Ref<engine::SceneObject>> out;
    if (parent) {
        for (engine::Transform* child : parent->children()) out.emplace_back(&child->gameObject());
    } else {
        for (engine::SceneObject* root : engine::World::Get().CurrentScene().RootObjects()) out.emplace_back(root);
    }
    return out;
}

// Destroys what appeared under parent since `before` was taken.
void DestroyNewChildren(engine::Transform* parent, const std::vector<engine::Ref<engine::SceneObject>>& before) {
    // ChildrenOf returns its own list, so destroying a child does not disturb the loop. With A and
    // B in `before` and A, B and C present now, only C is destroyed.
    for (const engine::Ref<engine::SceneObject>& child : ChildrenOf(parent)) {
        bool old = false;
        for (const auto& b : before) old = old || b == child;
        if (!old)
            if (engine::SceneObject* o = child.Get()) engine::Destroy(o);
    }
}

// Compares ids and does not resolve the reference.
bool SameObject(const engine::Ref<engine::SceneObject>& ref, const engine::SceneObject& obj) {
    return ref.Id() == obj.GetId();
}

}  // namespace

// --- Creation ---

void UIManager::Awake() {
    // Set first, so that templates run by the steps below already find this manager through Ins.
    Ins = this;
    InitUIObj();
    m_uilist.clear();
    AddDefaultUI();
    if (engine::SceneObject* veil = uitransition.Get()) veil->SetActive(false);
    UIFrameworkHooks& hooks = UIFrameworkHooks::Get();
    if (hooks.setSoundCamera) hooks.setSoundCamera(gamecam);
    // The resume offer belongs to the scenes whose table lists it; the listener is not attached
    // yet, so the opening goes straight to the handler.
    if (FindEntry(UIType::UILastGame) >= 0 && GameData::GetGameData())
        AddUI(UIAddEvent(UIType::UILastGame, UIAddType::Push));
    // The run data announces every run level gained on the HUD of the scene's manager.
    GameData::LevelTipHook() = [] {
        // The hook is not cleared in OnDestroy, so it captures nothing and looks Ins up at each
        // call; without a live manager the tip is dropped.
        if (UIManager* m = Ins.Get()) m->AddTip({}, TipType::Level);
    };
    if (UIDamageScreen* flash = uidamageScreen.Get()) flash->gameObject().SetActive(false);
}

void UIManager::Start() {
    if (engine::SceneManager::Get().ActiveSceneName() != kLobbyScene) return;
    auto probe = std::make_shared<DateTimeAction>(engine::Ref<engine::SceneObject>(&gameObject()), [](DataAction& done) {
        // Without an answer there is no server time to compare with, so the counters stay as they
        // are.
        if (done.GetErrorType() == ErrorType::NetworkError) return;
        PrefileData* progress = PrefileData::GetIns();
        // Read when the answer arrives, because the manager that asked may be gone by then.
        UIManager* ui = Ins.Get();
        // The order of the conditions matters: the reset runs even when no manager is left to
        // redraw, and onDailyRefresh is called only after ResetDailyRefreshTime returned true.
        if (progress && progress->ResetDailyRefreshTime(done.GetDateTimeValue()) && ui && ui->onDailyRefresh) ui->onDailyRefresh();
    });
    DataActionManager::GetIns().AddAction(probe);
}

void UIManager::InitUIObj() {
    // One slot per table entry, so m_inScene[i] belongs to uiobjs[i]. The slots of template
    // screens, and of in-scene screens whose template failed, stay empty.
    m_inScene.assign(uiobjs.size(), {});
    for (size_t i = 0; i < uiobjs.size(); ++i) {
        if (!uiobjs[i].isInScene) continue;
        if (engine::SceneObject* obj = InstantiateEntry(uiobjs[i])) {
            Park(*obj);
            m_inScene[i] = obj;
        }
    }
}

void UIManager::AddDefaultUI() {
    // An in-scene default is kept, because the code below takes the same object from m_inScene
    // again.
    if (engine::SceneObject* old = m_defui.uiobj.Get())
        if (!CheckIsSceneUI(*old)) engine::Destroy(old);
    // Cleared before the lookup, so a missing entry or a failed template leaves an empty default
    // and not a reference to the old one.
    m_defui = {};
    int i = FindEntry(defaultuitype);
    if (i < 0) return;
    const UIScreenEntry& entry = uiobjs[static_cast<size_t>(i)];
    engine::SceneObject* obj = entry.isInScene ? m_inScene[static_cast<size_t>(i)].Get() : InstantiateEntry(entry);
    if (!obj) return;
    // InitUIObj left the in-scene screen at kParkPosition, so it has to be brought back; a screen
    // just built keeps the position its template gave it.
    if (entry.isInScene) obj->transform().SetLocalPosition(kDefaultPosition);
    MakeDefault(*obj, entry);
}

void UIManager::MakeDefault(engine::SceneObject& obj, const UIScreenEntry& entry) {
    m_defui = UIRes{entry.uitype, engine::Ref<engine::SceneObject>(&obj), entry.isInScene};
    // First among its siblings, while Open moves screens to the end, so the default stays behind
    // them in the order.
    obj.transform().SetAsFirstSibling();
    PlayState(&obj, UIScreenTemplate::kShow);
}

void UIManager::DefaultUICheck() {
    if (!m_uilist.empty() || m_defui.uiobj) return;
    int i = FindEntry(defaultuitype);
    // In-scene screens are built only in InitUIObj, so only a default made from a template is
    // replaced here.
    if (i < 0 || uiobjs[static_cast<size_t>(i)].isInScene) return;
    if (engine::SceneObject* obj = InstantiateEntry(uiobjs[static_cast<size_t>(i)]))
        MakeDefault(*obj, uiobjs[static_cast<size_t>(i)]);
}

void UIManager::OnEnable() {
    GameEventSystem& bus = GameMain::GetIns().GetGameEventSystem();
    // The listeners hold a Ref and not a raw pointer, so an event that reaches them after the
    // manager is gone does nothing.
    engine::Ref<UIManager> self(this);
    bus.AddListener(
        GameEvent::UIAdd, &gameObject(),
        [self](EventData& e) {
            if (UIManager* m = self.Get()) m->AddUI(e);
        },
        kListenerPriority);
    bus.AddListener(
        GameEvent::UIRemove, &gameObject(),
        [self](EventData& e) {
            if (UIManager* m = self.Get()) m->RemoveUI(e);
        },
        kListenerPriority);
}

void UIManager::OnDisable() {
    // GameMain may already be gone, for example at shutdown, and then there is no bus to leave.
    if (!GameMain::Exists()) return;
    GameEventSystem& bus = GameMain::GetIns().GetGameEventSystem();
    bus.RemoveListener(GameEvent::UIAdd, &gameObject());
    bus.RemoveListener(GameEvent::UIRemove, &gameObject());
}

void UIManager::OnDestroy() {
    // The next scene's manager may have set Ins in its Awake before this one is destroyed, so Ins
    // is cleared only while it still names this manager.
    if (Ins.Id() == GetId()) Ins.Reset();
}

// --- Templates ---

int UIManager::FindEntry(UIType type) const {
    for (size_t i = 0; i < uiobjs.size(); ++i)
        if (uiobjs[i].uitype == type) return static_cast<int>(i);
    return -1;
}

engine::Transform* UIManager::ScreenParent() const {
    engine::SceneObject* para = uipara.Get();
    return para ? &para->transform() : nullptr;
}

engine::SceneObject* UIManager::InstantiateEntry(const UIScreenEntry& entry) {
    // The entry's own template comes before the one UITemplates finds for the type.
    UITemplate build = entry.build ? entry.build : UITemplates::Find(entry.uitype);
    return Instantiate(build, ScreenParent(), "screen " + UITypeName(entry.uitype));
}

engine::SceneObject* UIManager::Instantiate(const UITemplate& build, engine::Transform* parent,
                                            const std::string& what) {
    if (!build) {
        engine::LogWarning("UIManager: no template for " + what);
        return nullptr;
    }
    // Taken before the build, so that after a failure the leftovers of the template can be told
    // from what was already there.
    std::vector<engine::Ref<engine::SceneObject>> before = ChildrenOf(parent);
    engine::Ref<engine::SceneObject> made;
    try {
        made = build(parent);
        // Inside the try because activation runs creation code of the new components, which may
        // throw as well.
        if (engine::SceneObject* obj = made.Get()) obj->SetActive(true);
    } catch (const std::exception& e) {
        engine::LogError("UIManager: the template of " + what + " failed: " + e.what());
        DestroyNewChildren(parent, before);
        return nullptr;
    } catch (...) {
        engine::LogError("UIManager: the template of " + what + " failed");
        DestroyNewChildren(parent, before);
        return nullptr;
    }
    // Also reached when the object was destroyed during its own activation, since the Ref then
    // tests false.
    if (!made) {
        engine::LogError("UIManager: the template of " + what + " made nothing");
        DestroyNewChildren(parent, before);
        return nullptr;
    }
    return made.Get();
}

// --- Opening and closing ---

void UIManager::AddUI(EventData& ev) {
    if (auto* add = dynamic_cast<UIAddEvent*>(&ev))
        AddUI(*add);
    else
        engine::LogWarning("UIManager: a UIAdd event without a screen type");
}

void UIManager::AddUI(const UIAddEvent& ev) {
    int i = FindEntry(ev.UIType);
    if (i < 0) {
        engine::LogWarning("UIManager: the screen table of scene '" + gameObject().scene().name() +
                           "' has no screen " + UITypeName(ev.UIType));
        return;
    }
    // A copy: templates and closing screens may run code that changes the table.
    const UIScreenEntry entry = uiobjs[static_cast<size_t>(i)];
    engine::SceneObject* screen = nullptr;
    if (entry.isInScene) {
        screen = m_inScene[static_cast<size_t>(i)].Get();
        if (!screen) {
            engine::LogWarning("UIManager: the in-scene screen " + UITypeName(ev.UIType) + " no longer exists");
            return;
        }
    } else {
        // With an empty stack GetTopUIRes gives the default screen, so asking for the default's
        // own type stops here too. In-scene screens skip this check: they are one object that Open
        // only moves and lists again.
        if (GetTopUIRes().uitype == ev.UIType) return;
        screen = InstantiateEntry(entry);
        if (!screen) return;
    }
    // Dismiss below runs code of the old screens, which may destroy the new one; the Ref then
    // yields null and Open is skipped.
    engine::Ref<engine::SceneObject> opened(screen);
    if (ev.UIAddType == UIAddType::Change) {
        // Only Change hides the default screen; Push leaves it as it is beneath the new one.
        PlayState(m_defui.uiobj.Get(), UIScreenTemplate::kHide);
        // The stack is emptied before any screen code runs, so that code sees no closing screens
        // in it and may change m_uilist without upsetting the loop.
        std::vector<UIRes> old = std::move(m_uilist);
        m_uilist.clear();
        // An in-scene screen that was already stacked is parked here and brought back by Open
        // below.
        for (const UIRes& res : old) Dismiss(res, false);
    }
    if (engine::SceneObject* obj = opened.Get()) Open(*obj, entry);
}

void UIManager::Open(engine::SceneObject& screen, const UIScreenEntry& entry) {
    // A screen brought back while its "destroy" still plays stays: it is no longer closing.
    ForgetClosing(screen);
    screen.transform().SetLocalPosition(kOpenPosition);
    screen.transform().SetAsLastSibling();
    // Duplicates are allowed: an in-scene screen pushed twice has two entries for one object, and
    // RemoveUI takes both off together.
    m_uilist.push_back(UIRes{entry.uitype, engine::Ref<engine::SceneObject>(&screen), entry.isInScene});
    PlayState(&screen, UIScreenTemplate::kShow);
    if (UITextInfo* hint = textinfor.Get()) hint->HideTextInfor();
}

void UIManager::RemoveUI(EventData& ev) {
    if (auto* remove = dynamic_cast<UIRemoveEvent*>(&ev))
        RemoveUI(*remove);
    else
        engine::LogWarning("UIManager: a UIRemove event without a screen object");
}

void UIManager::RemoveUI(const UIRemoveEvent& ev) {
    std::vector<UIRes> removed;
    // The index moves on only when nothing was erased, because erase shifts the next entry into
    // place i. Removing A from the stack A, B, A checks the indexes 0, 0 and 1 and leaves B.
    for (size_t i = 0; i < m_uilist.size();) {
        if (m_uilist[i].uiobj == ev.removeui) {
            removed.push_back(m_uilist[i]);
            m_uilist.erase(m_uilist.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // All removed entries name the same object, so dismissing one of them closes it.
    if (!removed.empty()) Dismiss(removed.front(), true);
    // When the stack is now empty this reaches the default screen, which an earlier Change may
    // have hidden.
    PlayState(GetTopUIRes().uiobj.Get(), UIScreenTemplate::kShow);
    DefaultUICheck();
}

void UIManager::RemoveAllUI() {
    // Emptied first for the same reason as in AddUI: Dismiss runs screen code that may look at the
    // stack or change it.
    std::vector<UIRes> old = std::move(m_uilist);
    m_uilist.clear();
    for (auto it = old.rbegin(); it != old.rend(); ++it) Dismiss(*it, false);
}

void UIManager::Dismiss(const UIRes& res, bool animate) {
    engine::SceneObject* obj = res.uiobj.Get();
    if (!obj) return;
    engine::Ref<engine::SceneObject> ref(obj);
    // Comes before every way of closing, so a screen gives back its hold on the game even if it is
    // inactive or goes without an animation.
    for (UIBase* screen : obj->GetComponents<UIBase>()) screen->ResumeGame();
    // ResumeGame may have destroyed the object, so the pointer is fetched again before further
    // use.
    obj = ref.Get();
    if (!obj) return;
    if (!animate) {
        // An immediate removal overrides a "destroy" that is still playing; if the entry stayed in
        // m_closing, PlayDestroyEnd or Update would finish the object a second time.
        ForgetClosing(*obj);
        Finish(*obj, res.isInScene);
        return;
    }
    // Its entry in m_closing already leads to Finish, so the state is not started again.
    if (IsClosing(*obj)) return;
    auto* anim = obj->GetComponent<engine::Animator>();
    // Without an animator on an active object no end of the state would come, so the screen is
    // finished now.
    if (!anim || !obj->activeInHierarchy()) {
        Finish(*obj, res.isInScene);
        return;
    }
    if (!obj->GetComponent<UIDestroyAction>()) obj->AddComponent<UIDestroyAction>();
    // Listed before the state starts, so that an end reported during PlayState already finds the
    // entry; a failed start takes it out again.
    m_closing.emplace_back(obj);
    if (!PlayState(obj, UIScreenTemplate::kDestroy)) {
        ForgetClosing(*obj);
        Finish(*obj, res.isInScene);
    }
}

// A parked object stays alive because AddUI reuses it from m_inScene and does not build in-scene
// screens again.
void UIManager::Finish(engine::SceneObject& obj, bool inScene) {
    if (inScene)
        Park(obj);
    else
        engine::Destroy(&obj);
}

void UIManager::Park(engine::SceneObject& obj) { obj.transform().SetLocalPosition(kParkPosition); }

void UIManager::PlayDestroyEnd(engine::SceneObject& obj) {
    // The entry is dropped before Finish, so a repeated report for the same close does not finish
    // the object twice.
    if (IsClosing(obj)) {
        ForgetClosing(obj);
        Finish(obj, CheckIsSceneUI(obj));
        return;
    }
    // Reached by a late report. If an in-scene screen is closed and pushed again before its
    // "destroy" ends, Open has already taken it out of m_closing, and the report must not touch
    // it.
    if (CheckIsSceneUI(obj) || IsShown(obj)) return;
    engine::Destroy(&obj);
}

void UIManager::Update() {
    for (size_t i = 0; i < m_closing.size();) {
        engine::SceneObject* obj = m_closing[i].Get();
        // Other code destroyed the object meanwhile, so there is nothing left to finish.
        if (!obj) {
            m_closing.erase(m_closing.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto* anim = obj->GetComponent<engine::Animator>();
        // The normal end comes through PlayDestroyEnd. A missing animator, an inactive object or
        // another state on layer 0 means that "destroy" is no longer running here.
        bool stuck = !anim || !obj->activeInHierarchy() || !anim->GetCurrentStateInfo(0).IsName(UIScreenTemplate::kDestroy);
        if (!stuck) {
            ++i;
            continue;
        }
        // Erased before Finish, so that code run by the removal no longer sees the object as
        // closing. The index stays, as the next entry has moved into this place.
        m_closing.erase(m_closing.begin() + static_cast<std::ptrdiff_t>(i));
        Finish(*obj, CheckIsSceneUI(*obj));
    }
}

bool UIManager::IsClosing(const engine::SceneObject& obj) const {
    for (const auto& ref : m_closing)
        if (SameObject(ref, obj)) return true;
    return false;
}

void UIManager::ForgetClosing(const engine::SceneObject& obj) {
    // Drops references to dead objects along the way, besides the one asked for.
    std::erase_if(m_closing, [&](const engine::Ref<engine::SceneObject>& ref) { return SameObject(ref, obj) || !ref; });
}

bool UIManager::IsShown(const engine::SceneObject& obj) const {
    if (SameObject(m_defui.uiobj, obj)) return true;
    for (const UIRes& res : m_uilist)
        if (SameObject(res.uiobj, obj)) return true;
    return false;
}

// --- Queries ---

UIRes UIManager::GetTopUIRes() const { return m_uilist.empty() ? m_defui : m_uilist.back(); }

UIRes UIManager::GetUIResByType(UIType type) const {
    for (const UIRes& res : m_uilist)
        if (res.uitype == type) return res;
    return m_defui;
}

UIRes UIManager::GetUIResByTypeLast(UIType type) const {
    for (auto it = m_uilist.rbegin(); it != m_uilist.rend(); ++it)
        if (it->uitype == type) return *it;
    return m_defui;
}

bool UIManager::CheckIsSceneUI(const engine::SceneObject& obj) const {
    // Both sizes bound the loop because m_inScene was sized once in InitUIObj, while uiobjs is
    // public and may have grown or shrunk since.
    for (size_t i = 0; i < uiobjs.size() && i < m_inScene.size(); ++i)
        if (uiobjs[i].isInScene && SameObject(m_inScene[i], obj)) return true;
    return false;
}

// --- Overlays ---

void UIManager::ShowUITransition(bool needloading, const std::string& str) {
    engine::SceneObject* veil = uitransition.Get();
    if (!veil) {
        engine::LogWarning("UIManager: this scene has no transition veil");
        return;
    }
    // The children are set up before the veil is switched on, so it appears with the new text
    // already in place.
    for (engine::Transform* child : veil->transform().children()) {
        child->gameObject().SetActive(needloading);
        if (auto* label = child->gameObject().GetComponent<engine::Text>()) label->SetText(str);
    }
    veil->SetActive(true);
}

void UIManager::HideUITransition() {
    if (engine::SceneObject* veil = uitransition.Get()) veil->SetActive(false);
}

void UIManager::PushUITextTiShi(const std::string& des) {
    engine::SceneObject* obj = Instantiate(uitexttishi, ScreenParent(), "the toast");
    if (!obj) return;
    if (auto* toast = obj->GetComponent<UITextTishi>())
        toast->SetText(des);
    else
        engine::LogWarning("UIManager: the toast template has no UITextTishi");
}

void UIManager::NetworkErrorWindow() {
    UIAddEvent ev(UIType::UIPrompt, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    UIRes top = GetTopUIRes();
    // If the box did not open, the top is some other screen or the default one; the type check
    // keeps the error text out of it.
    engine::SceneObject* obj = top.uitype == UIType::UIPrompt ? top.uiobj.Get() : nullptr;
    IUIPrompt* prompt = obj ? obj->GetComponent<IUIPrompt>() : nullptr;
    if (!prompt) {
        engine::LogWarning("UIManager: the network error box did not open");
        return;
    }
    prompt->SetDesText(TextData::GetIns().GetText(kNetworkErrorText));
}

void UIManager::SetTargetArr(engine::Ref<engine::SceneObject> heropt, engine::Ref<engine::SceneObject> targetpt) {
    if (m_targetarr) return;
    // With a null parent the arrow becomes a root object of the scene, and a failed build is
    // cleaned up among the roots.
    engine::SceneObject* obj = Instantiate(targetarr, nullptr, "the goal arrow");
    if (!obj) return;
    // Stored even when the arrow component turns out to be missing, so DeStroyTargetArr still
    // removes the object and later calls do not build another.
    m_targetarr = obj;
    if (auto* arrow = obj->GetComponent<ITargetArrow>())
        arrow->SetArrow(heropt, targetpt, ArrowType::TargetArr);
    else
        engine::LogWarning("UIManager: the arrow template has no arrow component");
    // Without a loaded progress record there is no lesson to hint at.
    PrefileData* prefile = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    if (!prefile || prefile->GetTutorialStepState(TutorialStep::Move) != 0) return;
    if (UITextInfo* hint = textinfor.Get()) {
        hint->SetAddShowPos(kMoveHintPosition);
        hint->ShowTextInfor(nullptr, TextData::GetIns().GetText(kMoveHintText));
    }
}

void UIManager::DeStroyTargetArr() {
    if (engine::SceneObject* obj = m_targetarr.Get()) engine::Destroy(obj);
    m_targetarr.Reset();
}

void UIManager::SetMonsterArr(engine::Ref<engine::SceneObject> heropt, engine::Ref<engine::SceneObject> monsterpt) {
    if (engine::SceneObject* old = m_monsterarr.Get()) {
        // An arrow counts as live while its object carries an ITargetArrow; an object left without
        // one is destroyed and replaced.
        if (old->GetComponent<ITargetArrow>()) return;
        engine::Destroy(old);
    }
    m_monsterarr.Reset();
    engine::SceneObject* obj = Instantiate(targetarr, nullptr, "the monster arrow");
    if (!obj) return;
    m_monsterarr = obj;
    if (auto* arrow = obj->GetComponent<ITargetArrow>())
        arrow->SetArrow(heropt, monsterpt, ArrowType::MonsterArr);
    else
        engine::LogWarning("UIManager: the arrow template has no arrow component");
}

void UIManager::DeStroyMonsterArr() {
    if (engine::SceneObject* obj = m_monsterarr.Get()) engine::Destroy(obj);
    m_monsterarr.Reset();
}

void UIManager::DamageScreen() {
    if (UIDamageScreen* flash = uidamageScreen.Get()) flash->DamageScreen();
}

void UIManager::AddTip(const std::any& obj, TipType type) {
    UIRes hud = GetUIResByType(UIType::UIGamePlay);
    // GetUIResByType falls back to the default screen, so the type has to be checked again. With
    // UIMain as the default and no HUD on the stack, the result is UIMain and the tip is dropped.
    if (hud.uitype != UIType::UIGamePlay) return;
    engine::SceneObject* screen = hud.uiobj.Get();
    if (!screen) return;
    if (auto* tips = screen->GetComponent<IHudTips>()) tips->AddTip(obj, type);
}

void UIManager::ApplyFontMaterial(engine::Text& label, int index) const {
    // Checked as a signed number before the cast to size_t, which would turn -1 into a huge index.
    // With three materials, 0 to 2 are accepted, while -1 and 3 are logged.
    if (index < 0 || index >= static_cast<int>(fontmaterials.size())) {
        engine::LogWarning("UIManager: no font material " + std::to_string(index) + " (the list holds " +
                           std::to_string(fontmaterials.size()) + ")");
        return;
    }
    fontmaterials[static_cast<size_t>(index)].ApplyTo(label);
}

}  // namespace game

#pragma once
// The screen manager of the current scene, reached through Ins while its scene lives. It owns the
// scene's screen table (uiobjs: type -> template or in-scene screen), the default screen that is
// always there and the stack of screens opened over it, and opens and closes screens on the
// events UIAddEvent and UIRemoveEvent, executed at once so the opener can fetch the new screen in
// the next statement. It also carries the overlays every screen of the scene shares: the
// transition veil, toasts, the hint panel, the guide arrows, HUD tips, the damage flash and the
// network error box.
//
// Scene set-up: create the manager on an inactive object, fill the scene fields below, then
// activate the object (UIManagerBuilder does all of this). Its creation steps run then: the
// in-scene screens are made and parked, the default screen is made, the veil and the damage flash
// are switched off, the sound service is pointed at gamecam, the resume offer opens when the
// table lists UILastGame and a run snapshot exists, and the run data's level tips are sent to
// this scene's AddTip.
//
// Positions are local to uipara: an opened screen stands at (0, 0, -50), the default screen at
// (0, 0, 0), parked in-scene screens at (2000, 0, 100). Every screen the manager shows animates in
// unscaled time. Closing is one rule: the screen leaves the stack at once and plays "destroy";
// when that state is over it is parked (in-scene) or destroyed, exactly once.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/EventData.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/TipType.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIFontMaterial.h"
#include "ui/framework/UIRemoveEvent.h"
#include "ui/framework/UIRes.h"
#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace engine {
class Camera;
class Canvas;
class Text;
}  // namespace engine

namespace game {

class UIDamageScreen;
class UITextInfo;

class UIManager : public engine::Component {
public:
    static inline const engine::Vector3 kOpenPosition{0, 0, -50};
    static inline const engine::Vector3 kDefaultPosition{0, 0, 0};
    static inline const engine::Vector3 kParkPosition{2000, 0, 100};
    static constexpr int kListenerPriority = 1;

    // The current scene's manager; tests false in a scene without one.
    static engine::Ref<UIManager> Ins;

    // --- Scene data (set before the object is first activated) ---
    engine::Ref<engine::Camera> uicam;    // the camera of the screens
    engine::Ref<engine::Camera> gamecam;  // the game camera
    engine::Ref<engine::Canvas> uicanvas;
    engine::Ref<engine::SceneObject> uitransition;  // the veil
    UITemplate uitexttishi;                         // the toast template (carries a UITextTishi)
    engine::Ref<UITextInfo> textinfor;              // the hint panel
    engine::Ref<engine::Component> uitutorial;      // the tutorial overlay
    engine::Ref<engine::SceneObject> uipara;        // parent of screens, toasts and the reward fly-in
    engine::Ref<engine::SceneObject> hudtrans;      // parent of world-anchored HUD items
    UIType defaultuitype = UIType::UIMain;
    std::vector<UIScreenEntry> uiobjs;  // the screen table
    UITemplate itembox, itemboxequip;   // item cell templates
    UITemplate uirewardanimation;       // the reward fly-in template
    UITemplate redpointitem;            // the red point template
    std::vector<UIFontMaterial> fontmaterials;
    UITemplate targetarr;  // the guide arrow template (carries an ITargetArrow)
    engine::Ref<UIDamageScreen> uidamageScreen;

    // --- Opening and closing ---
    // The handler of GameEvent::UIAdd: opens a screen. A type without a table entry, a template
    // that fails, the non-in-scene screen already on top and a destroyed in-scene screen open
    // nothing and leave the stack as it was.
    void AddUI(EventData& ev);
    void AddUI(const UIAddEvent& ev);
    // The handler of GameEvent::UIRemove: removes every stack entry of the object, closes it, and
    // makes the new top play "show".
    void RemoveUI(EventData& ev);
    void RemoveUI(const UIRemoveEvent& ev);
    // Takes every stacked screen away at once, top first (parks or destroys, no animation);
    // leaves the default screen as it is.
    void RemoveAllUI();
    // Called when a screen's "destroy" state is over: a screen this manager closed is parked
    // (in-scene) or destroyed, once; a screen it shows again meanwhile is left alone; any other
    // object is destroyed.
    void PlayDestroyEnd(engine::SceneObject& obj);

    // --- Queries (they never fail: the default screen's entry stands in) ---
    UIRes GetTopUIRes() const;
    UIRes GetMainUIRes() const { return m_defui; }
    int GetPushUICount() const { return static_cast<int>(m_uilist.size()); }
    // The first stack entry of the type from the bottom, else the default screen's entry.
    UIRes GetUIResByType(UIType type) const;
    // The last stack entry of the type, else the default screen's entry.
    UIRes GetUIResByTypeLast(UIType type) const;
    // True when an in-scene table entry holds exactly this object.
    bool CheckIsSceneUI(const engine::SceneObject& obj) const;
    // The stack, bottom first.
    const std::vector<UIRes>& stack() const { return m_uilist; }
    // When the stack is empty and the default screen is gone, makes it again from its template.
    void DefaultUICheck();
    // Destroys the default screen (unless it is an in-scene screen) and makes it anew, so it runs
    // its creation steps again (after a language change, for one).
    void AddDefaultUI();

    // --- Overlays ---
    // Shows the veil: its direct children on when needloading, off otherwise; their labels get
    // str. There is no counter: the first hide ends every show.
    void ShowUITransition(bool needloading, const std::string& str);
    void HideUITransition();
    void PushUITextTiShi(const std::string& des);
    // Opens the message box and puts the network error text in it, when it really opened.
    void NetworkErrorWindow();
    // The goal arrow: made once; while the movement tutorial is not done it also shows a hint.
    void SetTargetArr(engine::Ref<engine::SceneObject> heropt, engine::Ref<engine::SceneObject> targetpt);
    void DeStroyTargetArr();
    // The nearest-monster arrow: a live arrow keeps its target; a spent one is replaced.
    void SetMonsterArr(engine::Ref<engine::SceneObject> heropt, engine::Ref<engine::SceneObject> monsterpt);
    void DeStroyMonsterArr();
    engine::Ref<engine::SceneObject> targetArrow() const { return m_targetarr; }
    engine::Ref<engine::SceneObject> monsterArrow() const { return m_monsterarr; }
    void DamageScreen();
    // Queues a tip on the run HUD when the HUD is up; otherwise nothing.
    void AddTip(const std::any& obj, TipType type);
    // Styles a button label with fontmaterials[index]; an index out of range logs and changes nothing.
    void ApplyFontMaterial(engine::Text& label, int index) const;

    // The lobby's scene: its manager asks the server time at start and resets the daily counters.
    static constexpr const char* kLobbyScene = "gamemain";
    // Called when the start-up check reset the daily counters, so the lobby pages redraw.
    std::function<void()> onDailyRefresh;

    void Awake() override;
    // In the lobby: the server-time transaction, then the daily reset by that time.
    void Start() override;
    // Ends closed screens whose "destroy" can no longer finish (switched off, or made to play
    // something else meanwhile), so none is left half closed.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Index of the first table entry of the type, or -1.
    int FindEntry(UIType type) const;
    // Runs a template under parent and activates what it made. A template that is missing,
    // throws or answers null logs; whatever it made before failing is destroyed.
    engine::SceneObject* Instantiate(const UITemplate& build, engine::Transform* parent, const std::string& what);
    engine::SceneObject* InstantiateEntry(const UIScreenEntry& entry);
    engine::Transform* ScreenParent() const;
    // Creation steps.
    void InitUIObj();
    void MakeDefault(engine::SceneObject& obj, const UIScreenEntry& entry);
    // Stack changes.
    void Open(engine::SceneObject& screen, const UIScreenEntry& entry);
    // Takes a screen that left the stack away: it gives back what it held, then plays "destroy"
    // (animate) or goes at once.
    void Dismiss(const UIRes& res, bool animate);
    void Finish(engine::SceneObject& obj, bool inScene);
    void Park(engine::SceneObject& obj);
    bool IsClosing(const engine::SceneObject& obj) const;
    void ForgetClosing(const engine::SceneObject& obj);
    bool IsShown(const engine::SceneObject& obj) const;

    std::vector<UIRes> m_uilist;
    UIRes m_defui;
    std::vector<engine::Ref<engine::SceneObject>> m_inScene;  // per table entry: its in-scene screen
    std::vector<engine::Ref<engine::SceneObject>> m_closing;  // closed screens still playing "destroy"
    engine::Ref<engine::SceneObject> m_targetarr;
    engine::Ref<engine::SceneObject> m_monsterarr;
};

}  // namespace game

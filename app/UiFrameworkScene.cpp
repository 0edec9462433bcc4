/*
 * Builds a demo scene that shows a lobby, a settings dialog, a hint and a toast together.
 * BuildScene gives UIManagerBuilder a table of two screens, pushes the dialog through the event
 * system, shows the hint and creates the object whose DemoDirector raises the toast later.
 * BuildLobby and BuildSettings put their screens together from the same helpers: Rect, Centred and
 * Fill make a placed child, then Panel and Label add an image or a text to it. Captions and
 * amounts are fixed demo strings, while the lesson, hint and toast take their wording from text
 * ids.
 */
#include "app/UiFrameworkScene.h"

#include <string>

#include "core/GameMain.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "data/texts/TextData.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIFps.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UITextInfo.h"
#include "ui/framework/UITop.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

// Text ids from the language resources.
constexpr int kMoveText = 16032;     // "Drag the joystick to move."
constexpr int kNoVideoText = 10049;  // a toast of the shop
constexpr int kGoalHint = 16034;     // the movement lesson's hint

// A rectangle under parent, placed by its top-left corner from the parent's top-left corner.
RectTransform& Rect(const char* name, Transform& parent, Vector2 topLeft, Vector2 size) {
    // Returns the rect, so a call can be nested straight inside Panel or Label.
    return PlaceFromTopLeft(RectTransform::Of(*UIScreenTemplate::CreateChild(parent, name)), topLeft, size);
}

// Sets size and offset but leaves the anchors as CreateChild made them, so the placement depends
// on that default. Rect and Fill do not share this dependence.
RectTransform& Centred(const char* name, Transform& parent, Vector2 offset, Vector2 size) {
    RectTransform& rt = RectTransform::Of(*UIScreenTemplate::CreateChild(parent, name));
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return rt;
}

// The size comes from the anchors, not from a number, so the child covers its parent whatever the
// parent measures.
RectTransform& Fill(const char* name, Transform& parent) {
    RectTransform& rt = RectTransform::Of(*UIScreenTemplate::CreateChild(parent, name));
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

engine::UIImage& Panel(RectTransform& rt, Color c) {
    auto* img = rt.gameObject().AddComponent<engine::UIImage>();
    img->SetColor(c);
    return *img;
}

// Takes the size and alignment ahead of the colour, unlike AddLabel, so that most callers can
// leave the colour out.
engine::Text& Label(RectTransform& rt, const std::string& text, int size, TextAnchor align = TextAnchor::MiddleLeft,
                    Color c = Color::white()) {
    return AddLabel(rt, text, size, c, align);
}

// --- The default screen: a lobby with its header, a chapter card and the page bar ---

engine::SceneObject* BuildLobby(Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIMain");
    Transform& t = root->transform();
    Panel(Fill("background", t), {0.11f, 0.15f, 0.24f, 1});

    RectTransform& header = Rect("header", t, {0, 0}, {750, 110});
    Panel(header, {0.07f, 0.09f, 0.15f, 1});
    auto* top = root->AddComponent<UITop>();
    // UITop is handed the labels it works with here; a label added to the header without being
    // assigned to one of its fields stays a plain text.
    top->level = &Label(Rect("level", header.transform(), {24, 28}, {160, 54}), "Lv 12", 30);
    top->gold = &Label(Rect("gold", header.transform(), {200, 28}, {200, 54}), "Gold 15,320", 26);
    top->gem = &Label(Rect("gem", header.transform(), {410, 28}, {150, 54}), "Gems 240", 26);
    top->energytext = &Label(Rect("energy", header.transform(), {580, 28}, {150, 54}), "28/30", 26);

    RectTransform& card = Centred("chapter", t, {0, 360}, {600, 300});
    Panel(card, {0.2f, 0.3f, 0.48f, 1});
    Panel(Rect("art", card.transform(), {30, 24}, {540, 150}), {0.33f, 0.52f, 0.7f, 1});
    Label(Rect("title", card.transform(), {30, 180}, {540, 50}), "Chapter 3: Frozen Keep", 32, TextAnchor::MiddleCenter);
    RectTransform& lesson = Rect("lesson", card.transform(), {30, 130}, {540, 40});
    // Starts empty because the wording belongs to the UIText added next, which holds the text id.
    // The label comes first so that a Text is already on the object.
    Label(lesson, "", 24, TextAnchor::MiddleCenter, {0.75f, 0.82f, 0.95f, 1});
    lesson.gameObject().AddComponent<UIText>(kMoveText);
    RectTransform& start = Rect("start", card.transform(), {150, 238}, {300, 48});
    Panel(start, {0.95f, 0.62f, 0.15f, 1});
    Label(Fill("label", start.transform()), "START", 30, TextAnchor::MiddleCenter);

    // The bar starts at 1194 and is 140 high, so it ends at 1334 on a layout 750 wide.
    RectTransform& bar = Rect("pages", t, {0, 1194}, {750, 140});
    Panel(bar, {0.07f, 0.09f, 0.15f, 1});
    const char* pages[] = {"Talent", "Equip", "Level", "Tasks", "Shop"};
    for (int i = 0; i < 5; ++i) {
        // Each button is 138 wide on a step of 148, which leaves gaps of 10. The last one starts
        // at 10 + 148 * 4 = 602 and ends at 740, so the margin is 10 on both sides of the 750 wide
        // bar.
        RectTransform& b = Rect(pages[i], bar.transform(), {10.0f + 148 * i, 20}, {138, 100});
        // Index 2, "Level", gets the brighter blue that marks the current page.
        Panel(b, i == 2 ? Color{0.25f, 0.45f, 0.8f, 1} : Color{0.16f, 0.2f, 0.3f, 1});
        Label(Fill("label", b.transform()), pages[i], 24, TextAnchor::MiddleCenter);
    }
    root->AddComponent<UIFps>();
    return root;
}

// --- The pushed screen: a settings dialog that closes itself ---

class DemoSettings : public UIBase {
public:
    engine::Ref<engine::Button> close;
    void Start() override {
        // The listener holds a Ref and not a bare this, since the click may come when the screen
        // is already gone; it then does nothing. Without a button in close no listener is added
        // and the dialog has no way to shut itself.
        engine::Ref<DemoSettings> self(this);
        if (engine::Button* b = close.Get())
            b->onClick().AddListener([self] {
                if (DemoSettings* s = self.Get()) s->OnUIClose();
            });
    }
};

engine::SceneObject* BuildSettings(Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UISetting");
    Transform& t = root->transform();
    Panel(Fill("dim", t), {0, 0, 0, 0.55f});
    RectTransform& box = Centred("box", t, {0, -60}, {600, 520});
    Panel(box, {0.93f, 0.9f, 0.82f, 1});
    Label(Rect("title", box.transform(), {0, 20}, {600, 70}), "Settings", 40, TextAnchor::MiddleCenter,
          {0.2f, 0.16f, 0.1f, 1});
    const char* rows[][2] = {{"Music", "On"}, {"Sound", "On"}, {"Screen shake", "Off"}, {"Language", "English"}};
    for (int i = 0; i < 4; ++i) {
        // Rows start at 100, 182, 264 and 346. The last one ends at 346 + 68 = 414, which leaves
        // 18 before the close button at 432, so a fifth row would run into that button unless the
        // box and the button move too.
        RectTransform& row = Rect(rows[i][0], box.transform(), {40, 100.0f + 82 * i}, {520, 68});
        Panel(row, {0.85f, 0.8f, 0.7f, 1});
        Label(Rect("name", row.transform(), {20, 0}, {300, 68}), rows[i][0], 30, TextAnchor::MiddleLeft,
              {0.2f, 0.16f, 0.1f, 1});
        RectTransform& value = Rect("value", row.transform(), {340, 8}, {160, 52});
        // Grey goes with the row at index 2, "Screen shake", the one marked "Off". The colour
        // follows the index and not the text, so reordering the rows means changing this test as
        // well.
        Panel(value, i == 2 ? Color{0.55f, 0.55f, 0.55f, 1} : Color{0.3f, 0.65f, 0.35f, 1});
        Label(Fill("label", value.transform()), rows[i][1], 26, TextAnchor::MiddleCenter);
    }
    RectTransform& closeRect = Rect("close", box.transform(), {180, 432}, {240, 68});
    Panel(closeRect, {0.85f, 0.3f, 0.25f, 1});
    Label(Fill("label", closeRect.transform()), "Close", 32, TextAnchor::MiddleCenter);
    auto* screen = root->AddComponent<DemoSettings>();
    // Must be set before Start runs, because Start reads close once to add its listener.
    screen->close = closeRect.gameObject().AddComponent<engine::Button>();
    return root;
}

// Raises the toast a moment after the scene starts, so it is in full view a second in.
class DemoDirector : public engine::Component {
public:
    void Update() override {
        if (m_done) return;
        // Unscaled time keeps the wait the same when game time is slowed or stopped. With frames
        // of 0.125 s the sum goes 0.125, 0.25, 0.375, and the toast comes on the third frame.
        m_waited += engine::Time::unscaledDeltaTime();
        if (m_waited < 0.3f) return;
        // Set before the manager is looked up, so there is one attempt: if no manager exists at
        // that moment, the toast is not tried again.
        m_done = true;
        if (UIManager* m = UIManager::Ins.Get()) m->PushUITextTiShi(TextData::GetIns().GetText(kNoVideoText));
    }

private:
    float m_waited = 0;
    bool m_done = false;
};

void BuildScene() {
    UIManager* m = UIManagerBuilder::Build(UIType::UIMain, {UIScreenEntry{UIType::UIMain, false, BuildLobby},
                                                            UIScreenEntry{UIType::UISetting, false, BuildSettings}});
    // Has to follow Build, since the event asks for a screen from the table just handed over.
    UIAddEvent open(UIType::UISetting, UIAddType::Push);
    GameMain::GetIns().GetGameEventSystem().ExecuteEvent(open);
    if (UITextInfo* hint = m->textinfor.Get()) hint->ShowTextInfor(nullptr, TextData::GetIns().GetText(kGoalHint));
    // The object exists to carry the director, whose Update needs a place in the scene to be
    // called from.
    engine::SceneObject::Create("demo")->AddComponent<DemoDirector>();
}

}  // namespace

void RegisterUiFrameworkScene() { engine::SceneManager::Get().Register("uiframework", BuildScene); }

}  // namespace game

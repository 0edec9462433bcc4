/*
 * Drives buttons, toggles, sliders and input fields with pointer, key and text events and checks
 * what they report back. The tests make a canvas, place controls on it with Control, then send
 * events through EventSystem, where Screen(0, 0) lies on a control left at the default position.
 * Listeners store what they hear in local variables, so the number and order of notifications are
 * checked along with the control's state. The last test differs: it sends no events and asks
 * IsInteractable directly after changes to an ancestor.
 */
#include <functional>
#include <string>
#include <vector>

#include "UITestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace engine::uitest;

namespace {
class WidgetsTest : public UITest {
public:
    // The image is added before the control, so whatever T is, it finds a graphic already on its
    // own object and shares that rectangle with it.
    template <class T>
    static T& Control(const std::string& name, Transform& parent, Vector2 size, Vector2 pos = {}) {
        RectTransform& rt = MakeRect(name, parent, size, pos);
        Add<UIImage>(rt);
        return Add<T>(rt);
    }
};
}  // namespace

TEST_F(WidgetsTest, ButtonScalesWhileHeldAndClicksOnlyWhenInteractable) {
    Canvas& canvas = MakeCanvas();
    Button& b = Control<Button>("b", canvas.transform(), {100, 100});
    b.SetPressScale(0.9f);
    int clicks = 0;
    std::vector<bool> presses;
    std::vector<std::string> heard;  // the program-wide observer hears each click first
    // The observer notes the value of clicks at the moment it runs. Since the button's own
    // listener raises that count, an entry of "b 0" proves the observer ran before the listener.
    Button::SetClickObserver([&](Button& clicked) { heard.push_back(clicked.gameObject().name() + " " + std::to_string(clicks)); });
    b.onClick().AddListener([&] { ++clicks; });
    b.onPressChanged().AddListener([&](bool down) { presses.push_back(down); });

    EventSystem::Get().PointerDown(Screen(0, 0));
    EXPECT_TRUE(b.isPressed());
    EXPECT_NEAR(b.transform().localScale().x, 0.9f, 1e-6f);
    EventSystem::Get().PointerUp(Screen(0, 0));
    EXPECT_EQ(b.transform().localScale(), Vector3::one());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));

    // Two separate ways to block the button are tried. The button is made interactable again
    // before the group is added, so the second click is stopped by the group alone.
    b.SetInteractable(false);
    Click(Screen(0, 0));
    b.SetInteractable(true);
    Add<CanvasGroup>(b.rectTransform()).SetInteractable(false);
    Click(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    // The blocked clicks must not even count as presses: the two entries are the down and up of
    // the first click.
    EXPECT_EQ(presses.size(), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{"b 0"}));
    // The observer is static and captures locals of this test by reference, so it has to be
    // cleared before they go out of scope.
    Button::SetClickObserver(nullptr);
}

TEST_F(WidgetsTest, TogglesFlipAndGroupsKeepOneOn) {
    Canvas& canvas = MakeCanvas();
    ToggleGroup& group = *canvas.gameObject().AddComponent<ToggleGroup>();
    Toggle& a = Control<Toggle>("a", canvas.transform(), {100, 100}, {-100, 0});
    Toggle& b = Control<Toggle>("b", canvas.transform(), {100, 100}, {100, 0});
    UIImage& check = Add<UIImage>(MakeRect("check", a.transform(), {20, 20}));
    a.SetGraphic(&check);
    // Assigning the graphic applies the current state at once: the toggle is off, so the check
    // mark is hidden before any click.
    EXPECT_FALSE(check.enabled());
    std::vector<bool> changes;
    a.onValueChanged().AddListener([&](bool on) { changes.push_back(on); });

    Click(Screen(-100, 0));
    EXPECT_TRUE(a.isOn());
    EXPECT_TRUE(check.enabled());
    Click(Screen(-100, 0));  // outside a group a toggle switches off
    EXPECT_FALSE(a.isOn());
    // Leaves a on before it joins the group, so that the click on b has another toggle to switch
    // off.
    Click(Screen(-100, 0));

    a.SetGroup(&group);
    b.SetGroup(&group);
    Click(Screen(100, 0));
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    EXPECT_FALSE(check.enabled());
    Click(Screen(100, 0));  // the group keeps the last one on
    EXPECT_TRUE(b.isOn());
    group.SetAllowSwitchOff(true);
    Click(Screen(100, 0));
    EXPECT_FALSE(group.AnyTogglesOn());
    // The three clicks on a give true, false, true. The last false comes from the group when b is
    // switched on, so listeners also hear changes they did not cause by a click.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));

    // Setting without notice skips the listeners, so the count stays at four, but the group must
    // still see a as its active toggle.
    a.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&a}));
}

TEST_F(WidgetsTest, SliderFollowsThePointerAlongItsTrack) {
    Canvas& canvas = MakeCanvas();
    // The track is 200 wide and centred on x = 0, so it runs from -100 to 100 and a press at -100
    // + d is d / 200 of the way along.
    Slider& slider = Control<Slider>("slider", canvas.transform(), {200, 20});
    RectTransform& fillArea = MakeRect("fillArea", slider.transform(), {});
    // Anchors at opposite corners with a zero size delta make the area fill the slider's
    // rectangle. The fill and handle inside it are then placed by their anchors, which hold the
    // value as a fraction.
    fillArea.SetAnchors({0, 0}, {1, 1});
    fillArea.SetSizeDelta({});
    RectTransform& fill = MakeRect("fill", fillArea.transform(), {});
    RectTransform& handle = MakeRect("handle", fillArea.transform(), {10, 20});
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetMinValue(0);
    slider.SetMaxValue(3);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.onValueChanged().AddListener([&](float v) { values.push_back(v); });

    EventSystem& es = EventSystem::Get();
    es.PointerDown(Screen(-100 + 70, 0));  // 35% along: 1.05 rounds to 1
    EXPECT_EQ(slider.value(), 1);
    es.PointerMove(Screen(-100 + 140, 3));  // a drag starts at once: 70% gives 2.1, so 2
    EXPECT_EQ(slider.value(), 2);
    es.PointerMove(Screen(500, 0));  // past the end clamps
    es.PointerUp(Screen(500, 0));
    EXPECT_EQ(slider.value(), 3);
    // One entry for each new value: the release at the same clamped position adds no second 3.
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(fill.anchorMax().x, 1);
    EXPECT_EQ(handle.anchorMin().x, 1);

    // Setting the value from code moves the fill as well: 1 in a range of 0 to 3 is a third of the
    // width.
    slider.SetValue(1);
    EXPECT_NEAR(fill.anchorMax().x, 1.0f / 3, 1e-6f);
    // An empty range gives 0, never NaN.
    slider.SetMaxValue(0);
    // Lowering the maximum below the current value of 1 pulls the value down with it. The range is
    // now 0 to 0, where a plain division would be 0 / 0.
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(slider.normalizedValue(), 0);
}

TEST_F(WidgetsTest, PasswordFieldIsMaskedWhenDrawnAndKeptWhenRead) {
    Canvas& canvas = MakeCanvas();
    InputField& field = Control<InputField>("field", canvas.transform(), {300, 60});
    Text& label = Add<Text>(MakeRect("label", field.transform(), {300, 60}));
    // Old text with markup in the label must be replaced by the field's own text.
    label.SetText("<b>stale</b>");
    Text& hint = Add<Text>(MakeRect("hint", field.transform(), {300, 60}));
    hint.SetText("password");
    // Both texts cover the whole field, so they are taken out of raycasts and the click is left to
    // the field's own image.
    hint.SetRaycastTarget(false);
    label.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    field.SetPlaceholder(&hint);
    field.SetContentType(InputField::ContentType::Password);
    field.SetCharacterLimit(8);
    std::vector<std::string> ended;
    field.onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    EventSystem& es = EventSystem::Get();

    es.TextInput("ignored");  // no focus yet
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(hint.enabled());
    Click(Screen(0, 0));
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(es.wantsTextInput());
    es.TextInput("s3<b>");
    // Backspace takes off the ">" and leaves "s3<b", which still looks like the start of a tag.
    es.KeyDown(UIKey::Backspace);
    es.TextInput("\xe5\xaf\x86\xff");  // a Chinese character, then an invalid byte
    es.TextInput("toolongtext");
    // The limit counts characters, not bytes: four from "s3<b", one Chinese character and "too"
    // make eight, although they take ten bytes. The invalid byte is dropped and uses up no place.
    EXPECT_EQ(field.text(), "s3<b\xe5\xaf\x86too");
    // One asterisk stands for each character, so the three-byte character also shows as one.
    EXPECT_EQ(label.text(), "********");
    EXPECT_FALSE(label.supportRichText());
    EXPECT_FALSE(hint.enabled());

    // Drawn masked: the label's picture is that of eight asterisks.
    Text& reference = Add<Text>(MakeRect("reference", canvas.transform(), {300, 60}, {0, 200}));
    reference.SetText("********");
    // Asserted because the next line dereferences the image.
    ASSERT_TRUE(label.RenderedImage());
    EXPECT_EQ(label.RenderedImage()->width, reference.RenderedImage()->width);

    es.KeyDown(UIKey::Backspace);
    EXPECT_EQ(field.text(), "s3<b\xe5\xaf\x86to");
    // A press elsewhere ends the edit with the real text.
    es.PointerDown(Screen(0, 300));
    es.PointerUp(Screen(0, 300));
    EXPECT_FALSE(field.isFocused());
    // A single entry shows that the press and release outside ended the edit once, and that
    // listeners get the typed text and not the mask.
    EXPECT_EQ(ended, (std::vector<std::string>{"s3<b\xe5\xaf\x86to"}));
    // Changing the content type redraws the label at once, without waiting for another edit.
    field.SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(label.text(), "s3<b\xe5\xaf\x86to");
}

TEST_F(WidgetsTest, ReturnEndsTheEditAndDisabledFieldsTakeNoFocus) {
    Canvas& canvas = MakeCanvas();
    InputField& field = Control<InputField>("field", canvas.transform(), {300, 60});
    int ends = 0;
    field.onEndEdit().AddListener([&](const std::string&) { ++ends; });
    // Text set from code is filtered too: the line break is removed and the rest is joined.
    field.SetText("line\none");
    EXPECT_EQ(field.text(), "lineone");
    Click(Screen(0, 0));
    EventSystem::Get().KeyDown(UIKey::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, 1);
    field.SetInteractable(false);
    Click(Screen(0, 0));
    EXPECT_FALSE(field.isFocused());
    // Disabling a focused field ends its edit.
    field.SetInteractable(true);
    Click(Screen(0, 0));
    field.gameObject().SetActive(false);
    // One end came from Return and one from deactivating the object. The click on the field while
    // it was not interactable started no edit, so it adds none.
    EXPECT_EQ(ends, 2);
    // The event system must let go of the field as well, or later text would go to an inactive
    // object.
    EXPECT_EQ(EventSystem::Get().focusedInputField(), nullptr);
}

TEST_F(WidgetsTest, CanvasGroupsOfEveryAncestorDecideWhetherAButtonCanBeUsed) {
    // A button two levels under a panel; the panel's groups and activity change between the questions.
    struct Case {
        const char* what;
        std::function<void(SceneObject& panel)> change;
        bool interactable;
    };
    // The rows build on each other and must stay in this order. Index 1 in the fourth row is the
    // group added by the third. That group stays disabled from then on, so once the first group is
    // destroyed nothing blocks the button.
    const Case cases[] = {
        {"no group", [](SceneObject&) {}, true},
        {"an interactable group", [](SceneObject& p) { p.AddComponent<CanvasGroup>(); }, true},
        {"a second group that is not",
         [](SceneObject& p) { p.AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
        {"that group disabled", [](SceneObject& p) { p.GetComponents<CanvasGroup>()[1]->SetEnabled(false); }, true},
        {"the first group not interactable",
         [](SceneObject& p) { p.GetComponent<CanvasGroup>()->SetInteractable(false); }, false},
        {"the first group destroyed", [](SceneObject& p) { World::Get().Destroy(p.GetComponent<CanvasGroup>()); }, true},
        {"the panel inactive", [](SceneObject& p) { p.SetActive(false); }, false},
        {"the panel active again", [](SceneObject& p) { p.SetActive(true); }, true},
    };
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas.transform(), {300, 300});
    // The row has no group of its own, so the answer has to come from looking past the direct
    // parent.
    RectTransform& row = MakeRect("row", panel.transform(), {300, 100});
    Button& b = Control<Button>("b", row.transform(), {100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(panel.gameObject());
        EXPECT_EQ(b.IsInteractable(), c.interactable);
    }
}

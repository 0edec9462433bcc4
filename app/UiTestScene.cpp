/*
 * Registers the scene "uitest" with a builder that fills it in two passes: first the lit world,
 * then the canvas over it. The world pass makes a camera, a light, coloured primitives, sparks and
 * a circling comet whose position is recomputed in each update. The canvas pass nests rectangles
 * through a few small placement helpers, then attaches images, labels and widgets to them. Button
 * and slider report back through listeners that write into a neighbouring label. Those listeners
 * hold the label by a Ref and check it before use, so they don't rely on the label still being
 * there.
 */
#include "app/UiTestScene.h"

#include "app/TestStage.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/SceneManager.h"
#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/BuildHelpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

namespace {

using namespace engine;

// Circles its object around a centre, so the trail behind it has something to follow.
class Orbit : public Component {
public:
    Vector3 centre;
    float radius = 1;
    float degreesPerSecond = 90;
    void Update() override {
        // Scaling by the frame's time keeps the speed independent of the frame rate.
        m_angle += degreesPerSecond * Time::deltaTime();
        float a = m_angle * 0.017453292f;
        // Angle 0 lies on the +z side of the centre and 90 degrees on the +x side; the height
        // stays that of the centre.
        transform().SetPosition(centre + Vector3{std::sin(a) * radius, 0, std::cos(a) * radius});
    }

private:
    float m_angle = 0;
};

// --- World ---

std::shared_ptr<Material> Lit(const char* name, Color c) {
    auto m = std::make_shared<Material>(name);
    m->SetColor(c);
    return m;
}

// Each shape gets a material of its own, so recolouring one leaves the others alone. The renderer
// is returned so that the caller can go on to turn the object, as the box does.
MeshRenderer& Shape(const char* name, PrimitiveType type, Vector3 pos, Color c) {
    auto* r = SceneObject::Create(name)->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Primitive(type));
    r->SetSharedMaterial(Lit(name, c));
    r->transform().SetPosition(pos);
    return *r;
}

void BuildWorld() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetFieldOfView(50);
    // Aimed below the shapes, so they stand in the upper half, clear of the widget panel.
    cam->transform().SetPosition({0, 5.5f, -8.5f});
    cam->transform().LookAt({0, -2.2f, 2.5f});

    auto* sun = SceneObject::Create("Directional Light")->AddComponent<Light>();
    sun->transform().SetEulerAngles({50, -35, 0});
    sun->SetColor({1, 0.96f, 0.88f, 1});

    BuildCheckeredFloor(10, 1.2f);
    Shape("box", PrimitiveType::Box, {-1.3f, 0.5f, 0.2f}, {0.85f, 0.25f, 0.2f, 1}).transform().SetEulerAngles({0, 30, 0});
    Shape("sphere", PrimitiveType::Sphere, {1.3f, 0.5f, 0.2f}, {0.25f, 0.45f, 0.9f, 1});
    Shape("capsule", PrimitiveType::Capsule, {-1.4f, 1, 2.8f}, {0.95f, 0.8f, 0.2f, 1});
    Shape("cylinder", PrimitiveType::Cylinder, {1.4f, 1, 2.8f}, {0.3f, 0.75f, 0.35f, 1});

    auto* sparks = SceneObject::Create("sparks")->AddComponent<ParticleSystem>();
    // Same x and z as the cylinder but higher, so the sparks appear above it.
    sparks->transform().SetPosition({1.4f, 2.4f, 2.8f});
    ParticleSystem::Settings s;
    s.rate = 60;
    s.lifetime = 0.8f;
    s.speed = 1.2f;
    s.size = 0.22f;
    s.color = {1, 0.6f, 0.15f, 1};
    s.durationSeconds = 0;
    sparks->SetSettings(s);

    SceneObject* comet = SceneObject::Create("comet");
    auto* orbit = comet->AddComponent<Orbit>();
    orbit->centre = {0, 1.4f, 1.5f};
    orbit->radius = 1.1f;
    // 240 degrees a second closes the circle in 1.5 seconds; in the trail's 0.5 seconds the comet
    // covers 120 degrees, a third of it.
    orbit->degreesPerSecond = 240;
    auto* head = comet->AddComponent<MeshRenderer>();
    head->SetMesh(Mesh::Primitive(PrimitiveType::Sphere, {0.18f, 0.18f, 0.18f}));
    head->SetSharedMaterial(Lit("comet", {0.6f, 0.95f, 1, 1}));
    auto* trail = comet->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetWidth(0.16f);
    trail->SetColor({0.5f, 0.9f, 1, 0.9f});
}

// --- Canvas ---

// A rectangle under parent, placed by its top-left corner from the parent's top-left corner.
RectTransform& Rect(const char* name, Transform& parent, Vector2 topLeft, Vector2 size) {
    return PlaceFromTopLeft(RectTransform::Of(*SceneObject::CreateChild(name, parent)), topLeft, size);
}

// A rectangle filling its parent, inset by the margin on every side.
RectTransform& Fill(const char* name, Transform& parent, float margin = 0) {
    RectTransform& rt = RectTransform::Of(*SceneObject::CreateChild(name, parent));
    // Anchoring to opposite corners of the parent makes the rectangle follow the parent's size.
    // The upper offset is negative because it is measured from the top-right corner: a margin of
    // 14 in a 520 by 70 parent leaves 492 by 42.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({margin, margin});
    rt.SetOffsetMax({-margin, -margin});
    return rt;
}

// The image goes on the rectangle's own object, so a widget added to that object shares its area.
UIImage& Panel(RectTransform& rt, Color c) {
    auto* img = rt.gameObject().AddComponent<UIImage>();
    img->SetColor(c);
    return *img;
}

Text& Label(RectTransform& rt, const std::string& text, int size, Color c, TextAnchor align = TextAnchor::MiddleLeft) {
    return AddLabel(rt, text, size, c, align);
}

// A small picture made in code: a round badge with a diagonal gradient.
std::shared_ptr<const Image> Badge() {
    auto img = std::make_shared<Image>();
    img->width = img->height = 64;
    img->name = "uitest badge";
    img->rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = x - 31.5f, dy = y - 31.5f;
            // 31.5 is the middle of pixel indices 0 to 63. A corner pixel has a squared distance
            // of 1984.5, above the limit of 992.25, and becomes transparent.
            bool inside = dx * dx + dy * dy < 31.5f * 31.5f;
            uint8_t* p = &img->rgba[(y * 64 + x) * 4];
            // The factors keep both ramps within a byte: at 63, red reaches 60 + 189 = 249 and
            // green 90 + 126 = 216.
            p[0] = static_cast<uint8_t>(60 + 3 * x);
            p[1] = static_cast<uint8_t>(90 + 2 * y);
            p[2] = 230;
            p[3] = inside ? 255 : 0;
        }
    return img;
}

void AddButton(Transform& panel) {
    RectTransform& rt = Rect("button", panel, {190, 30}, {250, 80});
    Panel(rt, {0.2f, 0.55f, 0.95f, 1});
    auto* button = rt.gameObject().AddComponent<Button>();
    button->SetPressScale(0.95f);
    Label(Fill("label", rt.transform()), "Press me", 34, Color::white(), TextAnchor::MiddleCenter);
    Text& count = Label(Rect("clicks", panel, {460, 30}, {260, 80}), "Clicks: 0", 30, Color::white());
    Ref<Text> countRef(count);
    // The count lives on the heap because the listener outlives this function; copies of the
    // listener share the same number. It goes up only while the label exists.
    auto clicks = std::make_shared<int>(0);
    button->onClick().AddListener([countRef, clicks] {
        if (Text* t = countRef.Get()) t->SetText("Clicks: " + std::to_string(++*clicks));
    });
}

void AddSlider(Transform& panel) {
    RectTransform& rt = Rect("slider", panel, {40, 160}, {520, 36});
    Panel(rt, {0.25f, 0.27f, 0.32f, 1});
    auto* slider = rt.gameObject().AddComponent<Slider>();
    RectTransform& fill = Fill("fill", rt.transform());
    // Fill and handle lie over the track, so they give up being raycast targets and leave pointer
    // hits to the track, which carries the slider.
    Panel(fill, {0.3f, 0.8f, 0.4f, 1}).SetRaycastTarget(false);
    RectTransform& handle = Fill("handle", rt.transform());
    handle.SetSizeDelta({36, 12});
    Panel(handle, Color::white()).SetRaycastTarget(false);
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    Text& value = Label(Rect("slider value", panel, {585, 155}, {140, 46}), "", 30, Color::white());
    Ref<Text> valueRef(value);
    // Added before SetValue below, so that the listener is in place when the first value is set;
    // the label starts empty and nothing else writes it. Rounding turns 0.649 into 65% where a
    // plain cast would give 64%.
    slider->onValueChanged().AddListener([valueRef](float v) {
        if (Text* t = valueRef.Get()) t->SetText(std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    });
    slider->SetValue(0.65f);
}

void AddInputField(Transform& panel) {
    RectTransform& rt = Rect("input", panel, {40, 230}, {520, 70});
    Panel(rt, {0.95f, 0.95f, 0.97f, 1});
    auto* field = rt.gameObject().AddComponent<InputField>();
    // Placeholder and text fill the same inset area, so the two line up whichever is shown.
    Text& placeholder = Label(Fill("placeholder", rt.transform(), 14), "Type your name", 30, {0.55f, 0.55f, 0.6f, 1});
    Text& text = Label(Fill("text", rt.transform(), 14), "", 30, {0.1f, 0.1f, 0.15f, 1});
    field->SetTextComponent(&text);
    field->SetPlaceholder(&placeholder);
    field->SetText("Player One");
}

void AddScrollView(Transform& panel) {
    RectTransform& rt = Rect("scroll view", panel, {40, 330}, {420, 250});
    Panel(rt, {0.14f, 0.15f, 0.19f, 1});
    auto* scroll = rt.gameObject().AddComponent<ScrollRect>();
    // An inset of 6 leaves a viewport of 408 by 238, while the 12 rows need 576, so there are 338
    // units to scroll.
    RectTransform& viewport = Fill("viewport", rt.transform(), 6);
    viewport.gameObject().AddComponent<RectMask2D>();
    RectTransform& content = RectTransform::Of(*SceneObject::CreateChild("content", viewport.transform()));
    const int rows = 12;
    const float rowHeight = 48;
    // Anchors and pivot on the top edge make the content hang from the viewport's top and grow
    // downwards; a width delta of 0 keeps it as wide as the viewport.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, rows * rowHeight});
    content.SetAnchoredPosition({0, 0});
    for (int i = 0; i < rows; ++i) {
        std::string n = std::to_string(i + 1);
        // The width of 408 is the scroll view's 420 less both insets, so change them together.
        // Rows start every 48 units and are 44 high, leaving a gap of 4.
        RectTransform& row = Rect("row", content.transform(), {0, i * rowHeight}, {408, rowHeight - 4});
        Panel(row, i % 2 ? Color{0.22f, 0.24f, 0.3f, 1} : Color{0.28f, 0.3f, 0.37f, 1});
        Label(Fill("label", row.transform(), 10), "Row " + n + "  第" + n + "行", 26, Color::white());
    }
    scroll->SetContent(&content);
    scroll->SetViewport(&viewport);
    scroll->SetHorizontal(false);
}

void BuildCanvas() {
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    // Positions and sizes below are laid out for this 750 by 1334 canvas.
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({750, 1334});
    Transform& canvas = root->transform();

    RectTransform& title = Rect("title", canvas, {30, 24}, {690, 60});
    Label(title, "Engine UI test", 44, Color::white(), TextAnchor::MiddleCenter).SetFontStyle(Text::FontStyle::Bold);
    RectTransform& chinese = Rect("title cn", canvas, {30, 88}, {690, 50});
    Label(chinese, "界面测试：你好，世界！", 36, {1, 0.92f, 0.6f, 1}, TextAnchor::MiddleCenter);

    RectTransform& panel = RectTransform::Of(*SceneObject::CreateChild("panel", canvas));
    // Anchored along the bottom edge, the panel stretches with the canvas: 750 - 30 gives 720
    // units of width, centred, 15 above the bottom. Its children are placed from its top-left
    // corner and must fit in 610; the scroll view ends at 330 + 250 = 580.
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetPivot({0.5f, 0});
    panel.SetSizeDelta({-30, 610});
    panel.SetAnchoredPosition({0, 15});
    Panel(panel, {0.06f, 0.07f, 0.1f, 0.82f});

    RectTransform& badge = Rect("image", panel.transform(), {40, 20}, {110, 110});
    auto* img = badge.gameObject().AddComponent<UIImage>();
    img->SetSprite(Badge());
    img->SetRaycastTarget(false);

    AddButton(panel.transform());
    AddSlider(panel.transform());
    AddInputField(panel.transform());
    AddScrollView(panel.transform());

    // The notes start at 485, right of the scroll view's edge at 460, and end at 720, the panel's
    // width at the reference resolution.
    Label(Rect("note en", panel.transform(), {485, 340}, {235, 110}), "Drag the list, press the button.", 24,
          {0.8f, 0.85f, 0.9f, 1});
    Label(Rect("note cn", panel.transform(), {485, 460}, {235, 110}), "拖动列表，按下按钮", 26, {0.8f, 0.85f, 0.9f, 1});
}

}  // namespace

// Must run before the scene is asked for, since main refuses a scene name the manager does not
// have.
void RegisterUiTestScene() {
    SceneManager::Get().Register("uitest", [] {
        BuildWorld();
        BuildCanvas();
    });
}

}  // namespace game

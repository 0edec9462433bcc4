#include "ui/framework/UISkin.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIPressScale.h"
#include "ui/framework/UISkinTint.h"

namespace game {
namespace {

// How one part is drawn; every brightness is a grey the widget's colour multiplies.
struct Shape {
    float radius;       // corner radius, pixels
    float border;       // border width, pixels
    float top, bottom;  // fill brightness at the top and bottom edge
    float edge;         // border brightness
    float lip;          // height of a darker band along the bottom (a pressable look)
};

constexpr std::array<Shape, 6> kShapes{{
    {14, 2, 0.97f, 0.84f, 0.55f, 0},     // Panel
    {18, 3, 1.0f, 0.82f, 0.62f, 0},      // Card
    {14, 2, 1.0f, 0.78f, 0.5f, 5},       // Button
    {8, 1, 0.95f, 0.8f, 0.5f, 0},        // Bar
    {8, 2, 0.86f, 1.0f, 0.45f, 0},       // Field
    {64, 3, 1.0f, 0.78f, 0.5f, 0},       // Round
}};

const Shape& ShapeOf(UISkin::Part part) { return kShapes[static_cast<size_t>(part)]; }

// Distance from p to the rounded rectangle's outline, negative inside (pixel centres).
float RoundedDistance(float px, float py, float w, float h, float r) {
    float qx = std::abs(px - w / 2) - (w / 2 - r);
    float qy = std::abs(py - h / 2) - (h / 2 - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::shared_ptr<engine::Image> Draw(const Shape& s, const char* name, int side) {
    auto img = std::make_shared<engine::Image>();
    img->name = name;
    img->width = img->height = side;
    img->rgba.resize(static_cast<size_t>(side * side * 4));
    const float w = static_cast<float>(side), h = w;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float d = RoundedDistance(px, py, w, h, s.radius);
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            float t = py / h;
            float grey = s.top + (s.bottom - s.top) * t;
            if (s.lip > 0 && py > h - s.border - s.lip) grey *= 0.72f;
            float inBorder = std::clamp(d + s.border + 0.5f, 0.0f, 1.0f);  // 1 on the border band
            grey = grey + (s.edge - grey) * inBorder;
            uint8_t* p = &img->rgba[static_cast<size_t>((y * side + x) * 4)];
            p[0] = p[1] = p[2] = Byte(grey);
            p[3] = Byte(coverage);
        }
    }
    return img;
}

std::shared_ptr<engine::Image> Draw(const Shape& s, const char* name) {
    return Draw(s, name, static_cast<int>(2 * (s.radius + s.border) + 4));
}

// Relative luminance of an sRGB colour and the contrast ratio of two, as readability guides measure them.
float Linear(float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

}  // namespace

std::shared_ptr<const engine::Image> UISkin::Sprite(Part part) {
    static const std::array<std::shared_ptr<const engine::Image>, 6> made{
        Draw(ShapeOf(Part::Panel), "skin_panel"), Draw(ShapeOf(Part::Card), "skin_card"),
        Draw(ShapeOf(Part::Button), "skin_button"), Draw(ShapeOf(Part::Bar), "skin_bar"),
        Draw(ShapeOf(Part::Field), "skin_field"), Draw(ShapeOf(Part::Round), "skin_round")};
    return made[static_cast<size_t>(part)];
}

std::shared_ptr<engine::Image> UISkin::Tile(int side, engine::Color fill, engine::Color edge) {
    Shape s = ShapeOf(Part::Card);
    s.radius = static_cast<float>(side) * 0.18f;
    s.border = std::max(2.0f, static_cast<float>(side) / 32);
    std::shared_ptr<engine::Image> img = Draw(s, "skin_tile", side);
    // Grey shading times the colours: fill inside, edge on the border band (its grey is s.edge).
    for (size_t i = 0; i + 3 < img->rgba.size(); i += 4) {
        const float grey = static_cast<float>(img->rgba[i]) / 255;
        const float k = std::clamp((grey - s.edge) / (s.bottom - s.edge), 0.0f, 1.0f);  // 0 border, 1 fill
        const engine::Color c = engine::Color::Lerp(edge, fill, k);
        const float shade = k > 0 ? grey : 1;
        img->rgba[i] = Byte(c.r * shade);
        img->rgba[i + 1] = Byte(c.g * shade);
        img->rgba[i + 2] = Byte(c.b * shade);
        img->rgba[i + 3] = Byte(static_cast<float>(img->rgba[i + 3]) / 255 * fill.a);
    }
    return img;
}

float UISkin::Border(Part part) {
    const Shape& s = ShapeOf(part);
    return s.radius + s.border + 1;
}

engine::UIImage& UISkin::Dress(engine::UIImage& image, Part part, engine::Color c) {
    const float b = Border(part);
    image.SetSprite(Sprite(part));
    // A round knob stays round at any size: drawn whole, never sliced.
    image.SetType(part == Part::Round ? engine::UIImage::Type::Simple : engine::UIImage::Type::Sliced);
    image.SetBorder({b, b, b, b});
    image.SetColor(c);
    return image;
}

void UISkin::DressButton(engine::Button& button, engine::UIImage& image, engine::Color c) {
    Dress(image, Part::Button, c);
    engine::SceneObject& obj = button.gameObject();
    auto* tint = obj.GetComponent<UISkinTint>();
    if (!tint) tint = obj.AddComponent<UISkinTint>();
    tint->button = &button;
    tint->image = &image;
    UIPressScale::AddTo(obj);
}

engine::Color UISkin::QualityColor(int quality) {
    static constexpr std::array<engine::Color, 6> kQualities{{
        {0.66f, 0.7f, 0.74f, 1},   // common
        {0.36f, 0.78f, 0.42f, 1},  // good
        {0.34f, 0.6f, 0.98f, 1},   // rare
        {0.7f, 0.46f, 0.95f, 1},   // epic
        {0.98f, 0.64f, 0.2f, 1},   // legendary
        {0.95f, 0.34f, 0.34f, 1},  // mythic
    }};
    const int i = std::clamp(quality, 0, static_cast<int>(kQualities.size()) - 1);
    return kQualities[static_cast<size_t>(i)];
}

engine::Color UISkin::TextOn(engine::Color background) {
    const float bg = Luminance(background);
    return Contrast(bg, Luminance(kDarkText)) > Contrast(bg, Luminance(kText)) ? kDarkText : kText;
}

void UISkin::TextOnto(engine::Text& label, engine::Color background) { label.SetColor(TextOn(background)); }

}  // namespace game

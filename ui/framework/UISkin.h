#pragma once
// The look of every canvas: one small palette, a colour per item quality, and the nine-slice
// pictures panels, cards, buttons, bars, fields and round knobs are drawn with. The pictures are
// drawn once, at first use, in light greys (rounded corners, a border, shading from top to
// bottom), so a widget's colour tints them. Screen builders dress their images here instead of
// choosing colours of their own, so every screen reads the same way.
#include <memory>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class UISkin {
public:
    // The palette. Light text goes on the dark colours, kDarkText on kAccent, kGood and the
    // quality colours (TextOn picks the one that contrasts).
    static inline const engine::Color kBackground{0.07f, 0.1f, 0.17f, 1};
    static inline const engine::Color kPanel{0.12f, 0.16f, 0.26f, 0.97f};
    static inline const engine::Color kCard{0.19f, 0.26f, 0.41f, 1};
    static inline const engine::Color kCardLight{0.3f, 0.42f, 0.62f, 1};
    static inline const engine::Color kAccent{0.98f, 0.65f, 0.2f, 1};
    static inline const engine::Color kSecondary{0.42f, 0.6f, 0.9f, 1};
    static inline const engine::Color kGood{0.32f, 0.72f, 0.42f, 1};
    static inline const engine::Color kDanger{0.8f, 0.26f, 0.26f, 1};
    static inline const engine::Color kTrack{0.04f, 0.06f, 0.1f, 0.9f};
    static inline const engine::Color kText{0.97f, 0.98f, 1, 1};
    static inline const engine::Color kSoftText{0.76f, 0.83f, 0.95f, 1};
    static inline const engine::Color kDarkText{0.07f, 0.08f, 0.12f, 1};
    static inline const engine::Color kMuted{0.22f, 0.27f, 0.38f, 1};
    static inline const engine::Color kDim{0, 0, 0, 0.62f};

    // The shapes a widget can wear.
    enum class Part { Panel, Card, Button, Bar, Field, Round };

    // The nine-slice picture of a part (shared, made once).
    static std::shared_ptr<const engine::Image> Sprite(Part part);
    // Its border widths in picture pixels, for sliced drawing.
    static float Border(Part part);
    // Gives the image the part's picture, sliced (a Round drawn whole), tinted by c.
    static engine::UIImage& Dress(engine::UIImage& image, Part part, engine::Color c);
    // Dresses the button's image as a button and makes its presses and its disabled state show:
    // darker while held, faded and greyed while it cannot be used.
    static void DressButton(engine::Button& button, engine::UIImage& image, engine::Color c);

    // A square picture of side pixels in the skin's rounded shape, filled with fill (shaded) and
    // edged with edge: the backdrop of icons and stand-ins.
    static std::shared_ptr<engine::Image> Tile(int side, engine::Color fill, engine::Color edge);

    // Quality 0 (common) upwards; out of range clamps to the nearest.
    static engine::Color QualityColor(int quality);
    // Light text on dark backgrounds, dark text on light ones.
    static engine::Color TextOn(engine::Color background);
    // Colours the label to read on background.
    static void TextOnto(engine::Text& label, engine::Color background);
};

}  // namespace game

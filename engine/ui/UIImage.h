#pragma once
// The canvas image widget: a sprite (a shared picture) tinted by the colour, drawn whole
// (Simple), as nine slices that keep their borders (Sliced), or partly (Filled: horizontally,
// vertically or radially over 360 degrees by fillAmount). Without a sprite it draws the plain
// colour. Sprite borders and sizes are in sprite pixels, one pixel per canvas unit.
#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    std::shared_ptr<const Image> sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Image> sprite);
    // The sprite of that name (UIResources); a missing one draws the placeholder.
    void SetSprite(std::string_view name);

    Type type() const { return m_type; }
    void SetType(Type type);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    // Radial fills only; true by default.
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise);
    // Simple and filled images keep the sprite's aspect inside the rectangle (placed by the pivot).
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on);
    // Sliced drawing: the sprite's border widths in sprite pixels.
    Border border() const { return m_border; }
    void SetBorder(Border border);

    // Sizes the rectangle to the sprite (anchors brought together first).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    std::shared_ptr<const Image> mainTexture() const override { return m_sprite; }

private:
    UIRect DrawingRect() const;
    void AddSimple(UIMesh& mesh, const UIRect& r) const;
    void AddSliced(UIMesh& mesh, const UIRect& r) const;
    void AddFilled(UIMesh& mesh, const UIRect& r) const;
    void AddRadial(UIMesh& mesh, const UIRect& r) const;

    std::shared_ptr<const Image> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    Border m_border;
};

}  // namespace engine

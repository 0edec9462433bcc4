#pragma once
// Sizes its object's rectangle to what its content would like (LayoutUtility: its layout group's
// size, or its label's text) along the axes set to PreferredSize. Applied by each layout pass
// after the object's children were measured; the width is fitted before the height, so a
// wrapping label's height follows its fitted width.
#include "engine/object/Component.h"

namespace engine {

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode) { m_horizontal = mode; }
    FitMode verticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode) { m_vertical = mode; }

    // Fits the rectangle now.
    void Apply();

    void Awake() override;

private:
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

}  // namespace engine

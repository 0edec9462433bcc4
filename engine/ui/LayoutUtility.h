#pragma once
// What an element would like to measure, for layout groups and content size fitters: its layout
// group's computed size when it has one, else its graphic's preferred size (a label's text, an
// image's sprite), else no opinion.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    // Canvas units along the axis; negative when the element has no opinion.
    static float PreferredSize(const RectTransform& rt, RectTransform::Axis axis);
};

}  // namespace engine

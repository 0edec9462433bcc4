#pragma once
// Whether a row of cells stays on its panel: it sits in a clipped window inside the panel, and
// scrolling it from one end to the other brings every cell wholly into the window.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace game::test {

inline bool Inside(const engine::UIRect& inner, const engine::UIRect& outer) {
    constexpr float kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.xMax() <= outer.xMax() + kSlack && inner.y >= outer.y - kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

inline void ExpectEveryCellCanBeSeen(const engine::RectTransform& content, const engine::RectTransform& panel,
                                     size_t cells) {
    auto* scroll = content.gameObject().GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr) << "the row cannot scroll";
    const engine::RectTransform& window = engine::RectTransform::Of(scroll->gameObject());
    EXPECT_NE(window.gameObject().GetComponent<engine::RectMask2D>(), nullptr) << "cells draw past the window";
    engine::UISystem::Get().Layout();
    EXPECT_TRUE(Inside(window.GetScreenRect(), panel.GetScreenRect())) << "the window runs past the panel";
    std::set<const engine::Transform*> seen;
    for (float at : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        scroll->SetHorizontalNormalizedPosition(at);
        engine::UISystem::Get().Layout();
        for (const engine::Transform* cell : content.transform().children())
            if (cell->gameObject().activeSelf() &&
                Inside(engine::RectTransform::Of(cell->gameObject()).GetScreenRect(), window.GetScreenRect()))
                seen.insert(cell);
    }
    EXPECT_EQ(seen.size(), cells);
}

}  // namespace game::test

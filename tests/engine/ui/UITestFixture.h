#pragma once
// A clean world, screen and event system per test, and small builders for canvas trees.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

namespace engine::uitest {

class UITest : public ::testing::Test {
public:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        World::Get().Reset();
        UISystem::Get().Reset();
        EventSystem::Get().Reset();
        UIScreen::Reset();
        UIResources::Reset();
        Time::Reset();
    }

    // A root canvas without a scaler (one canvas unit per pixel on the 750 x 1334 test screen).
    static Canvas& MakeCanvas(const std::string& name = "canvas", int sortingOrder = 0) {
        SceneObject* obj = SceneObject::Create(name);
        Canvas* canvas = obj->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return *canvas;
    }

    // A child rectangle with one anchor point (default: the parent's centre).
    static RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 size, Vector2 position = {},
                                   Vector2 anchor = {0.5f, 0.5f}) {
        SceneObject* obj = SceneObject::CreateChild(name, parent);
        RectTransform& rt = RectTransform::Of(*obj);
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    template <class T>
    static T& Add(RectTransform& rt) {
        return *rt.gameObject().AddComponent<T>();
    }

    // Screen point of a canvas point on a canvas without a scaler (origin at the screen centre, y up).
    static Vector2 Screen(float x, float y) {
        return {static_cast<float>(UIScreen::width()) * 0.5f + x, static_cast<float>(UIScreen::height()) * 0.5f - y};
    }

    static void Click(Vector2 p) {
        EventSystem::Get().PointerDown(p);
        EventSystem::Get().PointerUp(p);
    }

    static void Frame(float seconds = 1.0f / 60) { FrameDriver::Get().Frame(seconds); }
};

inline void ExpectRect(const UIRect& r, float x, float y, float w, float h, float tolerance = 1e-3f) {
    EXPECT_NEAR(r.x, x, tolerance);
    EXPECT_NEAR(r.y, y, tolerance);
    EXPECT_NEAR(r.width, w, tolerance);
    EXPECT_NEAR(r.height, h, tolerance);
}

}  // namespace engine::uitest

#pragma once
// A guide arrow of a run: follows the hero and, while its target is outside the visible part of
// the view, keeps a marker on the edge of the screens' rectangle where the line from the hero to
// the target leaves the view, turned along the ground direction to the target. The marker is
// hidden while any screen is stacked over the HUD. Made by the screen manager from its arrow
// template; once its hero or target is gone it removes its marker and then this component.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UIDrawList.h"
#include "ui/framework/ITargetArrow.h"
#include "ui/framework/UITemplate.h"

namespace game {

class TargetArrow : public engine::Component, public ITargetArrow {
public:
    // Which edge the marker goes to, and the viewport point on the hero-target line it is placed at.
    enum class PinEdge { None, Left, Right, Down, Top };
    struct PinPlacement {
        PinEdge edge = PinEdge::None;
        engine::Vector2 viewport;
    };
    struct PinBorders {
        float left = 0, right = 0, top = 0, down = 0;
    };

    // --- Template fields ---
    UITemplate targetarrow;   // marker of the goal arrow
    UITemplate monsterarrow;  // marker of the monster arrow
    engine::UIRect screenrect{0, 0, 1, 1};  // viewport units; a target inside it is visible
    float devValue = 40;                    // how far inside the rectangle's edges the marker stays
    float m_addx = 0, m_addy = 0;           // added to every placed marker position

    void SetArrow(engine::Ref<engine::SceneObject> heropt, engine::Ref<engine::SceneObject> targetpt,
                  ArrowType arrowtype) override;
    void UpdatePosition();
    void SetTargetArrowToPinMu();
    // Removes the marker at once, then this component (the object stays).
    void PlayDestroy();

    ArrowType arrowType() const { return m_arrowtype; }
    engine::Ref<engine::SceneObject> marker() const { return m_pin; }

    // The edge for a target at viewport point t seen from the hero at p (strict comparisons: a
    // point exactly on 0 or 1 matches no edge). A line parallel to the chosen edge's axis places
    // at the hero's coordinate instead of dividing by zero.
    static PinPlacement ChoosePlacement(engine::Vector2 t, engine::Vector2 p);
    // The corrections for a target mirrored behind the camera, given the marker's local angle
    // (degrees, 0..360) and the position the placement gave it.
    static engine::Vector3 MirrorCorrect(engine::Vector3 pos, float angle, const PinBorders& b);

    void Update() override { UpdatePosition(); }
    void OnDisable() override { DestroyPin(); }

private:
    void DestroyPin();

    engine::Ref<engine::SceneObject> m_heropt;
    engine::Ref<engine::SceneObject> m_targetpt;
    engine::Ref<engine::SceneObject> m_pin;  // the live marker, or none
    engine::Vector3 targetviewpos, playerviewpos;
    ArrowType m_arrowtype = ArrowType::TargetArr;
};

}  // namespace game

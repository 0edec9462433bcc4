/*
 * Keeps a guide marker on the screen edge for a target out of view. Each Update runs
 * UpdatePosition, which creates or removes the marker, ends the arrow if hero or target is gone,
 * and moves this object to the hero. SetTargetArrowToPinMu then turns the marker by the ground
 * direction, takes an edge point from ChoosePlacement and passes the result through MirrorCorrect.
 * The marker handle m_pin is shared by these steps.
 */
#include "ui/run/TargetArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// y on the hero-target line at x; the hero's y when the line is vertical.
float LineYAt(Vector2 t, Vector2 p, float x) {
    // For a hero at (0.5, 0.5) and a target at (1.5, 0.7), the line meets x = 1 at 0.5 + 0.2 * 0.5
    // = 0.6.
    const float dx = t.x - p.x;
    return dx == 0 ? p.y : p.y + (t.y - p.y) / dx * (x - p.x);
}

// x on the hero-target line at y; the hero's x when the line is horizontal.
float LineXAt(Vector2 t, Vector2 p, float y) {
    const float dy = t.y - p.y;
    return dy == 0 ? p.x : p.x + (t.x - p.x) / dy * (y - p.y);
}

// Unsigned angle in degrees between (0, 1) and d; 0 for a zero vector.
float AngleFromUp(Vector2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(d.y / len, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

void TargetArrow::SetArrow(engine::Ref<engine::SceneObject> heropt, engine::Ref<engine::SceneObject> targetpt,
                           ArrowType arrowtype) {
    m_heropt = heropt;
    m_targetpt = targetpt;
    m_arrowtype = arrowtype;
}

void TargetArrow::DestroyPin() {
    if (engine::SceneObject* pin = m_pin.Get()) engine::Destroy(pin);
    m_pin.Reset();
}

void TargetArrow::PlayDestroy() {
    DestroyPin();
    engine::Destroy(this);
}

// A target beyond one side only takes that side. Beyond a corner, the view's diagonals decide, and
// a tie goes to left or right. From (0.5, 0.5), a target at (1.5, 2) has y above x, so it takes
// the top at x = 0.5 + 0.5 / 1.5, about 0.83.
TargetArrow::PinPlacement TargetArrow::ChoosePlacement(Vector2 t, Vector2 p) {
    const auto left = [&] { return PinPlacement{PinEdge::Left, {0, LineYAt(t, p, 0)}}; };
    const auto right = [&] { return PinPlacement{PinEdge::Right, {1, LineYAt(t, p, 1)}}; };
    const auto down = [&] { return PinPlacement{PinEdge::Down, {LineXAt(t, p, 0), 0}}; };
    const auto top = [&] { return PinPlacement{PinEdge::Top, {LineXAt(t, p, 1), 1}}; };
    const bool rowInside = t.y > 0 && t.y < 1;
    const bool columnInside = t.x > 0 && t.x < 1;
    if (t.x < 0 && rowInside) return left();
    if (t.x > 1 && rowInside) return right();
    if (t.y < 0 && columnInside) return down();
    if (t.y > 1 && columnInside) return top();
    if (t.y > 1 && t.x > 1) return t.y > t.x ? top() : right();
    if (t.y > 1 && t.x < 0) return t.y > 1 - t.x ? top() : left();
    if (t.y < 0 && t.x < 0) return std::fabs(t.y) > std::fabs(t.x) ? down() : left();
    if (t.x > 1 && t.y < 0) return std::fabs(t.y) > std::fabs(1 - t.x) ? down() : right();
    return {};
}

// Compares the side the marker was put on with the side its angle asks for, and moves it to the
// opposite side when they disagree. With top 600 and down -600, (100, 600) at angle 30 becomes
// (-100, -600). The exact comparisons work because the caller assigns the border values
// themselves. Each test reads the original position, so the last match wins.
Vector3 TargetArrow::MirrorCorrect(Vector3 pos, float a, const PinBorders& b) {
    const float x = pos.x, y = pos.y, z = pos.z;
    Vector3 out = pos;
    if ((a > 270 || a <= 90) && y == b.top) out = {-x, b.down, z};
    if (a > 0 && a <= 180 && x == b.left) out = {b.right, -y, z};
    if (a > 90 && a < 270 && y == b.down) out = {-x, b.top, z};
    if (a > 180 && a <= 360 && x == b.right) out = {b.left, -y, z};
    return out;
}

void TargetArrow::UpdatePosition() {
    UIManager* ui = UIManager::Ins.Get();
    const engine::Camera* cam = ui ? ui->gamecam.Get() : nullptr;
    engine::SceneObject* target = m_targetpt.Get();
    targetviewpos = Vector3::zero();
    if (target && cam) {
        targetviewpos = cam->WorldToViewportPoint(target->transform().position());
        if (screenrect.Contains({targetviewpos.x, targetviewpos.y})) {
            DestroyPin();
        } else if (!m_pin) {
            const UITemplate& build = m_arrowtype == ArrowType::MonsterArr ? monsterarrow : targetarrow;
            engine::SceneObject* para = ui->uipara.Get();
            engine::SceneObject* pin = build && para ? build(&para->transform()) : nullptr;
            if (pin) {
                pin->transform().SetAsFirstSibling();
                pin->SetActive(true);
                m_pin = pin;
            }
        }
    }
    engine::SceneObject* hero = m_heropt.Get();
    // This check comes after the marker step, so a marker made in this same call is removed as
    // well.
    if (!target || !hero) {
        PlayDestroy();
        return;
    }
    transform().SetPosition(hero->transform().position());
    SetTargetArrowToPinMu();
}

void TargetArrow::SetTargetArrowToPinMu() {
    engine::SceneObject* pin = m_pin.Get();
    UIManager* ui = UIManager::Ins.Get();
    const engine::Camera* cam = ui ? ui->gamecam.Get() : nullptr;
    engine::SceneObject* target = m_targetpt.Get();
    engine::SceneObject* hero = m_heropt.Get();
    if (!pin || !cam || !target || !hero) return;
    const Vector3 tw = target->transform().position();
    const Vector3 hw = hero->transform().position();
    targetviewpos = cam->WorldToViewportPoint(tw);
    playerviewpos = cam->WorldToViewportPoint(hw);

    // The ground direction uses world x and z. With camera yaw 0, a target straight ahead (+z)
    // gives 180, one to the right (+x) gives -90 + 180 = 90, and one to the left gives 270.
    const Vector2 d{tw.x - hw.x, tw.z - hw.z};
    const float s = d.x > 0 ? -1.0f : 1.0f;
    pin->transform().SetEulerAngles({0, 0, s * AngleFromUp(d) + 180 + cam->transform().eulerAngles().y});
    if (pin->transform().childCount() > 0) pin->transform().GetChild(0)->SetRotation(engine::Quaternion::identity());

    engine::Transform* parent = pin->transform().parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    const engine::RectTransform* rect = root ? engine::RectTransform::Find(root->gameObject()) : nullptr;
    if (!rect) return;
    const engine::Vector2 size{rect->rect().width, rect->rect().height};
    // Borders count from the rectangle's centre: 720 by 1280 with devValue 40 gives -320, 320, 600
    // and -600.
    const PinBorders b{-(size.x * 0.5f - devValue), size.x * 0.5f - devValue, size.y * 0.5f - devValue,
                       -(size.y * 0.5f - devValue)};

    const PinPlacement place =
        ChoosePlacement({targetviewpos.x, targetviewpos.y}, {playerviewpos.x, playerviewpos.y});
    if (place.edge != PinEdge::None) {
        // Camera pixels count up from the bottom; the canvas reads pointer pixels from the top.
        const float px = place.viewport.x * static_cast<float>(engine::Camera::pixelWidth());
        const float py = static_cast<float>(engine::Camera::pixelHeight()) * (1 - place.viewport.y);
        Vector2 local;
        if (rect->ScreenPointToLocalPoint({px, py}, local)) {
            Vector3 pos{local.x + m_addx, local.y + m_addy, 0};
            // Only the coordinate across the edge is replaced by the border; the one along the
            // edge keeps the point on the hero-target line.
            if (place.edge == PinEdge::Left) pos.x = b.left;
            if (place.edge == PinEdge::Right) pos.x = b.right;
            if (place.edge == PinEdge::Down) pos.y = b.down;
            if (place.edge == PinEdge::Top) pos.y = b.top;
            pin->transform().SetLocalPosition(pos);
        }
    }
    // This also runs when no edge was chosen, and then works on the position the marker already
    // had.
    pin->transform().SetLocalPosition(
        MirrorCorrect(pin->transform().localPosition(), pin->transform().localEulerAngles().z, b));
    pin->SetActive(ui->GetPushUICount() == 0);
}

}  // namespace game

/*
 * Keeps a camera's lens settings and converts points between world, camera, viewport and screen
 * space. The way out runs through the view matrix and then the projection matrix, both remembered
 * until their inputs change; the way back computes the camera-space point directly, without
 * inverting the projection. The screen size and the list of enabled cameras are shared by the
 * cameras, while a target size belongs to one camera and replaces the screen's aspect for it.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {
int g_width = 1280;
int g_height = 720;

// Equal to the last bit, NaN included, so a remembered matrix is used only where building it
// again would give the very same one.
bool SameBits(const float* a, const float* b, size_t count) { return std::memcmp(a, b, count * sizeof(float)) == 0; }

// Enabled cameras in the order they were enabled.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::SetFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) {
        LogWarning("camera: field of view needs a number");
        return;
    }
    // Staying below 180 degrees matters because the tangent of half the angle grows without bound
    // towards 90.
    m_fieldOfView = std::clamp(degrees, 0.01f, 179.0f);
}

void Camera::SetClipPlanes(float zNear, float zFar) {
    // The negated comparisons also refuse NaN. An infinite far plane would pass them, hence the
    // separate check.
    if (!(zNear > 0) || !(zFar > zNear) || !std::isfinite(zFar)) {
        LogWarning("camera: clip planes need 0 < near < far, got " + std::to_string(zNear) + " and " +
                   std::to_string(zFar));
        return;
    }
    m_near = zNear;
    m_far = zFar;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0) || !std::isfinite(size)) {
        LogWarning("camera: orthographic size must be positive, got " + std::to_string(size));
        return;
    }
    m_orthographicSize = size;
}

void Camera::SetScreenSize(int widthPixels, int heightPixels) {
    // A minimum of 1, for a minimized window say, keeps aspect() from dividing by zero.
    g_width = std::max(widthPixels, 1);
    g_height = std::max(heightPixels, 1);
}
int Camera::pixelWidth() { return g_width; }
int Camera::pixelHeight() { return g_height; }
float Camera::aspect() { return static_cast<float>(g_width) / static_cast<float>(g_height); }

void Camera::SetTargetSize(int widthPixels, int heightPixels) {
    // One unusable dimension clears both, so no half-set target remains.
    const bool off = widthPixels <= 0 || heightPixels <= 0;
    m_targetWidth = off ? 0 : widthPixels;
    m_targetHeight = off ? 0 : heightPixels;
}

float Camera::viewAspect() const {
    if (!hasTarget()) return aspect();
    return static_cast<float>(m_targetWidth) / static_cast<float>(m_targetHeight);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    // The scale is fixed at one, so scaling the camera's object does not distort the view.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // While the pose stamp holds, the world pose reads back as it did, and so would the matrix.
    const uint64_t stamp = t.poseStamp();
    ViewMemo& memo = m_viewMemo;
    if (memo.valid && memo.poseStamp == stamp) return memo.matrix;
    // The inverse of a rotation and a translation: transposed rotation, rotated back translation.
    Quaternion inv = t.rotation().Inverse();
    Matrix4x4 m = Matrix4x4::TRS({}, inv, Vector3::one());
    Vector3 p = inv * t.position();
    // Elements 12 to 14 hold the translation. An unrotated camera at (0, 2, -5) gets (0, -2, 5),
    // which puts the world origin 5 units ahead of it.
    m.m[12] = -p.x;
    m.m[13] = -p.y;
    m.m[14] = -p.z;
    memo = {stamp, m, true};
    return m;
}

Matrix4x4 Camera::projectionMatrix() const {
    // Lists each input of the matrix. A new setting that affects the projection has to be added
    // here, or a stale matrix would be returned. Setters need not clear the memo, and a screen
    // resize is noticed through viewAspect().
    const float lens[6] = {m_orthographic ? 1.0f : 0.0f, m_orthographicSize, m_fieldOfView, viewAspect(), m_near, m_far};
    LensMemo& memo = m_lensMemo;
    if (memo.valid && SameBits(memo.lens, lens, 6)) return memo.matrix;
    Matrix4x4 m;
    if (m_orthographic) {
        // The orthographic size is half the visible height: size 5 at aspect 1.6 spans -5 to 5
        // vertically and -8 to 8 horizontally.
        float h = m_orthographicSize, w = h * lens[3];
        m = Matrix4x4::Orthographic(-w, w, -h, h, m_near, m_far);
    } else {
        m = Matrix4x4::Perspective(m_fieldOfView, lens[3], m_near, m_far);
    }
    std::memcpy(memo.lens, lens, sizeof lens);
    memo.matrix = m;
    memo.valid = true;
    return m;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..1. The z returned is the distance along the camera's view axis, not the
    // projected depth, and is what ViewportToWorldPoint expects back.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(g_width), v.y * static_cast<float>(g_height), v.z};
}

// Undoes the projection for a point whose z is its distance from the camera. With a 90 degree
// field of view and z 10, half the height is 10, so a viewport y of 0.75 becomes 0.5 and then 5.
Vector3 Camera::ViewportToCameraSpace(Vector3 viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    if (m_orthographic) return {nx * m_orthographicSize * viewAspect(), ny * m_orthographicSize, viewport.z};
    float halfHeight = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad) * viewport.z;
    return {nx * halfHeight * viewAspect(), ny * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(viewport));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(g_width), screen.y / static_cast<float>(g_height), screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The ray starts on the near plane, whatever z the caller passed.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    if (m_orthographic) return Ray(onNear, transform().forward());
    // Perspective rays fan out from the camera's position through the point on the near plane,
    // whereas orthographic rays above are parallel.
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(g_width), screen.y / static_cast<float>(g_height), 0});
}

// The first enabled camera tagged MainCamera wins even over untagged ones enabled earlier; without
// one, the earliest enabled camera is taken. Cameras with a target are skipped in both cases.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (const Ref<Camera>& r : Enabled()) {
        Camera* c = r.Get();
        if (!c || c->hasTarget()) continue;
        if (c->gameObject().tag() == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // Entries whose camera is gone are swept out here, so the list does not collect dead
    // references.
    std::erase_if(list, [](const Ref<Camera>& r) { return !r; });
    list.emplace_back(*this);
}

void Camera::OnDisable() {
    Ref<Camera> me(*this);
    std::erase(Enabled(), me);
}

}  // namespace engine

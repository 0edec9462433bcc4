#pragma once
// A camera on its object's transform: perspective (vertical field of view) or orthographic
// (half-height size), looking along the transform's +z with its +y up. The screen size in pixels
// is shared by every camera and set by the window (or by tests); the aspect follows it.
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right, with z the
// distance in front of the camera in world units; screen points are the same in pixels.
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera : public Component {
public:
    // --- Lens ---
    float fieldOfView() const { return m_fieldOfView; }
    // Degrees, kept inside (0, 180).
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    float farClipPlane() const { return m_far; }
    // Refused (logged) unless 0 < near < far.
    void SetClipPlanes(float zNear, float zFar);
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    float orthographicSize() const { return m_orthographicSize; }
    // Half the view's height in world units; must be positive.
    void SetOrthographicSize(float size);

    // --- Screen ---
    // Pixels of the screen every camera draws to; each side at least 1.
    static void SetScreenSize(int widthPixels, int heightPixels);
    static int pixelWidth();
    static int pixelHeight();
    static float aspect();
    // A camera that draws into a picture of this size instead of the screen takes its aspect from
    // it and is never the main camera; 0 x 0 puts it back on the screen.
    void SetTargetSize(int widthPixels, int heightPixels);
    bool hasTarget() const { return m_targetWidth > 0 && m_targetHeight > 0; }
    // The aspect of what this camera draws on: its target's, or the screen's.
    float viewAspect() const;

    // --- Matrices ---
    // World space to camera space (x right, y up, z forward; the transform's scale left out).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to clip space, z from -1 at the near plane to +1 at the far plane.
    Matrix4x4 projectionMatrix() const;

    // --- Projections ---
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the point (z ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null;
    // cameras with a target never count.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The last matrix built with what it was built from (the transform's pose stamp; the lens
    // compared bit for bit): labels that follow the world ask for the same matrices many times a
    // frame.
    struct ViewMemo {
        uint64_t poseStamp = 0;
        Matrix4x4 matrix;
        bool valid = false;
    };
    struct LensMemo {
        float lens[6] = {};  // orthographic, size, field of view, aspect, near, far
        Matrix4x4 matrix;
        bool valid = false;
    };

    Vector3 ViewportToCameraSpace(Vector3 viewport) const;

    float m_fieldOfView = 60;
    float m_near = 0.3f;
    float m_far = 1000;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    int m_targetWidth = 0, m_targetHeight = 0;
    mutable ViewMemo m_viewMemo;
    mutable LensMemo m_lensMemo;
};

}  // namespace engine

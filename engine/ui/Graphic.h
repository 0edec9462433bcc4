#pragma once
// Base of everything a canvas draws: a colour, whether pointer events hit it, and a mesh in local
// space that subclasses fill (OnPopulateMesh) over the texture they name (mainTexture). The mesh
// is rebuilt only when the graphic was marked dirty or its rectangle or canvas scale changed.
#include <memory>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color);
    // Only raycast targets are hit by pointer events.
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }

    // The object's rectangle (added with the graphic).
    RectTransform& rectTransform() const;
    // The root canvas this graphic draws in, or null.
    Canvas* canvas() const;

    // A further hit test for a screen point that lies inside the rectangle: false lets the
    // pointer pass through to what lies behind. Every point hits by default.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;
    // Sizes the graphic would like for layout groups and fitters; negative when it has no opinion.
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }

    // Asks for the mesh to be filled again before it is next drawn.
    void SetVerticesDirty() { m_dirty = true; }
    // The mesh as it will be drawn at the given canvas scale (screen pixels per canvas unit);
    // without an argument, at the scale of the graphic's canvas.
    const UIMesh& GetMesh(float pixelsPerUnit);
    const UIMesh& GetMesh();
    // The picture the mesh samples; null draws in vertex colours alone.
    std::shared_ptr<const Image> texture() const { return mainTexture(); }

    void Awake() override;

protected:
    // Fills the mesh in local space (canvas units, relative to the pivot). The default is the
    // whole rectangle in the graphic's colour.
    virtual void OnPopulateMesh(UIMesh& mesh);
    virtual std::shared_ptr<const Image> mainTexture() const { return nullptr; }
    // Screen pixels per canvas unit for the mesh being filled (labels raster at this density).
    float pixelsPerUnit() const { return m_meshScale; }

private:
    friend class UISystem;
    // GetMesh for a rectangle the caller already knows.
    const UIMesh& MeshFor(const UIRect& rect, float pixelsPerUnit);

    Color m_color;
    bool m_raycastTarget = true;
    bool m_dirty = true;
    UIMesh m_mesh;
    UIRect m_meshRect;
    float m_meshScale = 1;
};

}  // namespace engine

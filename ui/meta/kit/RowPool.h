#pragma once
// The rows of a list that grows and shrinks: copies of one template under one parent, made up to
// the count asked for and destroyed from the end when fewer are wanted, so rows that stay keep
// their objects. The pool owns nothing: the scene owns the rows, the pool keeps handles.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UITemplate.h"

namespace game {

class RowPool {
public:
    RowPool() = default;
    RowPool(UITemplate row, engine::Ref<engine::SceneObject> parent) : m_row(std::move(row)), m_parent(parent) {}

    // Makes or destroys rows until there are n (rows destroyed elsewhere are forgotten first);
    // a template that makes nothing logs once and leaves fewer rows. Every row is active.
    const std::vector<engine::Ref<engine::SceneObject>>& Resize(int n);
    const std::vector<engine::Ref<engine::SceneObject>>& rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }

private:
    UITemplate m_row;
    engine::Ref<engine::SceneObject> m_parent;
    std::vector<engine::Ref<engine::SceneObject>> m_rows;
};

}  // namespace game

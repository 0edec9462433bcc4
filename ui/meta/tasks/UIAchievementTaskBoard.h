#pragma once
// The achievement board of the tasks page: one row per open achievement whose prerequisite is
// claimed, complete ones first.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/kit/RowPool.h"

namespace game {

class UIAchievementTaskBoard : public engine::Component {
public:
    // --- Set by the template ---
    UITemplate taskitem;
    engine::Ref<engine::RectTransform> rowparent;

    void SetAchievementTaskBoard();
    const RowPool& Rows() const { return m_rows; }

private:
    RowPool m_rows;
};

}  // namespace game

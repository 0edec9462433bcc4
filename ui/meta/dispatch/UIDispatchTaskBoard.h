#pragma once
// The dispatch board on the first tab of the tasks page: each refresh asks the account service for
// its time and then draws one row per saved dispatch task. Without an answer the rows stay as they
// were. The rows are copies of a hidden row template under the template's parent.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/meta/dispatch/UIDispatchTaskItem.h"
#include "ui/meta/kit/RowPool.h"

namespace game {

class DataAction;

class UIDispatchTaskBoard : public engine::Component {
public:
    static constexpr float kRowHeight = 220;

    // --- Set by the template ---
    UITemplate taskitem;                            // makes one row (its object carries the row)
    engine::Ref<engine::RectTransform> rowparent;   // where the rows go, top down

    // Asks the server time; the answer draws the rows (a refresh while one is pending is dropped).
    void SetDispatchTaskBoard();
    // The time's callback: ignored unless it brought the server time.
    void SetInfo(DataAction& done);
    const std::vector<engine::Ref<engine::SceneObject>>& Rows() const { return m_rows.rows(); }
    // The first row's start or claim button (tutorial hooks); null without a row.
    engine::RectTransform* GetStartBtnRect() const;
    engine::RectTransform* GetRewardBtnRect() const;
    bool IsStartTutorial() const { return m_rows.Count() > 0; }

    void OnEnable() override;

private:
    UIDispatchTaskItem* Row(int i) const;

    RowPool m_rows;
};

}  // namespace game

#pragma once
// The daily-task board: the day's drawn tasks as rows, and three chests that open once enough of
// them are complete.
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/kit/RowPool.h"

namespace game {

class UIDailyTaskBoard : public engine::Component {
public:
    static constexpr int kCompleteText = 14025;
    static constexpr int kChests = 3;

    // --- Set by the template ---
    UITemplate taskitem;
    engine::Ref<engine::RectTransform> rowparent;
    std::array<engine::Ref<engine::UIImage>, kChests> boxitems;
    engine::Ref<engine::Text> completetext;
    engine::Ref<engine::RectTransform> bar;  // drawn by its x scale
    std::vector<std::shared_ptr<const engine::Image>> boxsprites;  // locked, claimable, claimed

    void SetDailyTaskBoard();
    void SetBoxState();
    void OnClickBox(int index);
    // 1 enough tasks complete and unclaimed, 2 enough and claimed, 0 not enough.
    int BoxState(int index) const;
    int completenum = 0;

private:
    RowPool m_rows;
};

}  // namespace game

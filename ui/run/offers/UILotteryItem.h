#pragma once
// One cell of the lottery wheels: the prize's icon and caption on a content rectangle that pops
// when the cell wins, then gives way to the won mark. A buff cell carries its buff.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "LotteryDataConfig.pb.h"
#include "engine/assets/Image.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class BuffData;

class UILotteryItem : public engine::Component {
public:
    static constexpr float kPopScale = 1.3f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kPopHoldSeconds = 0.2f;

    // --- Set by the template ---
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> destext;
    engine::Ref<engine::RectTransform> buffitem;  // the content that pops
    engine::Ref<engine::UIImage> choosedimage;    // the won mark

    // The icon's picture at its native size (a missing picture keeps the template's) and the caption.
    void SetLotteryItemInfo(std::shared_ptr<const engine::Image> sprite, const std::string& text);
    void SetLotteryBuff(const BuffData* buff) { m_buffdata = buff; }
    void SetLotteryData(const rec::LotteryData& data) { m_lotterydata = data; }
    const BuffData* buffdata() const { return m_buffdata; }

    // The win: the caption hides, the content grows to 1.3 and back to 1 after a pause (unscaled
    // time); then the content hides, the won mark shows and done runs.
    void Pop(std::function<void()> done);
    void ScaleCallBack();

private:
    const BuffData* m_buffdata = nullptr;  // owned by the buff table
    std::optional<rec::LotteryData> m_lotterydata;
};

}  // namespace game

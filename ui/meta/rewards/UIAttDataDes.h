#pragma once
// The row of one attribute: its icon, name, value and a compared value, used by the equipment
// info screen, its level-up animation and the quality-up result.
#include <string>

#include "combat/tables/AttData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UITemplate.h"

namespace game {

class UIAttDataDes : public engine::Component {
public:
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> attname, attvalue, attcomparevalue;

    // An inactive row: icon, name on the left, value and compared value on the right.
    static UITemplate Template();

    void SetInfo(const AttData& data);
    // The value with its green bonus part.
    void SetBaseInfo(const AttData& data);
    void SetCompareInfo(const AttData& left, const AttData& right);
    void SetCompareInfo(const std::string& name, const std::string& left, const std::string& right);

private:
    void Show(const std::string& name, const std::string& value);

    AttData m_attdata, m_compareattdata;
};

}  // namespace game

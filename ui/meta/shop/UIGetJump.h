#pragma once
// The item-source popup: where gold and upgrade materials are earned, one entry per source with
// a go-to button.
#include <vector>

#include "Item.pb.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/IGetJumpScreen.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"
#include "ui/meta/kit/RowPool.h"
#include "ui/meta/shop/JumpType.h"

namespace game {

class UIGetJump : public UIBase, public IGetJumpScreen {
public:
    static constexpr UIType uitype = UIType::UIGetJump;

    // --- Template ---
    engine::Ref<engine::SceneObject> content;
    UITemplate itemmodel;  // one entry, carrying a UIGetJumpItem
    std::vector<JumpType> goldjump, equipplusjump;

    std::vector<JumpType> m_jumplist;

    // The entries for the item's group: gold, or equipment and weapon materials; any other group
    // keeps the list in use. Called again, it reuses the entries it made.
    void SetInfo(const rec::Item& item) override;
    void CloseUI() { OnUIClose(); }

private:
    RowPool m_rows;
};

}  // namespace game

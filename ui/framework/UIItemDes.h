#pragma once
// The item details popup, opened from a tapped item cell: the item's cell, its name, description
// and where it comes from. The variant with a go-to button (UIItemDesHaveGoToBtn) also opens the
// list of the item's sources.
#include <string>

#include "Item.pb.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class UIItemDes : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIItemDes;
    static constexpr int kGoToText = 44702;
    static constexpr int kCloseText = 10106;

    // --- Template ---
    engine::Ref<engine::RectTransform> itempos;
    engine::Ref<engine::Text> nametext, destext, sourcetext;

    // The popup; with the go-to button for UIItemDesHaveGoToBtn.
    static UITemplate Template(bool goToButton);

    void SetInfo(const rec::Item& item);
    void OnClickGoToBtn();
    void CloseUI() { OnUIClose(); }

    const rec::Item& item() const { return m_item; }
    UIItemBox* itembox() const { return m_itembox.Get(); }

private:
    engine::Ref<UIItemBox> m_itembox;
    rec::Item m_item;
};

}  // namespace game

#pragma once
// The cell of one item in every list of items (loot, rewards, prices, materials): the item's
// board, its icon and, for the counted kinds, its count. Screens copy the screen manager's
// template (UIManager.itembox, made by Template) and fill the copy with SetItemInfor.
#include <memory>
#include <string_view>

#include "Item.pb.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/framework/UITemplate.h"

namespace engine {
class Button;
struct Image;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class UIItemBox : public engine::Component {
public:
    static constexpr float kSide = 150;       // the cell's side in canvas units
    static constexpr float kEquipIconSide = 136;

    engine::Ref<engine::UIImage> di;          // the board
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> numtext;        // the count
    engine::Ref<engine::Text> singletext;     // the count on one line, hidden until SetSingleText
    engine::Ref<engine::Button> itembtn;      // the tap area

    // The inactive cell under parent (the scene's root when null), its fields set.
    static UITemplate Template();

    // Board, icon and count by the item's group; an item without a record or a kind shows an
    // empty cell (logged).
    void SetItemInfor(const rec::Item& item);
    void SetNum(int num);
    void SetNum(std::string_view text);
    // Moves the count to the single-line label, in the count's colour.
    void SetSingleText();
    void SetScale(engine::Vector3 scale);
    // Enables or disables the tap area.
    void SetItemBtnState(bool on);
    // What a tap does: 0 the item details, 1 the details with where to get it, else nothing.
    void SetBtnState(int state) { m_btnstate = state; }

    // With state 0 opens the item details (UIItemDes), with 1 the details with where to get it
    // (UIItemDesHaveGoToBtn), and shows the cell's item there; any other state does nothing.
    void OnClickItemBox();

    const rec::Item* item() const { return m_item.get(); }
    int btnstate() const { return m_btnstate; }

private:
    void SetBoard(const std::shared_ptr<const engine::Image>& board, int quality);
    void SetIcon(const std::shared_ptr<const engine::Image>& picture, bool equip);

    std::shared_ptr<rec::Item> m_item;
    int m_btnstate = 0;
};

}  // namespace game

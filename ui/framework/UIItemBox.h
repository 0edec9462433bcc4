#pragma once
// The cell of one item in every list of items (loot, rewards, prices, materials): the item's
// board, its icon and, for the counted kinds, its count. Screens copy the screen manager's
// template (UIManager.itembox, made by Template) and fill the copy with SetItemInfor.
#include <memory>
#include <optional>
#include <string_view>

#include "Item.pb.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/framework/UITemplate.h"

namespace engine {
class Button;
struct Image;
class RectTransform;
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
    engine::Ref<engine::RectTransform> addnumpos;  // where the gain float rises
    UITemplate uiaddnumanimation;             // the gain float (carries a UIAddNumAnimation)
    static constexpr float kAddNumSeconds = 2;

    // The inactive cell under parent (the scene's root when null), its fields set.
    static UITemplate Template();

    // Board, icon and count by the item's group; an item without a record or a kind shows an
    // empty cell (logged).
    void SetItemInfor(const rec::Item& item);
    // A count of what is got so far: int(count x fill) of count ("3/7"; a piece shows 0/1 until
    // the fill reaches 1). With the gain float on, a rise of the count floats "+" and the rise.
    void SetItemInforFill(const rec::Item& item, float fill);
    // Shows got "/" total as the count so far; with the gain float on, a rise floats as above.
    void SetGot(int got, int total);
    // The piece's board by quality and its icon, no count.
    void SetEquip(const rec::Item& equip);
    // have "/" need, white when enough, light red when short.
    void SetNum(int have, int need);
    void SetAddNumState(bool on) { m_isAddNum = on; }
    // Floats the rise of the shown count since the last announced one, once (while on screen).
    void PlayAddNum();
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

    // Dresses a cell's board: the picture when there is one, else the skin's card in the
    // quality's colour, so a missing picture still shows the quality.
    static void DressBoard(engine::UIImage& board, const std::shared_ptr<const engine::Image>& picture, int quality);

    const rec::Item* item() const { return m_item.get(); }
    int btnstate() const { return m_btnstate; }

private:
    struct Look {
        bool counted, equip;
    };
    // The record, board and icon of the item and an empty count; nothing for an unknown item.
    std::optional<Look> ShowItem(const rec::Item& item);
    void SetBoard(const std::shared_ptr<const engine::Image>& board, int quality);
    void SetIcon(const std::shared_ptr<const engine::Image>& picture, bool equip);

    std::shared_ptr<rec::Item> m_item;
    int m_btnstate = 0;
    bool m_isAddNum = false;
    int newnum = 0, oldnum = 0;  // the partial count last shown and the one already announced
};

}  // namespace game

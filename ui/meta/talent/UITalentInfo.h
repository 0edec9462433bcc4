#pragma once
// The talent detail popup: a learned talent's icon, name, level and current value, the badge of
// its chosen rune, and one cell per rune; selecting a reached rune and confirming chooses it.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"
#include "ui/meta/kit/RowPool.h"

namespace game {

class DataAction;
class UIRuneItem;

class UITalentInfo : public UIBase {
public:
    static constexpr UIType uitype = UIType::UITalentInfo;
    static constexpr int kLevelText = 11002;
    static constexpr int kDispatchTalentId = 9;  // its rune changes the dispatch run times
    static constexpr float kCellSpacing = 200;

    // --- Set by the template ---
    engine::Ref<engine::UIImage> talenticon;
    engine::Ref<engine::Text> talentname, level, talentdes;
    engine::Ref<engine::UIImage> runeicon;
    engine::Ref<engine::SceneObject> runebadge;
    UITemplate runeitem;  // makes one rune cell
    engine::Ref<engine::RectTransform> itemcontent;
    engine::Ref<engine::RectTransform> choosepic;
    engine::Ref<engine::Text> runedes;
    engine::Ref<engine::Button> choosebtn;
    engine::Ref<engine::Text> choosecaption;

    void SetTalentInfo(int slot);
    void SetCurrTalentInfo();
    void SetChooseRuneInfo();
    void OnClickRuneItemCallBack(UIRuneItem& cell);
    void OnClickChooseBtn();
    void OnTalentChooseRune(DataAction& done);
    void SetFontMeterial(int index);
    void CloseUI() { OnUIClose(); }
    // The first rune cell the talent reached, else the first cell (tutorial hook).
    engine::RectTransform* GetTutorialRectTransform() const;

    int Slot() const { return m_slot; }
    UIRuneItem* Chosen() const;
    std::vector<UIRuneItem*> Cells() const;

    void Awake() override;

private:
    int m_slot = -1;
    engine::Ref<UIRuneItem> m_chooseruneitem;
    RowPool m_cells;
};

}  // namespace game

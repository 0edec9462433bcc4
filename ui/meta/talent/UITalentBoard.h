#pragma once
// Lobby page 0, the talent page: the nine talent cells, the level-up button that raises a talent
// drawn at random for a growing gold price, and the summary of what the learned talents and their
// runes give. A level-up hops a highlight over the talents that can still grow, lands on the
// drawn one and opens the level-up result popup.
#include <vector>

#include "core/GameSound.h"
#include "data/inventory/RedPointItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/kit/RowPool.h"
#include "ui/meta/lobby/ILobbyPage.h"

namespace game {

class DataAction;
class UITalentItem;

class UITalentBoard : public engine::Component, public ILobbyPage {
public:
    static constexpr int kListenerPriority = 10;
    static constexpr int kCountText = 11018;
    static constexpr int kNeedLevelText = 11020;
    static constexpr int kAllMaxText = 11024;
    static constexpr int kFailedText = 15012;
    static constexpr float kHopRealSeconds = 0.1f;
    static constexpr float kBlinkSeconds = 0.5f;

    // --- Set by the template ---
    std::vector<engine::Ref<UITalentItem>> talentitemlist;  // cell i shows talent slot i
    engine::Ref<engine::Button> levelupbtn;
    engine::Ref<engine::Text> btnname, goldcosttext, counttext, needleveltext, canLevelUpCounttext;
    engine::Ref<engine::RectTransform> choosepic;  // the highlight
    GameSound::Clip awakesound;                    // played at every hop
    engine::Ref<engine::RectTransform> redpointpos;
    UITemplate talentdes;                          // makes one summary line
    engine::Ref<engine::RectTransform> descontent;

    void ResetInfo() override { SetTalentBoardInfo(); }
    void SetTalentBoardInfo();
    void BtnStateChange();
    void OnSetTalentDesInfo();
    void OnClickLevelUpBtn();
    void OnTalentLevelUp(DataAction& done);
    // The icon of the first talent with a rune it reached (tutorial hook); null when none.
    engine::RectTransform* GetTutorialRectTransform() const;

    bool CanClick() const { return m_iscanclick; }
    // Slots of the cells that can still grow, in cell order (rebuilt at every refresh).
    std::vector<int> Candidates() const;
    // The slots the last level-up's highlight visited, ending on the drawn talent.
    const std::vector<int>& LastHops() const { return m_hops; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UITalentItem* Cell(int slot) const;
    void MoveHighlight(int slot);
    void SetHighlightAlpha(float a);
    void SetButtonUsable(bool on);
    engine::Task LevelUpAnimation(int drawnSlot);
    void EndRandom(int drawnSlot);

    bool m_iscanclick = true;
    std::vector<int> m_randomtalentitemlist;  // candidate slots
    std::vector<int> m_hops;
    RowPool m_lines;
    engine::Ref<RedPointItem> m_redpointitem;
};

}  // namespace game

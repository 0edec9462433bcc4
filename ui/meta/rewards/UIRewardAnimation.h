#pragma once
// The reward fly-in that ends every reward granted on the lobby: copies of the header's gold, gem
// and energy icons and cells of the granted equipment and materials appear at a spawn point,
// scatter, dip away from their target and fly into the header's counters or to the equipment
// target while the equipment page button pulses; the counters count up from the numbers the lobby
// remembers to the saved ones. An overlay, never a stacked screen: made from the screen manager's
// template (Create does it) while the lobby screen exists, it destroys itself, and whatever way it
// goes every counter it registered ends on its saved number.
#include <memory>
#include <vector>

#include "data/record/Item.h"
#include "data/record/ItemGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class ItemConfig;
class UIItemBox;
class UIMain;

class UIRewardAnimation : public engine::Component {
public:
    static constexpr UIType uitype = UIType::UIRewardAnimation;

    // --- Editor values ---
    int equipshownum = 5;
    int currencyshownum = 15;
    engine::Vector3 equipitemscale{0.5f, 0.5f, 0.5f};
    float showtime = 1;
    float spacetime = 0.2f;
    float randomtime = 0.8f;
    float startdowntime = 1.5f;  // from the copy's start
    float downtime = 0.5f;
    float startuptime = 0.5f;  // from the dip's start
    float uptime = 1;
    float closetime = 4;
    float down = 20;
    engine::Vector2 randomrange{200, 200};
    float starttextchangetime = 1.5f;
    float eachtextchangetime = 0.05f;
    int textchangecount = 10;
    float startscaletime = 1;
    float bigscaletime = 0.5f;
    engine::Ease bigdoease = engine::Ease::Linear;
    engine::Vector3 scalevalue{1.3f, 1.3f, 1};
    float startsmallscaletime = 0.5f;  // from the growth's start
    float smallscaletime = 0.2f;
    engine::Ease smalldoease = engine::Ease::Linear;
    float startsoundtime = 1;

    // --- Template ---
    engine::Ref<engine::RectTransform> centerpos, contenttrans;
    std::shared_ptr<const engine::AudioClip> currencyclip, equipclip;

    // The overlay without its targets (they come from the lobby when it wakes).
    static UITemplate Template();
    // Makes the fly-in from the current screen manager's template under its screen parent and
    // plays it; null (logged) without a manager, a template or a lobby screen.
    static UIRewardAnimation* Create(const ItemList& itemdatalist, engine::Vector3 pos, bool isCenter);

    // Plays the fly-in of the granted items from pos, or from centerpos when isCenter.
    void SetInfo(const ItemList& itemdatalist, engine::Vector3 pos, bool isCenter);
    void CloseUI();

    // The numbers a counter shows at its count-up steps: start plus k x (final - start) / count,
    // summed in single precision and truncated toward zero.
    static std::vector<int> CountSteps(int start, int final, int count);

    // --- What it shows (tests) ---
    const std::vector<engine::Ref<engine::UIImage>>& currencyCopies(ItemGroup group) const;
    const std::vector<engine::Ref<UIItemBox>>& itemCells() const { return m_cells; }
    const ItemList& equipList() const { return m_equiplist; }
    const ItemList& equipPlusList() const { return m_equippluslist; }
    int runningRoutines() const { return m_routines; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Counter {
        engine::Ref<engine::Text> text;
        int num;
        ItemGroup group;
    };

    void AddCurrency(ItemGroup group, int total);
    void AddCells(const ItemList& items);
    engine::Task CurrencyAnimationPlay(std::vector<engine::Ref<engine::UIImage>> objlist,
                                       engine::Ref<engine::RectTransform> currencypos);
    engine::Task EquipAnimationPlay(std::vector<engine::Ref<UIItemBox>> objlist);
    engine::Task EquipMoveEndAnimation();
    engine::Task PlayTextChange(engine::Ref<engine::Text> text, ItemGroup type);
    void StartRoutine(engine::Task task);
    // One copy's flight: fade in, scatter, dip by dipSign x down, fly to target, vanish.
    void Fly(engine::RectTransform& rt, const std::vector<engine::Graphic*>& fadeIn,
             const std::vector<engine::Graphic*>& vanish, float dipSign, engine::Vector3 target);
    std::string CounterText(int value, ItemGroup group) const;
    int MaxEnergy() const;

    engine::Ref<UIMain> m_uimain;
    engine::Ref<engine::Text> goldtext, gemtext, energytext;
    engine::Ref<engine::RectTransform> goldpos, gempos, energypos, equippos;
    UITemplate m_itemmode;
    ItemList m_equiplist, m_equippluslist;
    std::vector<Counter> m_counters;  // the parallel text, number and group lists, as one
    engine::Vector3 m_pos;
    std::vector<engine::Ref<engine::UIImage>> m_copies[3];
    std::vector<engine::Ref<UIItemBox>> m_cells;
    int m_routines = 0;
};

}  // namespace game

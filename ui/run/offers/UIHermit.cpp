/*
 * Draws one buff for each side on Awake, deals them to the rows, and closes the screen after the
 * first choice or, from Start, when both sides came up empty.
 */
#include "ui/run/offers/UIHermit.h"

#include "core/GameMain.h"
#include "data/run/GameData.h"
#include "engine/log/Log.h"
#include "ui/run/RunBuffGrant.h"
#include "ui/run/offers/UIBuffItem.h"

namespace game {

void UIHermit::Awake() {
    m_isChoose = false;
    m_buffdatalist.clear();
    GameData* run = GameMain::ChosenRun();
    for (rec::BuffData::BuffRandomType side : {rec::BuffData::HermitLeft, rec::BuffData::HermitRight}) {
        BuffDataConfig::BuffList drawn;
        if (run) drawn = BuffDataConfig::GetIns().GetRandomBuff(1, *run, BuffDataConfig::PlayerWeaponType(), side);
        // An empty side keeps its place as null, so index 0 stays the left and 1 the right: with
        // only a right buff the list is {null, buff} and row 0 is hidden.
        m_buffdatalist.push_back(drawn.empty() ? nullptr : drawn.front());
    }
    for (size_t i = 0; i < uibuffitemlist.size(); ++i) {
        UIBuffItem* row = uibuffitemlist[i].Get();
        if (!row) continue;
        const BuffData* buff = i < m_buffdatalist.size() ? m_buffdatalist[i] : nullptr;
        row->SetInfo(buff, engine::Ref<engine::SceneObject>(&gameObject()));
        row->gameObject().SetActive(buff != nullptr);
    }
}

void UIHermit::Start() {
    for (const BuffData* buff : m_buffdatalist)
        if (buff) return;
    engine::LogWarning("UIHermit: neither hermit pool offers a buff for this run; the offer is skipped");
    OnUIClose();
}

void UIHermit::OnBuffChoose(const BuffData& buff) {
    if (m_isChoose) return;
    // Set before the grant, so a further click on either row while the screen closes cannot take a
    // second buff.
    m_isChoose = true;
    RunBuffGrant::Take(buff, "UIHermit");
    OnUIClose();
}

}  // namespace game

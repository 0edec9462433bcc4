/*
 * Draws the result of a finished compose and runs the video retry after a failure. Awake builds
 * four cells from the compose board's cell template; SetInfo stores the old piece and the action,
 * then fills either the failure cell or the three success cells. The retry hands the same action
 * object to a video action, so its callback only has to call ResetInfo, which runs SetInfo again
 * on the stored pair and reads the piece the action then holds. SetInfo needs Awake to have run,
 * because the cells it fills are made there.
 */
#include "ui/meta/compose/UIQualityUpSuccess.h"

#include <string>

#include "combat/tables/AttDataConfig.h"
#include "data/equipment/Equip.h"
#include "data/equipment/EquipData.h"
#include "data/texts/TextData.h"
#include "data/transactions/DataActionManager.h"
#include "data/transactions/VideoBridge.h"
#include "data/upgrades/EquipQualityUpAction.h"
#include "data/upgrades/VedioAgainEquipUpQulityAction.h"
#include "engine/log/Log.h"
#include "online/TrackingManager.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/meta/compose/ComposeTexts.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"
#include "ui/meta/compose/UIQualityUpAnimation.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/rewards/UIAttDataDes.h"
#include "ui/meta/rewards/UIShowReward.h"

namespace game {
namespace {

// An attribute as the player reads it: its display record's name and value text. A type the
// display table does not list still shows, by its type name and a plain number.
struct ShownAtt {
    std::string name, value;
};

ShownAtt Shown(AttType type, float value) {
    AttData att = AttDataConfig::GetAttDataByType(type);
    att.Value = value;
    // A nameID of 0 is the test for a type without a display record; the value is then formatted
    // with FloatValue2.
    if (att.nameID == 0) return {std::string(AttTypes::Name(type)), AttData::FormatValue(value, rec::AttData::FloatValue2)};
    return {att.Name(), att.ValueStr()};
}

// The main attribute of the piece's record valued at a quality and level.
ShownAtt MainAtt(const rec::ItemData& data, int quality, int level) {
    return Shown(static_cast<AttType>(data.equipdata().baseatt()), EquipData::GetMainAttValue(data, quality, level));
}

// The extra attribute the quality step reaches, as name "+" value; empty when the record lists
// none for it.
std::string NewAtt(const rec::ItemData& data, int quality) {
    const auto& types = data.equipdata().attdatas();
    const auto& values = data.equipdata().attvalues();
    // Quality 1 reads entry 0 and quality 3 reads entry 2. Quality 0 gives -1, which the range
    // test below turns away.
    const int i = quality - 1;
    // Names and values are two parallel lists, so the index has to fit both of them.
    if (i < 0 || i >= types.size() || i >= values.size()) {
        engine::LogWarning("UIQualityUpSuccess: record " + std::to_string(data.id()) +
                           " has no extra attribute for quality " + std::to_string(quality));
        return "";
    }
    const ShownAtt att = Shown(static_cast<AttType>(types.Get(i)), values.Get(i));
    return att.name + "+" + att.value;
}

}  // namespace

void UIQualityUpSuccess::Awake() {
    // The toggle starts hidden. The retry choice itself lives in isCanShowVedioAgain, which is set
    // below even when the template has no toggle.
    if (engine::Toggle* t = vediotoggle.Get()) t->gameObject().SetActive(false);
    MetaWidgets::SetText(cancount, "");
    isCanShowVedioAgain = VideoBridge::Get().HasVedio();
    if (isCanShowVedioAgain) TrackingManager::GetIns().ShowVideoBtn(kVideoPlacement);
    if (engine::Toggle* t = vediotoggle.Get()) t->SetIsOnWithoutNotify(isCanShowVedioAgain);
    // Has to be set before the MakeCell calls, which return null while there is no template.
    m_equipeditem = UIEquipLevelUpQuality::EquipCellTemplate();
    m_newflash = MakeCell(newequipflashpos);
    m_new = MakeCell(newequippos);
    m_old = MakeCell(oldequippos);
    m_failure = MakeCell(failurepos);
}

// Returns null when the anchor or the template is missing. Fill skips null cells, so a missing
// anchor costs one cell and not the whole result.
UIItemBoxEquip* UIQualityUpSuccess::MakeCell(const engine::Ref<engine::RectTransform>& at) {
    engine::RectTransform* parent = at.Get();
    engine::SceneObject* obj = parent && m_equipeditem ? m_equipeditem(&parent->transform()) : nullptr;
    if (!obj) return nullptr;
    obj->transform().SetLocalPosition({0, 0, 0});
    return obj->GetComponent<UIItemBoxEquip>();
}

void UIQualityUpSuccess::Fill(const engine::Ref<UIItemBoxEquip>& ref, const rec::Item& piece) {
    UIItemBoxEquip* cell = ref.Get();
    if (!cell) return;
    cell->gameObject().SetActive(true);
    cell->SetInfo(piece);
    cell->CloseBtn();
}

// Success is read from the two stored pieces and not from a flag: quality 3 to 4 is a success, 3
// to 3 a failure. Before the first SetInfo both are empty and the answer is false.
bool UIQualityUpSuccess::IsSuccess() const {
    return m_oldequip && m_newequip && m_oldequip->equip().quality() < m_newequip->equip().quality();
}

UIItemBoxEquip* UIQualityUpSuccess::newflash() const { return m_newflash.Get(); }
UIItemBoxEquip* UIQualityUpSuccess::failurecell() const { return m_failure.Get(); }

void UIQualityUpSuccess::SetInfo(const rec::Item& old, std::shared_ptr<EquipQualityUpAction> action) {
    // An action without pieces leaves the earlier result in place; the call to front() below
    // relies on this test.
    if (!action || action->m_equiplist.empty()) return;
    // When ResetInfo is the caller, old is the content of m_oldequip itself and this assignment
    // changes nothing.
    m_oldequip = old;
    m_elua = std::move(action);
    const rec::Item* owned = m_elua->Piece();
    // The piece is copied, so what the screen shows changes only when SetInfo runs again.
    m_newequip = owned ? *owned : m_elua->m_equiplist.front();
    // A failure fills one cell with the unchanged piece and leaves the success cells and attribute
    // rows untouched.
    if (!IsSuccess()) {
        Fill(m_failure, *m_oldequip);
        return;
    }
    Fill(m_newflash, *m_newequip);
    Fill(m_new, *m_newequip);
    Fill(m_old, *m_oldequip);
    const int oldq = m_oldequip->equip().quality();
    const int newq = m_newequip->equip().quality();
    if (UIAttDataDes* row = levelattitem.Get())
        row->SetCompareInfo(TextData::GetIns().GetText(compose_text::kLevelCap), std::to_string(EquipData::GetMaxPlusLevel(oldq)),
                     std::to_string(EquipData::GetMaxPlusLevel(newq)));
    const rec::ItemData* data = Equip::EquipData(*m_newequip);
    if (!data) return;
    if (UIAttDataDes* row = addattitem.Get()) {
        // Each side is valued at its own quality and level, so a level change during the compose
        // shows up too. The name is taken from the old side, as both use the base attribute of one
        // record.
        const ShownAtt before = MainAtt(*data, oldq, m_oldequip->equip().level());
        row->SetCompareInfo(before.name, before.value, MainAtt(*data, newq, m_newequip->equip().level()).value);
    }
    MetaWidgets::SetText(newatttext, NewAtt(*data, newq));
}

void UIQualityUpSuccess::ResetInfo() {
    for (const auto* ref : {&m_newflash, &m_new, &m_old, &m_failure})
        if (UIItemBoxEquip* c = ref->Get()) c->transform().SetLocalPosition({0, 0, 0});
    // The old piece is still the one from before the roll. If a retry lifts it from quality 3 to
    // 4, SetInfo compares 3 with 4 and the failure screen becomes a success screen.
    if (m_oldequip && m_elua) SetInfo(*m_oldequip, m_elua);
}

void UIQualityUpSuccess::OnClickToggle() {
    if (engine::Toggle* t = vediotoggle.Get()) isCanShowVedioAgain = t->isOn();
}

void UIQualityUpSuccess::OnClickBtn() {
    // The confirm button retries only after a failure with the option still on; in every other
    // case it closes the screen.
    if (IsSuccess() || !isCanShowVedioAgain) return CloseUI();
    // One retry per compose: the option goes away as it is used.
    isCanShowVedioAgain = false;
    if (engine::Toggle* t = vediotoggle.Get()) {
        t->SetIsOnWithoutNotify(false);
        t->gameObject().SetActive(false);
    }
    OnClickVedioAgain();
}

void UIQualityUpSuccess::OnClickVedioAgain() {
    if (!VideoBridge::Get().HasVedio()) {
        if (UIManager* ui = UIManager::Ins.Get()) ui->PushUITextTiShi(TextData::GetIns().GetText(compose_text::kNoVideo));
        return;
    }
    // Hidden while the retry runs, so the screen cannot be confirmed away before the callback
    // brings the button back.
    MetaWidgets::Show(closebtn, false);
    engine::Ref<UIQualityUpSuccess> self(this);
    DataActionManager::GetIns().AddAction(std::make_shared<VedioAgainEquipUpQulityAction>(
        m_elua, engine::Ref<engine::SceneObject>(&gameObject()), [self](DataAction& done) {
            if (UIQualityUpSuccess* s = self.Get()) s->OnVedioAgainEquipQualityUp(done);
        }));
}

void UIQualityUpSuccess::OnVedioAgainEquipQualityUp(DataAction& done) {
    // Whatever the video did, the screen can be left again.
    MetaWidgets::Show(closebtn, true);
    if (!dynamic_cast<VedioAgainEquipUpQulityAction*>(&done) || !done.reslt) return;
    // Goes before the animation's reset, so m_newequip and IsSuccess already describe the new roll
    // when the animation restarts.
    ResetInfo();
    if (auto* anim = gameObject().GetComponent<UIQualityUpAnimation>(); anim && m_oldequip)
        anim->ResetInfo();
    if (UIManager* ui = UIManager::Ins.Get())
        if (auto* board = ui->GetUIResByTypeLast(UIType::UIEquipLevelUpQuality)
                              .Get<UIEquipLevelUpQuality>(UIType::UIEquipLevelUpQuality))
            board->ResetInfo();
}

void UIQualityUpSuccess::CloseUI() {
    UIManager* ui = UIManager::Ins.Get();
    if (ui && m_spendreturn && !m_spendreturn->empty()) {
        // The list is pushed while this screen is still open, then looked up as the top screen. If
        // something else is on top, the lookup gives null and the lobby header is redrawn instead.
        ui->AddUI(UIAddEvent(UIType::UIShowReward, UIAddType::Push));
        if (auto* list = ui->GetTopUIRes().Get<UIShowReward>(UIType::UIShowReward)) {
            list->SetInfo(*m_spendreturn);
        } else if (UIMain* main = UIMain::Current()) {
            // Without the list the header would stay frozen at its old counts.
            engine::LogWarning("UIQualityUpSuccess: no returned-items list opened; the lobby header is redrawn instead");
            main->isRefresh = true;
            main->SetInfo();
        }
    }
    OnUIClose();
}

}  // namespace game

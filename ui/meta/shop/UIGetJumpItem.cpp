#include "ui/meta/shop/UIGetJumpItem.h"

#include <array>

#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"

namespace game {
namespace {

constexpr std::array<UIGetJumpItem::Source, 4> kSources{{
    {ShopTexts::kJumpLevel, ScrollPage::Level, -1},
    {ShopTexts::kJumpDailyTask, ScrollPage::Tasks, 0},
    {ShopTexts::kJumpAchievement, ScrollPage::Tasks, 1},
    {ShopTexts::kJumpShop, ScrollPage::Shop, -1},
}};

}  // namespace

UIGetJumpItem::Source UIGetJumpItem::SourceOf(JumpType jumptype) {
    const auto i = static_cast<size_t>(jumptype);
    return i < kSources.size() ? kSources[i] : kSources[0];
}

bool UIGetJumpItem::IsUnlocked(JumpType jumptype) {
    const PrefileData* record = PrefileData::GetIns();
    switch (jumptype) {
        case JumpType::DailyTask:
        case JumpType::Achievement: return record && record->TaskIsUnLock();
        case JumpType::Shop: return !record || record->ShopIsUnLock();
        case JumpType::Level: break;
    }
    return true;
}

void UIGetJumpItem::SetInfo(JumpType jumptype) {
    m_jumptype = jumptype;
    MetaWidgets::SetText(destext, ShopUi::Text(SourceOf(jumptype).textId));
    gameObject().SetActive(IsUnlocked(jumptype));
}

void UIGetJumpItem::OnClickGoToBtn() {
    const Source source = SourceOf(m_jumptype);
    if (UIMain* main = UIMain::Current())
        if (ScrollPage* pages = main->ScrollPage.Get()) pages->OnPageBtn(source.page);
    // The tasks page picks its tab itself once it is built; until then it opens as it is.
    if (source.tab >= 0) engine::Log("item source: the tasks page opens on tab " + std::to_string(source.tab));
    if (UIManager* ui = UIManager::Ins.Get()) ui->RemoveAllUI();
}

}  // namespace game

/*
 * Maps a source to its text, lobby page and task tab, and hides entries whose page is locked.
 * SetInfo remembers the source, and the go-to button later looks it up again through SourceOf. The
 * jump drives the lobby's ScrollPage first, then the tab on the mission board, and last clears the
 * stacked screens.
 */
#include "ui/meta/shop/UIGetJumpItem.h"

#include <array>

#include "data/record/PrefileData.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"
#include "ui/meta/tasks/UIMissionBoard.h"

namespace game {
namespace {

// Indexed by the numeric value of JumpType, so the order of the rows must follow that enum.
constexpr std::array<UIGetJumpItem::Source, 4> kSources{{
    {ShopTexts::kJumpLevel, ScrollPage::Level, -1},
    {ShopTexts::kJumpDailyTask, ScrollPage::Tasks, UIMissionBoard::Daily},
    {ShopTexts::kJumpAchievement, ScrollPage::Tasks, UIMissionBoard::Achievement},
    {ShopTexts::kJumpShop, ScrollPage::Shop, -1},
}};

UIMissionBoard* TasksBoard(const ScrollPage& pages) {
    if (pages.uipagelist.size() <= ScrollPage::Tasks) return nullptr;
    engine::SceneObject* page = pages.uipagelist[ScrollPage::Tasks].Get();
    return page ? page->GetComponentInChildren<UIMissionBoard>(true) : nullptr;
}

}  // namespace

UIGetJumpItem::Source UIGetJumpItem::SourceOf(JumpType jumptype) {
    const auto i = static_cast<size_t>(jumptype);
    // A value beyond the table falls back to the level source.
    return i < kSources.size() ? kSources[i] : kSources[0];
}

bool UIGetJumpItem::IsUnlocked(JumpType jumptype) {
    const PrefileData* record = PrefileData::GetIns();
    switch (jumptype) {
        case JumpType::DailyTask:
        case JumpType::Achievement: return record && record->TaskIsUnLock();
        // With no player record the shop counts as open, whereas the task sources above count as
        // locked.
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
        if (ScrollPage* pages = main->ScrollPage.Get()) {
            pages->OnPageBtn(source.page);
            if (source.tab >= 0)
                if (UIMissionBoard* tasks = TasksBoard(*pages)) tasks->OnClickTaskBtn(source.tab);
        }
    if (UIManager* ui = UIManager::Ins.Get()) ui->RemoveAllUI();
}

}  // namespace game

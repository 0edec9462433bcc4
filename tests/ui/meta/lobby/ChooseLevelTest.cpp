#include "core/GameEvent.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/meta/lobby/LobbyFixture.h"
#include "ui/meta/lobby/UIChooseLevel.h"
#include "ui/meta/lobby/UILevelItem.h"

namespace game::test {
namespace {

class ChooseLevelTest : public LobbyFixture {
public:
    UIChooseLevel& OpenChooser(UIMain& lobby) {
        Board(lobby).OnClickChooseLevel();
        UIChooseLevel* chooser = UIManager::Ins->GetTopUIRes().Get<UIChooseLevel>(UIType::UIChooseLevel);
        EXPECT_NE(chooser, nullptr);
        return *chooser;
    }
    // A slow drag released at card i; the carousel glides there and settles.
    static void ReleaseAt(UIChooseLevel& chooser, int card) {
        engine::PointerEventData ev;
        chooser.OnBeginDrag(ev);
        chooser.SetCurrectValue(static_cast<float>(card) / static_cast<float>(chooser.PageCount - 1));
        chooser.OnEndDrag(ev);
        Run(1.5f);
    }
};

TEST_F(ChooseLevelTest, CardsPanelAndChoice) {
    UIMain& lobby = Lobby();
    UIChooseLevel& chooser = OpenChooser(lobby);
    Run(1);
    ASSERT_EQ(chooser.Cards().size(), 3u);  // two chapters and the empty card
    EXPECT_EQ(chooser.levelName->text(), "1.Forest");
    EXPECT_EQ(chooser.chapterProgress->text(), "Progress: 0/10");
    EXPECT_TRUE(chooser.choosebtn->activeSelf());
    EXPECT_FLOAT_EQ(chooser.Cards()[0]->transform().localScale().x, 1);  // the settled card grew
    EXPECT_FLOAT_EQ(chooser.Cards()[1]->transform().localScale().x, 0.8f);

    ReleaseAt(chooser, 1);  // locked: its condition, no choose button
    EXPECT_EQ(chooser.levelName->text(), "2.Caves");
    EXPECT_EQ(chooser.chapterProgress->text(), "Maps: 10");
    EXPECT_EQ(chooser.canlocktext->text(), "Clear chapter 1 to unlock");
    EXPECT_FALSE(chooser.choosebtn->activeSelf());
    chooser.OnClickChooseLevel();  // a stale tap on a locked card saves nothing
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIChooseLevel);

    ReleaseAt(chooser, 2);  // the empty card hides the panel
    EXPECT_FALSE(chooser.toprect->gameObject().activeSelf());
    EXPECT_FALSE(chooser.choosebtn->activeSelf());

    ReleaseAt(chooser, 0);
    int changes = 0;
    GameMain::GetIns().GetGameEventSystem().AddListener(GameEvent::ChooseLevelChange, &lobby.gameObject(),
                                                        [&changes](EventData&) { ++changes; }, 100);
    chooser.OnClickChooseLevel();  // the saved card again still saves, posts and closes
    EXPECT_NE(UIManager::Ins->GetTopUIRes().uitype, UIType::UIChooseLevel);
    Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PrefileData::GetIns()->GetChooseLevelIndex(0), 0);
}

TEST_F(ChooseLevelTest, ChoosingAnOpenChapterRedrawsTheLevelPage) {
    record->Data().mutable_normalleveldatas()->Set(0, 10);
    UIMain& lobby = Lobby();
    UIChooseLevel& chooser = OpenChooser(lobby);
    Run(1);
    ReleaseAt(chooser, 1);
    EXPECT_TRUE(chooser.choosebtn->activeSelf());
    chooser.OnClickChooseLevel();
    Frame();
    EXPECT_EQ(PrefileData::GetIns()->GetChooseLevelIndex(0), 1);
    EXPECT_EQ(Board(lobby).levelitem->levelName->text(), "2.Caves");
}

}  // namespace
}  // namespace game::test

#include "autoplay/LobbyPlayer.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/ScreenButtons.h"
#include "data/inventory/RedPointItem.h"
#include "data/record/GameModeConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "ui/tutorial/TuTorialConfig.h"

namespace game {
namespace {

// How a tap picks its button: by its whole name, by the start of its name (rows and cells carry
// their id or index), or by the start of its name among those whose red point shows (the lobby's
// own hint of what is worth doing: a better piece, a piece ready for its level-up, a new rune).
enum class Pick { Name, Prefix, Marked };
// When an errand is worth running.
enum class When { Always, AllNormalCleared };

struct Tap {
    const char* name;
    Pick pick = Pick::Name;
    int times = 1;  // taps on it at most, one a beat, while it shows
};

struct Errand {
    const char* what;
    When when;
    std::vector<Tap> taps;
};

// The result popups the errands' taps open, closed whenever one shows, and the compose screen a
// lesson leaves behind it.
constexpr std::string_view kPopupCloses[] = {"RewardCloseButton",     "ShowRewardConfirmButton", "TalentLevelUpCloseButton",
                                             "UnLockCloseButton",     "GetJumpCloseButton",      "QualityUpFailureCloseButton",
                                             "QualityUpConfirmButton", "ComposeCloseButton",     "ItemDesCloseButton",
                                             "ChestCloseButton"};

// The screens a lesson opens through its hand and then leaves to the player to close.
constexpr std::string_view kLessonCloses[] = {"EquipInfoCloseButton",     "TalentInfoCloseButton", "ComposeCloseButton",
                                              "TalentLevelUpCloseButton", "RewardCloseButton",     "ShowRewardConfirmButton"};

const std::vector<Errand>& Errands() {
    static const std::vector<Errand> errands = {
        {"chapter boxes", When::Always,
         {{"LevelPageButton"}, {"LevelBoxButton"}, {"LevelBoxClaimButton", Pick::Name, 3}, {"LevelBoxCloseButton"}}},
        {"idle reward", When::Always, {{"IdleRewardButton"}, {"IdleClaimButton"}, {"IdleCloseButton"}}},
        {"achievements", When::Always,
         {{"TaskPageButton"}, {"AchievementTabButton"}, {"AchievementRewardButton", Pick::Prefix, 8}}},
        {"dispatch", When::Always,
         {{"DispatchTabButton"}, {"DispatchRewardButton", Pick::Prefix, 3}, {"DispatchStartButton", Pick::Prefix, 1}}},
        {"talents", When::Always, {{"TalentPageButton"}, {"TalentLevelUpButton", Pick::Name, 4}}},
        {"rune", When::Always,
         {{"TalentItem", Pick::Marked}, {"RuneItem", Pick::Prefix}, {"TalentChooseButton"}, {"TalentInfoCloseButton"}}},
        {"better piece", When::Always, {{"EquipPageButton"}, {"BackpackCell", Pick::Marked}, {"EquipButton"}}},
        {"better piece", When::Always, {{"BackpackCell", Pick::Marked}, {"EquipButton"}}},
        {"piece level-up", When::Always,
         {{"SlotCell", Pick::Marked}, {"EquipLevelUpButton", Pick::Name, 3}, {"EquipInfoCloseButton"}}},
        {"piece level-up", When::Always,
         {{"SlotCell", Pick::Marked}, {"EquipLevelUpButton", Pick::Name, 3}, {"EquipInfoCloseButton"}}},
        {"hard mode", When::AllNormalCleared, {{"LevelPageButton"}, {"NormalModeButton"}}},
        {"level page", When::Always, {{"LevelPageButton"}}},
    };
    return errands;
}

bool AllNormalCleared() {
    PrefileData* record = PrefileData::IsLoaded() ? PrefileData::GetIns() : nullptr;
    const int chapters = GameModeConfig::GetIns().ChapterCount(0);
    return record && record->LevelMode() == 0 && chapters > 0 && record->GetClearLevel(0) >= chapters;
}

bool Worth(When when) { return when == When::Always || AllNormalCleared(); }

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool Usable(const engine::SceneObject& obj) {
    const engine::Button* b = const_cast<engine::SceneObject&>(obj).GetComponent<engine::Button>();
    return !b || b->IsInteractable();
}

bool RedPointShows(engine::SceneObject& obj) {
    for (RedPointItem* dot : obj.GetComponentsInChildren<RedPointItem>())
        if (dot->ShowState()) return true;
    return false;
}

void Collect(engine::SceneObject& obj, const Tap& tap, std::vector<std::string>& out) {
    if (!obj.activeInHierarchy()) return;
    const engine::Graphic* g = obj.GetComponent<engine::Graphic>();
    if (g && g->raycastTarget() && g->enabled() && StartsWith(obj.name(), tap.name) && Usable(obj) &&
        (tap.pick != Pick::Marked || RedPointShows(obj)))
        out.push_back(obj.name());
    for (engine::Transform* child : obj.transform().children()) Collect(child->gameObject(), tap, out);
}

// The name of a button the tap may press that a press would reach; nothing when none shows.
std::optional<std::string> Find(const Tap& tap) {
    if (tap.pick == Pick::Name) {
        if (!ScreenButtons::FindTarget(tap.name)) return std::nullopt;
        return std::string(tap.name);
    }
    std::vector<std::string> names;
    for (engine::Canvas* canvas : engine::UISystem::Get().Canvases()) Collect(canvas->gameObject(), tap, names);
    for (const std::string& name : names)
        if (ScreenButtons::FindTarget(name)) return name;
    return std::nullopt;
}

void Pressed(std::string_view name, const char* what) {
    engine::Log("autoplay: pressed " + std::string(name) + " in the lobby (" + what + ")");
}

bool Press(const std::string& name, const char* what) {
    if (!ScreenButtons::Click(name)) return false;
    Pressed(name, what);
    return true;
}

// Presses the first of names that shows, as Press on each in turn would, with one look over the
// screens.
bool PressFirst(std::span<const std::string_view> names, const char* what) {
    const std::optional<size_t> pressed = ScreenButtons::ClickFirst(names);
    if (!pressed) return false;
    Pressed(names[*pressed], what);
    return true;
}

}  // namespace

void LobbyPlayer::Begin() {
    m_errand = m_tap = 0;
    m_taps = m_waited = m_unpointed = 0;
    m_started = true;
}

void LobbyPlayer::HandSeen() { m_unpointed = 0; }

bool LobbyPlayer::Done() const { return !m_started || m_errand >= Errands().size(); }

bool LobbyPlayer::Step() {
    if (Done()) return false;
    // A lesson leads the way through the lobby while it runs; the errands wait for it to end,
    // since a page opened under it would leave its hand pointing at a screen no longer there.
    // A lesson that shows no hand for a while waits for the player to close what it had opened
    // (it asks for the lobby's own page back); the closes are tapped then, and only then.
    if (TuTorialConfig::GetIns().isTutorial) {
        if (++m_unpointed < kLessonPatience) return true;
        if (PressFirst(kLessonCloses, "a lesson's screen closed")) m_unpointed = 0;
        return true;
    }
    if (PressFirst(kPopupCloses, "a result closed")) return true;
    while (!Done() && !Worth(Errands()[m_errand].when)) NextErrand();
    if (Done()) return false;
    StepTap();
    return true;
}

void LobbyPlayer::StepTap() {
    const Errand& errand = Errands()[m_errand];
    const Tap& tap = errand.taps[m_tap];
    if (std::optional<std::string> name = Find(tap)) {
        Press(*name, errand.what);
        m_waited = 0;
        if (++m_taps >= tap.times) NextTap();
        return;
    }
    if (++m_waited < kPatience) return;
    // A button that never showed ends its errand: the taps after it lead on from it. One that
    // showed and went (a row claimed, a level-up that used the last gold) moves on to the next.
    if (m_taps == 0) {
        NextErrand();
        m_waited = 0;
        return;
    }
    NextTap();
}

void LobbyPlayer::NextTap() {
    m_taps = 0;
    m_waited = 0;
    if (++m_tap < Errands()[m_errand].taps.size()) return;
    NextErrand();
}

void LobbyPlayer::NextErrand() {
    ++m_errand;
    m_tap = 0;
}

}  // namespace game

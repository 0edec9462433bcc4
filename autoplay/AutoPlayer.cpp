#include "autoplay/AutoPlayer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "GameData.pb.h"
#include "GameLevelData.pb.h"
#include "autoplay/AutoSteer.h"
#include "autoplay/ScreenButtons.h"
#include "autoplay/TutorialHand.h"
#include "combat/actors/ActorAttribute.h"
#include "combat/actors/AttackLayerMask.h"
#include "combat/actors/EnergyAttribute.h"
#include "combat/actors/EntityGroup.h"
#include "combat/base/CombatRun.h"
#include "combat/bullets/DamageAttribute.h"
#include "core/GameComCast.h"
#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/SystemTemplate.h"
#include "data/run/GameData.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/app/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Platform.h"
#include "level/flow/GameLevel.h"
#include "level/flow/TranslationSwitchMapState.h"
#include "ui/framework/UIManager.h"
#include "ui/tutorial/TutorialPlay.h"

namespace game {
namespace {

// Buttons that carry the game on, tried in this order: the resume offer's continue (a run cut
// short is played to its end), the start screen's start button (sign-in, then the lobby), the
// close of the lobby's unlock announcement, the level page's start button (energy paid, then
// chapter 1), the first buff of a buff offer, the close button of a buff's details, the refusal
// of a revive (which leads to the failure screen), and the exit of the end screens and of the run
// level gained (back to the lobby).
constexpr std::string_view kRunButtons[] = {"continuebtn", "StartButton", "UnLockCloseButton", "LevelStartButton",
                                             "reel0",       "close",       "closebtn",          "exitbtn"};
constexpr const char* kEnergySkillButton = "skillBar";
constexpr const char* kEnergyShopClose = "BuyPowerCloseButton";

// The end screens and what they mean.
constexpr std::pair<UIType, RunSummary::Outcome> kEndScreens[] = {
    {UIType::UIGameFinish, RunSummary::Outcome::Won},
    {UIType::UIGameFailure, RunSummary::Outcome::Lost},
};

constexpr float kDefaultAimRange = 8;
constexpr float kWalkableSlack = 0.3f;
constexpr float kChestHeight = 0.8f;
constexpr float kCornerReached = 0.3f;

// Calls visit with every member of a system that is a T, in the system's order.
template <class T, class Visit>
void ForEachMember(GameMain& root, GameComType type, Visit&& visit) {
    if (SystemTemplate* system = root.GetSystem(type))
        for (engine::ObjectId id : system->GetComList())
            if (T* com = SystemTemplate::ResolveAs<T>(id)) visit(*com);
}

// A sight line from the hero's chest to a target's: where it starts, where it heads and how long
// it is; none for a target too near to need one.
struct SightLine {
    engine::Vector3 from;
    engine::Vector3 direction;
    float distance;
};
std::optional<SightLine> LineTo(engine::Vector3 hero, engine::Vector3 target) {
    const engine::Vector3 from = hero + engine::Vector3{0, kChestHeight, 0};
    const engine::Vector3 d = target + engine::Vector3{0, kChestHeight, 0} - from;
    const float distance = d.magnitude();
    if (!(distance >= 1e-3f)) return std::nullopt;
    return SightLine{from, d / distance, distance};
}

// Sight lines from the hero's chest, drawn as the choice asks for them: whether a shot from there
// would reach a point without striking the scenery. Notes whether it drew any.
struct SightLines {
    engine::Vector3 hero;
    bool drawn = false;

    bool operator()(engine::Vector3 target) {
        static const uint32_t scenery = engine::Layers::MaskOf(engine::Layers::NameToLayer("Default"));
        const std::optional<SightLine> line = LineTo(hero, target);
        if (!line) return true;
        drawn = true;
        return !engine::PhysicsWorld::Get().Raycast(line->from, line->direction, line->distance, scenery, false);
    }
};

// Living monsters that can be shot; whether each is in sight is left to the sight lines.
void LivingMonsters(GameMain& root, const GameEntity& hero, std::vector<AutoSteer::Monster>& out) {
    const EntityGroup* own = hero.GetCom<EntityGroup>();
    const GameEntity* aimed = own ? own->Target().Get() : nullptr;
    out.clear();
    ForEachMember<EntityGroup>(root, GameComType::EntityGroup, [&](const EntityGroup& group) {
        const GameEntity* e = group.GetGameEntity().Get();
        if (group.Group == EntityGroupType::Monster && AttackLayerMask::CanAminCheck(e) && e->gameObject().activeInHierarchy())
            out.push_back({e->transform().position(), true, e == aimed});
    });
}

// A physics query first builds the colliders added since the last step, and every monster's sight
// line used to be drawn before the choice. A line the choice draws does that at the same point of
// the frame (nothing in between moves or adds a thing); when the choice drew none where one would
// have been, a query that can hit nothing (it looks in no layer) still does it, before the frame
// goes on.
void BuildAsALineWould(const SightLines& lines, const std::vector<AutoSteer::Monster>& monsters) {
    if (lines.drawn) return;
    for (const AutoSteer::Monster& m : monsters)
        if (const std::optional<SightLine> line = LineTo(lines.hero, m.position)) {
            engine::PhysicsWorld::Get().Raycast(line->from, line->direction, line->distance, 0, false);
            return;
        }
}

// The first path corner that is not where the hero already stands; the goal itself without a path.
engine::Vector3 NextCorner(engine::Vector3 from, engine::Vector3 to) {
    for (const engine::Vector3& corner : engine::NavMesh::FindPath(from, to)) {
        const float dx = corner.x - from.x, dz = corner.z - from.z;
        if (dx * dx + dz * dz > kCornerReached * kCornerReached) return corner;
    }
    return to;
}

void LootOnGround(GameMain& root, std::vector<engine::Vector3>& out) {
    out.clear();
    ForEachMember<GameCom>(root, GameComType::LootTrigger, [&](const GameCom& loot) {
        if (const GameEntity* e = loot.GetGameEntity().Get()) out.push_back(e->transform().position());
    });
}

// Bullets fired by monsters, in flight or lying burning on the floor.
void MonsterShots(GameMain& root, std::vector<engine::Vector3>& out) {
    out.clear();
    ForEachMember<DamageAttribute>(root, GameComType::DamageAttribute, [&](const DamageAttribute& bullet) {
        if (bullet.ActtackGroup != EntityGroupType::Monster) return;  // the hero's own, most of them
        if (const GameEntity* e = bullet.GetGameEntity().Get()) out.push_back(e->transform().position());
    });
}

std::optional<engine::Vector3> EndPoint(GameMain& root) {
    std::optional<engine::Vector3> out;
    ForEachMember<GameLevel>(root, GameComType::GameLevel, [&](GameLevel& level) {
        if (out) return;
        // Asked every frame; the walk state is a final class, so its type is enough.
        StateBase* state = level.CurrectState();
        if (state && typeid(*state) == typeid(TranslationSwitchMapState))
            if (const engine::SceneObject* end = static_cast<TranslationSwitchMapState*>(state)->EndPoint().Get())
                out = end->transform().position();
    });
    return out;
}

bool Walkable(engine::Vector3, engine::Vector3 to) {
    std::optional<engine::Vector3> spot = engine::NavMesh::SamplePosition(to, kWalkableSlack * 2);
    if (!spot) return false;
    const float dx = spot->x - to.x, dz = spot->z - to.z;
    return dx * dx + dz * dz <= kWalkableSlack * kWalkableSlack;
}

double SimulatedSeconds(const GameMain& root, long steps) {
    return static_cast<double>(steps) * static_cast<double>(root.FixedDelta());
}

// The process's resident memory now and at its peak, in MB; 0 where the system does not tell.
std::pair<double, double> MemoryMB() {
    double resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, rss = 0;
        if (std::fscanf(f, "%ld %ld", &pages, &rss) == 2) resident = static_cast<double>(rss) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
        std::fclose(f);
    }
    rusage usage{};
    const double peak = getrusage(RUSAGE_SELF, &usage) == 0 ? static_cast<double>(usage.ru_maxrss) / 1024.0 : 0;
    return {resident, peak > resident ? peak : resident};
}

bool InLobby() { return engine::SceneManager::Get().ActiveSceneName() == UIManager::kLobbyScene; }

}  // namespace

AutoPlayer::AutoPlayer(int runs) : m_runs(runs < 1 ? 1 : runs), m_wallStart(std::chrono::steady_clock::now()) {}

void AutoPlayer::RunFrame(long frame) {
    if (!GameMain::Exists()) return;
    // Buttons are looked for at a fixed beat from the scene's first frame, so a run plays the same
    // however long the way to its scene took.
    const std::string& scene = engine::SceneManager::Get().ActiveSceneName();
    if (scene != m_scene) {
        m_scene = scene;
        m_sceneFrames = 0;
        if (InLobby()) m_lobby.Begin();
    }
    const bool pressNow = m_sceneFrames++ % kPressEveryFrames == 0;
    if (m_quitFrame) {
        if (frame - *m_quitFrame >= kFramesAfterEnd) engine::Platform::RequestQuit();
        return;
    }
    if (m_endFrame) {
        AfterRun(frame, pressNow);
        return;
    }
    Observe();
    if (std::optional<RunSummary::Outcome> end = EndScreen()) {
        EndRun(*end, frame);
        return;
    }
    Steer();
    if (pressNow && !CloseEnergyShop(frame)) PressButtons();
}

RunSummary AutoPlayer::Summary() const {
    RunSummary s = m_summary;
    if (m_startStep) s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
    std::tie(s.residentMB, s.peakMB) = MemoryMB();
    return s;
}

void AutoPlayer::EndRun(RunSummary::Outcome outcome, long frame) {
    m_summary.outcome = outcome;
    m_endFrame = frame;
    (m_keys = MoveKeys{}).Apply();
    const RunSummary done = Summary();
    done.Print();
    // The tutorial level is a new player's lesson on the way to the lobby, not one of the runs
    // asked for.
    if (m_scene != TutorialPlay::kScene) m_done.push_back(done);
}

// The end screen settles, then its buttons lead back to the lobby, where the next run starts or,
// after the last one, the game ends.
void AutoPlayer::AfterRun(long frame, bool pressNow) {
    if (InLobby()) {
        m_endFrame.reset();
        m_startStep.reset();
        m_summary = RunSummary{};
        m_stuck = StuckGuard{};
        m_offers = RunOffers{};
        if (Finished()) m_quitFrame = frame;
        return;
    }
    if (frame - *m_endFrame >= kFramesAfterEnd && pressNow) PressButtons();
}

void AutoPlayer::Observe() {
    GameMain& root = GameMain::GetIns();
    const GameData* run = root.ChooseGameData.get();
    if (!run) return;
    // The run's clocks start with its hero, so time in the start screen and the lobby is not play.
    if (!m_startStep && root.Player.Get()) {
        m_startStep = root.LogicStepCount();
        m_wallStart = std::chrono::steady_clock::now();
    }
    if (m_startStep) m_summary.playSeconds = SimulatedSeconds(root, root.LogicStepCount() - *m_startStep);
    m_summary.kills = CombatRun::Get().KillAnyMonsterNum();
    m_summary.mapsCleared = run->Data().levelindex();
    m_summary.loot = run->Data().loots_size();
    m_offers.Note(m_summary);
    m_summary.chapterNumber = run->Data().levelgroup() + 1;
    if (const rec::GameLevelData* chapter = run->GameLevelData.get()) {
        m_summary.chapter = chapter->resname();
        m_summary.mapCount = chapter->maxlevelcount();
    }
}

void AutoPlayer::Steer() {
    GameMain& root = GameMain::GetIns();
    const GameEntity* hero = root.Player.Get();
    if (!AttackLayerMask::CanAminCheck(hero)) {
        if (!(m_keys == MoveKeys{})) (m_keys = MoveKeys{}).Apply();
        m_choiceHero = nullptr;
        return;
    }
    // The game acts on the keys in its logic steps, which come every other frame: a frame right
    // after a step runs none, so it keeps the way chosen for that step instead of choosing anew.
    const long steps = root.LogicStepCount();
    const bool justStepped = m_seenSteps && *m_seenSteps != steps;
    m_seenSteps = steps;
    AutoSteer::Situation& s = m_situation;
    s.hero = hero->transform().position();
    if (!justStepped || m_choiceHero != hero) {
        m_choice = Choose(root, *hero);
        m_choiceHero = hero;
    } else {
        BuildAsALineWould(SightLines{s.hero}, s.monsters);
    }
    const engine::Camera* cam = engine::Camera::main();
    const float heading = cam ? cam->transform().eulerAngles().y : 0.0f;
    m_keys = MoveKeys::For(m_stuck.Direction(s.hero, m_choice), heading);
    m_keys.Apply();
}

engine::Vector2 AutoPlayer::Choose(GameMain& root, const GameEntity& hero) {
    // The situation's lists keep their room from step to step.
    AutoSteer::Situation& s = m_situation;
    LivingMonsters(root, hero, s.monsters);
    SightLines lines{s.hero};
    s.sight = std::ref(lines);
    LootOnGround(root, s.loot);
    MonsterShots(root, s.hazards);
    s.endPoint = EndPoint(root);
    s.seconds = static_cast<float>(m_summary.playSeconds);
    const ActorAttribute* att = hero.GetCom<ActorAttribute>();
    const float aim = att ? att->GetAttribute(AttType::AimingRange) : 0;
    s.aimRange = aim > 0 ? aim : kDefaultAimRange;
    const engine::Vector2 wanted = AutoSteer::Choose(s, Walkable, NextCorner);
    s.sight = nullptr;  // the lines answer for this place only
    BuildAsALineWould(lines, s.monsters);
    return wanted;
}

void AutoPlayer::PressButtons() {
    // While the tutorial's hand points, the mask lets only its target be tapped, and a person
    // taps where the hand shows.
    if (std::optional<TutorialHand::Pointed> pointed = TutorialHand::Find()) {
        ScreenButtons::Tap(pointed->point);
        engine::Log("autoplay: pressed " + pointed->name + " where the tutorial's hand points");
        m_lobby.HandSeen();
        return;
    }
    if (const std::string offer = m_offers.Press(); !offer.empty()) {
        engine::Log("autoplay: pressed " + offer);
        return;
    }
    if (InLobby() && m_lobby.Step()) return;
    if (std::optional<size_t> pressed = ScreenButtons::ClickFirst(kRunButtons)) {
        engine::Log("autoplay: pressed " + std::string(kRunButtons[*pressed]));
        return;
    }
    UseEnergySkill();
}

bool AutoPlayer::CloseEnergyShop(long frame) {
    if (!InLobby() || !ScreenButtons::Click(kEnergyShopClose)) return false;
    engine::Log(std::string("autoplay: pressed ") + kEnergyShopClose);
    std::printf("autoplay: out of energy after %zu of %d runs\n", m_done.size(), m_runs);
    std::fflush(stdout);
    m_outOfEnergy = true;
    m_quitFrame = frame;
    return true;
}

void AutoPlayer::UseEnergySkill() {
    const GameEntity* hero = GameMain::GetIns().Player.Get();
    const EnergyAttribute* energy = hero ? hero->GetCom<EnergyAttribute>() : nullptr;
    if (!energy || energy->BarCount() <= 0 || energy->EnergyPercent < static_cast<float>(energy->BarCount())) return;
    ScreenButtons::Click(kEnergySkillButton);
}

std::optional<RunSummary::Outcome> AutoPlayer::EndScreen() const {
    const UIManager* ui = UIManager::Ins.Get();
    if (!ui) return std::nullopt;
    for (const UIRes& res : ui->stack())
        for (const auto& [type, outcome] : kEndScreens)
            if (res.uitype == type && res.uiobj.Get()) return outcome;
    return std::nullopt;
}

}  // namespace game

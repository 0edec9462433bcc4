/*
 * Brings the program up in two stages. SetUpEngine picks the assets folder, checks that the two
 * bundles open, then prepares storage, https trust, audio, prefab parts and the pointer route into
 * the UI. SetUpGame registers component classes and screens, then installs the services and the
 * hooks through which the UI reaches GameSound, and combat, videos and purchases reach the scene's
 * screens. The hooks look up their target when they are called, so they can be installed before a
 * scene has a UIManager. Either stage answers false to say that start-up cannot go on.
 */
#include "app/GameSetup.h"

#include "combat/scenes/CombatComponents.h"
#include "combat/presentation/ActionScreens.h"
#include "level/loot/LevelLootComponents.h"
#include "ui/framework/UIRemoveEvent.h"
#include "ui/framework/UIAddEvent.h"
#include "level/flow/LevelFlowComponents.h"
#include "level/mapstate/LevelMapComponents.h"
#include "level/waves/LevelWaveComponents.h"
#include "combat/base/CombatRun.h"
#include "level/flow/LevelFlowHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/run/BuffScreenHooks.h"
#include "ui/run/BuffScreens.h"
#include "ui/run/FinishScreens.h"
#include "ui/run/HudTemplates.h"
#include "ui/run/RegisterHudScreens.h"
#include "ui/run/RunBuffAttributeSource.h"
#include "ui/run/RunScreensCombat.h"
#include "ui/run/offers/OfferScreens.h"
#include "combat/damage/DamagePairResolver.h"
#include "ui/start/StartScreens.h"
#include "ui/tutorial/TutorialScreens.h"
#include "core/GameMain.h"
#include "core/GameSound.h"
#include "core/SoundNames.h"
#include "core/RegisterCoreComponents.h"
#include "engine/camera/Camera.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UiFrameworkComponents.h"
#include "data/transactions/AccountServiceAddress.h"
#include "data/heroes/HeroFactory.h"
#include "data/heroes/InstallDataServices.h"
#include "data/inventory/RegisterDataComponents.h"
#include "online/ADManager.h"
#include "online/InstallIapBridge.h"
#include "online/InstallVideoBridge.h"
#include "data/iap/IapAction.h"
#include "data/iap/IapManager.h"
#include "data/texts/TextData.h"
#include "online/InstallOnlineServices.h"
#include "engine/anim/AnimPrefabParts.h"
#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsPrefabParts.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/Storage.h"
#include "engine/render/RenderPrefabParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIComponents.h"
#include "engine/window/PointerInput.h"

namespace game {
namespace {

// The veil of the current scene's screens.
void ShowScreenVeil(bool visible) {
    // Looked up at each call, because the hooks that use this function stay installed while scenes
    // come and go. With no manager at that moment the request is dropped.
    UIManager* ui = UIManager::Ins.Get();
    if (!ui) return;
    if (visible)
        ui->ShowUITransition(true, "");
    else
        ui->HideUITransition();
}

}  // namespace

// A folder given in the options wins over the default. The bundle test comes before the other
// services are touched, so on false neither storage nor audio has been set up.
bool SetUpEngine(const GameOptions& options, const std::string& defaultAssetsDir) {
    const std::string& assets = options.assetsDir.empty() ? defaultAssetsDir : options.assetsDir;
    // Must come before the bundle test below, which depends on this path.
    engine::AssetBundles::SetStreamingAssetsPath(assets);
    for (const std::string& bundle : {engine::AssetBundles::kResBundle, engine::AssetBundles::kConfigBundle})
        if (!engine::AssetBundles::Get(bundle)) {
            engine::LogError("game: no game content in " + assets + ": the bundle \"" + bundle + "\" cannot be opened");
            return false;
        }
    // The root has to be settled before the clean-up below, which works on whatever folder
    // Storage::Root() names at that moment.
    if (!options.dataDir.empty()) engine::Storage::SetRoot(options.dataDir);
    // A write killed before its rename leaves its temporary behind; once the file has been written
    // again the temporary is only clutter.
    engine::RemoveStaleTemporaries(engine::Storage::Root());
    engine::HttpClient::TrustAlso(options.caFile);
    engine::AudioSettings audio;
    audio.headless = options.headless;
    engine::AudioSystem::Get().Initialize(audio);
    engine::RegisterRenderPrefabParts();
    engine::RegisterAnimPrefabParts();
    engine::RegisterPhysicsPrefabParts();
    engine::RegisterUIComponents();
    // InputScript sends its pointer steps through PointerInput as well, so they arrive in this
    // sink too. The pointer id travels with the event, so the event system can tell one pointer
    // from another.
    engine::PointerInput::SetSink([](const engine::PointerEvent& e) {
        engine::EventSystem& events = engine::EventSystem::Get();
        switch (e.kind) {
            case engine::PointerEvent::Down: events.PointerDown(e.position, e.pointerId); break;
            case engine::PointerEvent::Up: events.PointerUp(e.position, e.pointerId); break;
            case engine::PointerEvent::Move: events.PointerMove(e.position, e.pointerId); break;
        }
    });
    return true;
}

// Classes and screens are registered first, services and hooks follow, and the service address is
// tried last. A false therefore comes after all the rest has been installed, and the caller must
// not take it to mean that nothing has changed.
bool SetUpGame(const GameOptions& options) {
    RegisterCoreComponents();
    RegisterCombatComponents();
    RegisterDataComponents();
    RegisterLevelLootComponents();
    RegisterLevelWaveComponents();
    RegisterLevelMapComponents();
    RegisterLevelFlowComponents();
    RegisterHudScreens();
    RegisterBuffScreens();
    RegisterFinishScreens();
    RegisterOfferScreens();
    StartScreens::Register();
    // The hook is given the manager to configure, so the arrow is fetched and set at each call and
    // not once for the whole run.
    LevelFlowHooks::Get().configureRunScreens = [](UIManager& ui) { ui.targetarr = HudTemplates::TargetArrow(); };
    TutorialScreens::Register();
    RegisterOnlineComponents();
    RegisterUiFrameworkComponents();
    UIFrameworkHooks& sound = UIFrameworkHooks::Get();
    // The camera comes as a Ref and may be gone by the time of the call; GameSound is then left as
    // it was.
    sound.setSoundCamera = [](engine::Ref<engine::Camera> cam) {
        if (engine::Camera* c = cam.Get()) GameSound::GetIns().SetCamera(c->transform());
    };
    sound.playSound = [](std::shared_ptr<const engine::AudioClip> clip) { GameSound::GetIns().PlaySound(std::move(clip)); };
    sound.playMusic = [](std::shared_ptr<const engine::AudioClip> clip) { GameSound::GetIns().PlayMusic(std::move(clip)); };
    // Every button clicks.
    engine::Button::SetClickObserver([](engine::Button&) {
        // A static local, so the clip is loaded at the first click and reused for later ones.
        static const GameSound::Clip click = GameSound::LoadClip(SoundNames::Click);
        GameSound::GetIns().PlaySound(click);
    });
    GameMain::GetIns();
    DamagePairResolver::Install();
    TextData::SetResourceFolder(GAME_BUILTIN_DIR);
    InstallDataServices();
    CombatRun::Install(std::make_shared<RunScreensCombat>());
    // The run's chosen buffs join the hero's attributes on top of equipment and talents.
    RunBuffAttributeSource::Install();
    HeroFactory::Install();
    InstallOnlineServices();
    InstallVideoBridge();
    InstallIapBridge();
    // A video request veils the scene's screens until its answer comes, a purchase until its
    // order is settled.
    ADManager::SetVeilHook(&ShowScreenVeil);
    IapAction::SetVeilHook(&ShowScreenVeil);
    // The purchase bridge loads its open orders before anything can be bought.
    IapManager::GetIns();
    // Skills open and close screens for their actions through the scene's screen manager.
    ActionScreens& screens = ActionScreens::Get();
    // ActionScreens hands over a plain int, which must be the number of a UIType value, as the
    // cast does not check it.
    screens.open = [](int type) {
        UIAddEvent add(static_cast<UIType>(type), UIAddType::Push);
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(add);
    };
    screens.close = [](int type) {
        UIManager* ui = UIManager::Ins.Get();
        if (!ui) return;
        UIRes res = ui->GetUIResByType(static_cast<UIType>(type));
        // The record counts if it carries the type asked for and still has an object. Otherwise no
        // event is sent, so closing a type that is not open does nothing.
        if (res.uitype != static_cast<UIType>(type) || !res.uiobj) return;
        UIRemoveEvent remove(res.uiobj);
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(remove);
    };
    // Without --service the address is left alone. When Set refuses an address, that refusal
    // becomes the result of the whole set-up.
    if (!options.serviceAddress.empty() && !AccountServiceAddress::Set(options.serviceAddress)) return false;
    return true;
}

}  // namespace game

#pragma once
// A clean world, storage folder, asset folder, clocks, tweens, tasks, texts and hooks per test, a
// test screen class and the helpers that build a scene's screen manager from a table of test screens.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/GameMain.h"
#include "engine/anim/Animator.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetBundles.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "data/files/AcountData.h"
#include "data/run/GameData.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "engine/platform/Files.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WriteBehind.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIRemoveEvent.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"

namespace game::test {

// A screen that counts how it ends.
class TestScreen : public UIBase {
public:
    void OnDestroy() override {
        ++destroyed;
        UIBase::OnDestroy();
    }
    static inline int destroyed = 0;
};

inline UITemplate ScreenTemplate() {
    return [](engine::Transform* parent) {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "screen");
        root->AddComponent<TestScreen>();
        return root;
    };
}

class UiFixture : public ::testing::Test {
public:
    void SetUp() override {
        char tmpl[] = "/tmp/h9-ui-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        s_dir = tmpl;
        Clean();
        TestScreen::destroyed = 0;
    }
    void TearDown() override {
        Clean();
        engine::Storage::SetRoot("");
        engine::AssetBundles::Reset();
        TextData::SetResourceFolder("builtin");
        std::filesystem::remove_all(s_dir);
    }
    // Everything back to the start, the progress and settings files and texts forgotten.
    static void Clean() {
        engine::World::Get().Reset();
        engine::TweenManager::Get().Clear();
        engine::Tasks::Reset();
        engine::UISystem::Get().Reset();
        engine::EventSystem::Get().Reset();
        engine::UIScreen::Reset();
        engine::UIResources::Reset();
        engine::Time::Reset();
        UITemplates::Clear();
        UIFrameworkHooks::Get() = UIFrameworkHooks{};
        GameData::LevelTipHook() = nullptr;
        engine::WriteBehind::Finish();  // nothing queued may land in the next test's folder
        std::filesystem::remove_all(s_dir);
        std::filesystem::create_directories(s_dir);
        engine::Storage::SetRoot(s_dir);
        // No bundles unless a test provides them, whatever folder the tests run from.
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(s_dir);
        TextData::SetResourceFolder(s_dir);
        PrefileData::Forget();
        AcountData::Forget();
        TextData::Forget();
    }

    // Writes the language file of lang (ids and texts without quotes or backslashes).
    static void WriteTexts(LangText lang, const std::map<int, std::string>& texts) {
        std::string json;
        for (const auto& [id, text] : texts) {
            json += json.empty() ? "[" : ",";
            json += "[" + std::to_string(id) + ",\"" + text + "\"]";
        }
        json += json.empty() ? "[]" : "]";
        std::filesystem::create_directories(s_dir + "/language");
        ASSERT_TRUE(engine::WriteFileAtomic(s_dir + "/language/" + std::string(LangTextName(lang)), json));
    }
    // Writes the texts and makes lang the current language.
    static void UseTexts(LangText lang, const std::map<int, std::string>& texts) {
        WriteTexts(lang, texts);
        TextData::GetIns().SetLang(lang);
    }

    static inline std::string s_dir;

    static void Frame(float seconds = 1.0f / 60) { engine::FrameDriver::Get().Frame(seconds); }
    // The game's time scale, as the game root sets it each frame; it applies from the next frame.
    static void SetGameTimeScale(float scale) {
        GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(scale);
        engine::Time::SetTimeScale(scale);
    }
    // Whole frames of 1/60 s covering `seconds`.
    static void Run(float seconds) {
        int n = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < n; ++i) Frame();
    }

    static UIManager& Build(UIType def, std::vector<UIScreenEntry> table,
                            const std::function<void(UIManager&)>& configure = {}) {
        return *UIManagerBuilder::Build(def, std::move(table), configure);
    }
    static UIScreenEntry Entry(UIType t, bool inScene = false) { return UIScreenEntry{t, inScene, ScreenTemplate()}; }

    static void Open(UIType t, UIAddType how = UIAddType::Push) {
        UIAddEvent ev(t, how);
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    }
    static void Close(engine::Ref<engine::SceneObject> obj) {
        UIRemoveEvent ev(obj);
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    }
    static std::string State(engine::Ref<engine::SceneObject> obj) {
        engine::SceneObject* o = obj.Get();
        if (!o) return "<gone>";
        auto* anim = o->GetComponent<engine::Animator>();
        return anim ? anim->GetCurrentStateInfo(0).name : "<no animator>";
    }
    static engine::Vector3 Pos(engine::Ref<engine::SceneObject> obj) { return obj->transform().localPosition(); }
};

inline void ExpectPos(engine::Vector3 p, engine::Vector3 q) {
    EXPECT_FLOAT_EQ(p.x, q.x);
    EXPECT_FLOAT_EQ(p.y, q.y);
    EXPECT_FLOAT_EQ(p.z, q.z);
}

}  // namespace game::test

/*
 * Puts up and takes down the world that the start tests share, and drives its screens from outside
 * as a player would. A test first chooses its service, with StartService or ServiceDown, then
 * opens the screen, types and presses, and calls Settle before it checks results that depend on an
 * answer. Objects are looked up by name among the active ones only, so a null result means hidden
 * as well as gone. SetUp and TearDown can also be called from inside a test that needs a new world
 * for each of its cases.
 */
#pragma once
// The start scene in a clean world: its texts, a small item table with the starter gifts, the
// scenes it goes to, a local account service (or none), and helpers that press buttons by name
// through the pointer event system and wait for the service's answers.
#include <chrono>
#include <memory>
#include <thread>

#include "core/GameMain.h"
#include "data/transactions/AccountServiceAddress.h"
#include "data/transactions/DataActionManager.h"
#include "data/record/GameModeConfig.h"
#include "data/record/ItemDataConfig.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/PlatformBridge.h"
#include "tests/ParseText.h"
#include "tests/data/DataFixture.h"
#include "tests/online/FakeAccountService.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/meta/lobby/LobbyScene.h"
#include "ui/framework/UILoading.h"
#include "ui/run/FinishScreens.h"
#include "ui/start/StartScreens.h"
#include "ui/start/UIStartScene.h"

namespace game::test {

// One item of each kind that a first start leaves in the record: gold, the weapon 40006 and a
// weapon plus item. The grants look their ids up in this table.
inline const char* kStartItems = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 40006 value { ID: 40006 itemType: Weapon equipData { maxLevel: 20 maxQuality: 3 } } }
itemDatas { key: 180067 value { ID: 180067 itemType: EquipPlusItem equipPlusItemData { plusType: Weapon number: 1 } } }
)";

class StartFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Platform::Reset();
        PlatformBridge::Get().Reset();
        // A pointer to a member of this fixture is handed out here, so TearDown has to take it
        // back before the fixture is destroyed.
        TrackingReports::Install(&reports);
        // Tests compare against these strings. Some messages join two of them: 10029 and 10030
        // give "Sign-in failed.\nWrong account."
        UseTexts(LangText::en, {{10003, "Version %s"}, {10027, "Registration failed."}, {10029, "Sign-in failed."},
                                {10030, "Wrong account."}, {10031, "Network error."}, {10032, "Refused."},
                                {10033, "Not valid."}, {10035, "Create a new account?"}, {10039, "Submitted."},
                                {10100, "Start"}, {17173, "Time left: %s"}, {17206, "Blocked."}});
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kStartItems));
        GameModeConfig::SetConfig(ParseText<rec::GameModeConfig>(kModeTable));
        RegisterFinishScreens();
        StartScreens::Register();
        StartScreens::RegisterScene();
        LobbyScene::RegisterScene();
        UILoading::RegisterScene();
    }
    // Runs twice in a row when a test calls it at the end of its own loop and the test framework
    // calls it again, so each step must put up with having nothing left to undo.
    void TearDown() override {
        service.reset();
        AccountServiceAddress::Reset();
        TrackingReports::Install(nullptr);
        ItemDataConfig::Reset();
        GameModeConfig::Reset();
        PlatformBridge::Get().Reset();
        engine::Platform::Reset();
        UiFixture::TearDown();
    }

    // The start scene with the logo over and the title up.
    UIStartScene& OpenStart() {
        engine::SceneManager::Get().LoadScene(StartScreens::kStartScene);
        Frame();
        // Long enough for the clip, the stay after it and the fade.
        Run(5.0f);
        UIStartScene* screen = UIManager::Ins->uipara->GetComponentInChildren<UIStartScene>();
        // EXPECT, because the ASSERT macros return from the function without a value and this one
        // has to return a reference.
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    void StartService() { service = std::make_unique<FakeAccountService>(); }
    // Points the game at a local port where nothing listens, so requests fail instead of being
    // answered.
    static void ServiceDown() {
        ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(RawTcpServer::UnusedPort())));
    }

    // The first active object of that name in the scene's screens.
    static engine::SceneObject* Find(const std::string& name) {
        if (!UIManager::Ins) return nullptr;
        return FindUnder(UIManager::Ins->uipara->transform(), name);
    }
    // Goes depth first, and a parent is matched before its children. The starting object itself is
    // not compared, and an inactive object hides its whole subtree from the search.
    static engine::SceneObject* FindUnder(engine::Transform& t, const std::string& name) {
        for (engine::Transform* child : t.children()) {
            engine::SceneObject& obj = child->gameObject();
            if (!obj.activeInHierarchy()) continue;
            if (obj.name() == name) return &obj;
            if (engine::SceneObject* found = FindUnder(*child, name)) return found;
        }
        return nullptr;
    }
    // Presses the named button where a player would: a touch down and up at its centre.
    static void Press(const std::string& name) {
        engine::SceneObject* obj = Find(name);
        ASSERT_NE(obj, nullptr) << name;
        engine::UIRect r = engine::RectTransform::Of(*obj).GetScreenRect();
        // A button at x 100 and 50 wide is pressed at x 125. The events carry only this point, not
        // the object, so the event system decides what is hit.
        engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        engine::EventSystem::Get().PointerDown(centre);
        engine::EventSystem::Get().PointerUp(centre);
    }
    static std::string TextOf(engine::SceneObject* box, const std::string& label = "destext") {
        engine::SceneObject* obj = box ? FindUnder(box->transform(), label) : nullptr;
        engine::Text* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Replaces the whole content of the field, so an empty text clears it.
    static void Type(const std::string& field, const std::string& text) {
        engine::SceneObject* obj = Find(field);
        ASSERT_NE(obj, nullptr) << field;
        obj->GetComponent<engine::InputField>()->SetText(text);
    }
    // Frames until every transaction has called back (at most 10 s of wall-clock time).
    static void Settle() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        Frame();
        // A callback that starts another transaction keeps the loop going. When the time runs out
        // the wait just ends, and the test's own checks report what is missing.
        while (DataActionManager::GetIns().PendingCount() > 0 && std::chrono::steady_clock::now() < end) {
            Frame();
            // Sleeps only while a request is on its way, to give the answering side time;
            // otherwise the frames follow each other directly.
            if (engine::HttpClient::Get().InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame for what the last callback did, such as opening or destroying a box.
        Frame();
    }

    RecordingReports reports;
    // Null until StartService is called, which a test must do before it sets answers.
    std::unique_ptr<FakeAccountService> service;
};

}  // namespace game::test

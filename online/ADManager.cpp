/*
 * Gives each video request a number, files the transaction under it in m_calllist and uses the
 * number in the platform's answer to find that transaction again. Answers come in by two ways that
 * both end in OnVideoReward: directly as a bridge message, or through invokeMetaCallback and
 * AdmanagerCallback, which builds one answer per waiting number. Awake registers the receivers for
 * both, so it has to run before an answer is delivered.
 */
#include "online/ADManager.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "data/transactions/DataAction.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "online/PlatformBridge.h"

namespace game {
namespace {

// Reads as null once the manager is destroyed, which makes GetIns build a new one.
engine::Ref<ADManager> g_ins;

std::function<void(bool)>& VeilHook() {
    static std::function<void(bool)> hook;
    return hook;
}

bool& DesktopAnswers() {
    static bool on = true;
    return on;
}

// A JSON integer, or a text holding only a decimal integer.
std::optional<int> IntOf(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        // Read wide first, so that 3000000000 is refused instead of being cut down to an int.
        auto n = v.get<long long>();
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
        return std::nullopt;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        int n = 0;
        auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a".
        // A leading space or plus sign and a value too large for an int set err.
        if (err == std::errc() && end == s.data() + s.size() && !s.empty()) return n;
    }
    return std::nullopt;
}

std::string Answer(int id, int state) { return nlohmann::json{{"id", id}, {"state", state}}.dump(); }

}  // namespace

ADManager& ADManager::GetIns() {
    if (ADManager* a = g_ins.Get()) return *a;
    engine::SceneObject* obj = engine::SceneObject::Create("ADManager");
    engine::DontDestroyOnLoad(*obj);
    ADManager* a = obj->AddComponent<ADManager>();
    g_ins = a;
    return *a;
}

void ADManager::Awake() {
    m_calllist.clear();
    m_index = 0;
    PlatformBridge::Get().AddReceiver(*this, "OnVideoReward", [this](const std::string& text) { OnVideoReward(text); });
    PlatformBridge::Get().AddReceiver(*this, "invokeMetaCallback",
                                      [this](const std::string& text) { invokeMetaCallback(text); });
}

void ADManager::SetVeilHook(std::function<void(bool visible)> hook) { VeilHook() = std::move(hook); }

void ADManager::SetDesktopAnswers(bool on) { DesktopAnswers() = on; }

void ADManager::Veil(bool visible) {
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (VeilHook()) VeilHook()(visible);
}

bool ADManager::HasVedio() { return PlatformBridge::Get().CallStaticBool(ClassName, "HasVedio"); }

int ADManager::PlayVedio(std::weak_ptr<DataAction> callAction) {
    Veil(true);
    // A new video restarts the veil timer; every earlier request keeps its own pending answer.
    m_veilTimer.Stop();
    m_veilTimer = engine::Tasks::Start(*this, HideVeilLater());
    // Incremented before use, so the first request after Awake is number 1.
    int id = ++m_index;
    m_calllist[id] = std::move(callAction);
    PlatformBridge& bridge = PlatformBridge::Get();
    // The number goes out as text, as in {"id":"7"}; an answer that echoes it as text is still
    // matched, because IntOf takes both forms.
    bridge.CallStatic(ClassName, "VedioEvent", {nlohmann::json{{"id", std::to_string(id)}}.dump()});
    if (bridge.GetBackend() == PlatformBridge::Backend::Recording && DesktopAnswers())
        engine::Tasks::Start(*this, AnswerLater(id));
    return id;
}

engine::Task ADManager::HideVeilLater() {
    co_await engine::WaitRealSeconds(kVeilRealSeconds);
    Veil(false);
}

engine::Task ADManager::AnswerLater(int request) {
    co_await engine::WaitRealSeconds(kDesktopAnswerRealSeconds);
    // Sent through the message queue rather than by a direct call, so this answer takes the same
    // path as one from the platform, including the lookup by object name.
    PlatformBridge::Get().SendMessage(gameObject().name(), "OnVideoReward", Answer(request, 1));
}

void ADManager::OnVideoReward(const std::string& json) {
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below turns away.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        engine::LogWarning("video answer ignored: not a JSON object: \"" + json.substr(0, 64) + "\"");
        return;
    }
    // Done before the number is checked, so an answer that matches no request still uncovers the
    // screen.
    Veil(false);
    std::optional<int> id = doc.contains("id") ? IntOf(doc["id"]) : std::nullopt;
    std::optional<int> state = doc.contains("state") ? IntOf(doc["state"]) : std::nullopt;
    if (!id || !state) {
        engine::LogWarning("video answer ignored: it names no request and state: \"" + json.substr(0, 64) + "\"");
        return;
    }
    auto it = m_calllist.find(*id);
    if (it == m_calllist.end()) {
        engine::LogWarning("video answer ignored: request " + std::to_string(*id) + " is not waiting");
        return;
    }
    // The lock keeps the transaction alive during the call below. The entry is erased before that
    // call, so a repeated answer finds nothing and the iterator is no longer needed if the
    // transaction starts another video.
    std::shared_ptr<DataAction> action = it->second.lock();
    m_calllist.erase(it);
    if (action) action->SetVedioState(*state);
}

void ADManager::AdmanagerCallback(int type, const std::string& msg) {
    if (type != QARN_SHOW_VIDEO) return;
    int state = 0;
    // Text that is no number leaves state at 0, which the next check rejects.
    std::from_chars(msg.data(), msg.data() + msg.size(), state);
    if ((state != 1 && state != 2) || m_calllist.empty()) return;
    // The numbers are copied first because OnVideoReward erases from m_calllist, which would break
    // a loop running over the map itself.
    std::vector<int> waiting;
    for (const auto& [id, action] : m_calllist) waiting.push_back(id);
    for (int id : waiting) OnVideoReward(Answer(id, state));
}

void ADManager::Forget(int request) { m_calllist.erase(request); }

}  // namespace game

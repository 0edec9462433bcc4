/*
 * Builds the account service's JSON requests, sends them and reads the answers. Post turns the
 * fields into a body, suspends until the HTTP call is done and leaves the outcome in m_answer,
 * which the caller reads after awaiting it. Register is built on Post and hands values out only on
 * success. Since m_answer is shared by all requests of one action, they have to run one after
 * another.
 */
#include "online/AccountAction.h"

#include <nlohmann/json.hpp>

#include "data/iap/Channel.h"
#include "data/iap/IapManager.h"
#include "data/transactions/JsonInt.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/platform/Platform.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

using Json = nlohmann::json;


// A string value as it is; any other value as its JSON text; empty when absent or null.
std::string ReadText(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    // A number 42 becomes the text "42", and a nested object its compact JSON.
    return it->dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

AccountAction::Fields AccountAction::SignInFields(const std::string& account, const std::string& password) {
    return {{"action", "login"},          {"account", account},         {"pd", password},
            {"version", VersionText()},   {"platform", PlatformText()}, {"channel", ChannelText()}};
}

std::string AccountAction::VersionText() {
    std::string out;
    // Only the dots go, so "1.2.10" and "1.21.0" both give "1210".
    for (char c : engine::Platform::Version())
        if (c != '.') out += c;
    return out;
}

std::string AccountAction::PlatformText() {
    std::string_view name = engine::Platform::PlatformName();
    if (name == "android" || name == "ios") return std::string(name);
    return "pc";
}

std::string AccountAction::ChannelText() { return ChannelNames::Name(IapManager::GetIns().m_currectChannel); }

std::string AccountAction::Body(const Fields& fields) {
    // The ordered type keeps insertion order; plain nlohmann::json would sort the keys and send
    // "account" before "action".
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (const auto& [key, value] : fields) body[key] = value;
    // Invalid UTF-8 in a value is swapped for the replacement character; the default handler would
    // throw here.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

AccountAnswer AccountAction::Read(const std::string& body, const std::string* dateHeader) {
    AccountAnswer answer;
    // Set before the body is parsed, so it holds even when the body turns out to be no JSON
    // object.
    answer.hasDate = dateHeader && engine::HttpDate::Parse(*dateHeader).has_value();
    Json doc = Json::parse(body, nullptr, false);
    if (!doc.is_object()) return answer;
    answer.read = true;
    if (auto it = doc.find("ec"); it != doc.end()) answer.ec = JsonInt(*it);
    // Unlike "ec", a missing or unreadable "type" becomes 0 and cannot be told from a real 0.
    if (auto it = doc.find("type"); it != doc.end()) answer.type = JsonInt(*it).value_or(0);
    answer.account = ReadText(doc, "account");
    answer.pd = ReadText(doc, "pd");
    answer.downloadurl = ReadText(doc, "downloadurl");
    return answer;
}

engine::Task AccountAction::Post(std::string what, Fields fields, float timeoutSeconds) {
    // Cleared first, so a request that fails cannot leave the previous request's answer to be read
    // as its own.
    m_answer = AccountAnswer{};
    engine::HttpRequest request;
    request.method = "POST";
    request.url = serverurl();
    request.headers = {{"Content-Type", "application/json"}};
    request.body = Body(fields);
    request.timeoutSeconds = timeoutSeconds;
    std::shared_ptr<const engine::HttpCall> call = engine::HttpClient::Get().Send(std::move(request));
    // Named, not written inside the co_await (g++ 12 destroys captures of such lambdas twice).
    auto answered = [call] { return call->Done(); };
    co_await engine::WaitUntil(answered);

    // The reference points into the call, which the local shared pointer keeps alive until the
    // task ends.
    const engine::HttpResponse& res = call->Response();
    // An error status is refused before the body is looked at, so a 404 with a JSON body still
    // leaves m_answer unread.
    if (!res.answered || res.status >= 400) {
        engine::LogWarning("account service, " + what + ": " + res.Describe());
        co_return;
    }
    m_answer = Read(res.body, res.Header("Date"));
}

// The three references are written after a suspension, so the caller's variables must live until
// this task has ended.
engine::Task AccountAction::Register(float timeoutSeconds, bool& created, std::string& account, std::string& password) {
    created = false;
    // Built before the co_await: g++ 12 cannot take braced lists or literals inside one.
    Fields fields{{"action", "register"}};
    std::string what = "create account";
    co_await Post(std::move(what), std::move(fields), timeoutSeconds);
    // An empty optional also differs from 0, so a failed request or an answer without "ec" stops
    // here, with account and password left as they were.
    if (m_answer.ec != 0) co_return;
    account = m_answer.account;
    password = m_answer.pd;
    created = true;
}

}  // namespace game

#pragma once
// The base of the account service transactions: one JSON POST to the service address, waited for
// frame by frame, and its answer read once into an AccountAnswer. Bodies hold their keys in the
// order given and every value as a JSON string. Nothing of a body, an account name or a password
// is ever logged: a failed request logs only the transport's reason.
#include <string>
#include <utility>
#include <vector>

#include "data/transactions/DataAction.h"
#include "online/AccountAnswer.h"

namespace game {

class AccountAction : public DataAction {
public:
    using DataAction::DataAction;

    // The key/value pairs of a body, in the order they are sent.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // {"action":"login","account":..,"pd":..,"version":..,"platform":..,"channel":..}.
    static Fields SignInFields(const std::string& account, const std::string& password);
    // The application's version with every "." removed ("1.2.10" -> "1210").
    static std::string VersionText();
    // "android", "ios", or "pc" on every other platform.
    static std::string PlatformText();
    // The name of the purchase bridge's store channel.
    static std::string ChannelText();
    // The JSON object text of the fields, in their order, each value a JSON string.
    static std::string Body(const Fields& fields);
    // Reads an answer body and its "Date" header; a body that is no JSON object reads as nothing.
    static AccountAnswer Read(const std::string& body, const std::string* dateHeader);

protected:
    // Sends the body and waits for the outcome; the answer is in m_answer afterwards (read false
    // after a failure, which logs `what` and the transport's reason).
    engine::Task Post(std::string what, Fields fields, float timeoutSeconds);
    // The create-account request: true, with the new name and password, when "ec" was 0.
    engine::Task Register(float timeoutSeconds, bool& created, std::string& account, std::string& password);

    AccountAnswer m_answer;
};

}  // namespace game

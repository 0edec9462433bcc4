/*
 * Keeps one process-wide contact number, starting at kDefault, that only a digits-only string can
 * replace.
 */
#include "ui/meta/settings/ContactSetting.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace game {
namespace {

std::string& Number() {
    static std::string number(ContactSetting::kDefault);
    return number;
}

}  // namespace

const std::string& ContactSetting::Get() { return Number(); }

bool ContactSetting::Set(std::string_view number) {
    // The empty check is needed because all_of is true for an empty range; "12-3" is refused.
    const bool digits = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        engine::LogWarning("ContactSetting: a contact number is digits only; kept " + Number());
        return false;
    }
    Number() = std::string(number);
    return true;
}

}  // namespace game

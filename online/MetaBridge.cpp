/*
 * Splits a platform text into a command number and an answer, and passes both to the subclass's
 * AdmanagerCallback.
 */
#include "online/MetaBridge.h"

#include <charconv>

#include "engine/log/Log.h"

namespace game {

void MetaBridge::invokeMetaCallback(const std::string& msg) {
    size_t comma = msg.find(',');
    int type = 0;
    auto [end, err] = comma == std::string::npos ? std::from_chars(msg.data(), msg.data(), type)
                                                 : std::from_chars(msg.data(), msg.data() + comma, type);
    // "2097154,1" gives type 0x200002 and the answer "1". In "12a,1" parsing stops before the
    // comma, so it is refused.
    if (comma == std::string::npos || err != std::errc() || end != msg.data() + comma) {
        engine::LogWarning("ad service: ignored an answer that is not \"command,answer\": \"" + msg.substr(0, 64) + "\"");
        return;
    }
    AdmanagerCallback(type, msg.substr(comma + 1));
}

}  // namespace game

/*
 * Looks up answer headers without regard to letter case and condenses an outcome into one line of
 * text.
 */
#include "engine/net/HttpResponse.h"

#include <cctype>

namespace engine {

const std::string* HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() != name.size()) continue;
        bool same = true;
        // tolower is undefined for negative values, hence the cast to unsigned char.
        for (size_t i = 0; i < key.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(key[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return &value;
    }
    return nullptr;
}

std::string HttpResponse::Describe() const {
    if (!answered) return error.empty() ? "no answer" : error;
    return "HTTP " + std::to_string(status);
}

}  // namespace engine

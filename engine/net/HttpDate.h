#pragma once
// HTTP dates (the "Date" header): always GMT, read in the three forms HTTP/1.1 recipients must
// accept, written in the preferred one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class HttpDate {
public:
    // Seconds since 1970-01-01 00:00:00 UTC of "Sun, 06 Nov 1994 08:49:37 GMT", the older
    // "Sunday, 06-Nov-94 08:49:37 GMT" or "Sun Nov  6 08:49:37 1994". Nothing for any other text,
    // an unknown day or month name, or a date or time that does not exist.
    static std::optional<int64_t> Parse(std::string_view text);
    // "Sun, 06 Nov 1994 08:49:37 GMT".
    static std::string Format(int64_t unixSeconds);
};

}  // namespace engine

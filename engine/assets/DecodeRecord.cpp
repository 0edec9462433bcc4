/*
 * Parses protobuf bytes into the caller's record; a failure logs one line and leaves the record
 * empty.
 */
#include "engine/assets/DecodeRecord.h"

#include <climits>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

bool ParseRecord(google::protobuf::MessageLite& record, std::string_view bytes, std::string_view nameForLog) {
    const std::string what = "record " + std::string(nameForLog) + " (" + record.GetTypeName() + ")";
    bool ok = false;
    // ParseFromArray takes an int length, so a larger size would be mangled by the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        LogError(what + " is too large to decode");
    } else {
        try {
            ok = record.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
            if (!ok) LogError(what + " does not decode: the data is damaged or of another type");
        } catch (const std::exception& e) {
            LogError(what + " does not decode: " + e.what());
        }
    }
    // A failed parse can leave the fields read so far.
    if (!ok) record.Clear();
    return ok;
}

}  // namespace engine

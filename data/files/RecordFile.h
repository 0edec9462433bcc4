#pragma once
// One record file of the private storage folder ("/PrefileData", "/GameData", "/AcountData"):
// a single Protocol Buffers message with no header. Writes are atomic (temporary file, flush,
// rename); a file that cannot be read as the record is moved aside (name + ".bad") and logged,
// never silently replaced.
#include <string>
#include <string_view>

#include <google/protobuf/message.h>

namespace game {

class RecordFile {
public:
    enum class LoadResult {
        Missing,  // no such file
        Loaded,   // record holds the file's content
        Bad,      // the file was no valid record; it now lies beside as name + ".bad"
    };

    // Reads the file into record (cleared first). Fields this build does not know are kept, so
    // a later save writes them back, and reported in one log line. A field whose number is known
    // but whose encoding does not fit its type marks the file as damaged.
    static LoadResult Load(std::string_view name, google::protobuf::Message& record);
    // The whole record, written atomically; false (logged) when the write failed.
    static bool Save(std::string_view name, const google::protobuf::Message& record);
    static bool Exists(std::string_view name);
    // True when no file is left (a missing one counts as removed).
    static bool Remove(std::string_view name);
    // The file's full path in the storage folder; empty when the name is refused.
    static std::string PathOf(std::string_view name);
};

}  // namespace game

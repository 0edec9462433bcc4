#pragma once
// One record file of the private storage folder ("/PrefileData", "/GameData", "/AcountData"):
// a single Protocol Buffers message with no header. Writes are atomic (temporary file, flush,
// rename) and, unless asked for now, done by the background writer so play never waits for the
// disk; reads here and through the engine's file functions see the newest queued write. A file that cannot be read as the record is moved aside (name + ".bad") and logged,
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
    // The whole record, queued for an atomic write; false (logged) when it could not be encoded
    // or the name is refused. A write that fails later is logged by the writer.
    static bool Save(std::string_view name, const google::protobuf::Message& record);
    // The whole record, written atomically before returning; false (logged) when the write failed.
    // For a step that goes on only once the record is on the disk.
    static bool SaveNow(std::string_view name, const google::protobuf::Message& record);
    static bool Exists(std::string_view name);
    // True when no file is left (a missing one counts as removed).
    static bool Remove(std::string_view name);
    // The file's full path in the storage folder; empty when the name is refused.
    static std::string PathOf(std::string_view name);
};

}  // namespace game

/*
 * Loads, saves and removes single Protocol Buffers messages by record name, turning the name into
 * a path through engine::Storage first. Load parses the bytes and then walks the message for
 * leftovers the parser could not place, which separates a good file, one with extra fields and a
 * damaged one. Save and SaveNow share Encode and differ only in the last step: the write-behind
 * queue or a direct atomic write. An empty path means a refused name, and no file is touched for
 * it.
 */
#include "data/files/RecordFile.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WriteBehind.h"

namespace game {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownFieldSet;

// Totals of one Scan over a record and its nested messages: a single mismatched field makes Load
// refuse the file, while unknown ones only cost a log line.
struct UnknownScan {
    int unknown = 0;     // fields of numbers the record does not declare
    int mismatched = 0;  // fields of declared numbers written with another encoding
};

using google::protobuf::UnknownField;

// Whether an unknown field's encoding could be a value of the declared field (an enumeration
// value this build does not know arrives that way and is harmless).
bool EncodingFits(const FieldDescriptor& f, UnknownField::Type t) {
    // A packable repeated field may arrive as one length-delimited block, so that encoding fits
    // whatever the element type is.
    if (f.is_repeated() && f.is_packable() && t == UnknownField::TYPE_LENGTH_DELIMITED) return true;
    switch (f.type()) {
        case FieldDescriptor::TYPE_DOUBLE:
        case FieldDescriptor::TYPE_FIXED64:
        case FieldDescriptor::TYPE_SFIXED64: return t == UnknownField::TYPE_FIXED64;
        case FieldDescriptor::TYPE_FLOAT:
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32: return t == UnknownField::TYPE_FIXED32;
        case FieldDescriptor::TYPE_STRING:
        case FieldDescriptor::TYPE_BYTES:
        case FieldDescriptor::TYPE_MESSAGE: return t == UnknownField::TYPE_LENGTH_DELIMITED;
        case FieldDescriptor::TYPE_GROUP: return t == UnknownField::TYPE_GROUP;
        // The types left over here, integers, bool and enumerations, are written as varints.
        default: return t == UnknownField::TYPE_VARINT;
    }
}

// The parser accepts a field with the wrong wire type by filing it under the unknown fields, so a
// successful parse alone proves little; this pass sorts them. A varint under the number of a
// string field counts as mismatched, a number the record lacks counts as unknown.
void Scan(const Message& msg, UnknownScan& out) {
    const Reflection* refl = msg.GetReflection();
    const UnknownFieldSet& set = refl->GetUnknownFields(msg);
    for (int i = 0; i < set.field_count(); ++i) {
        const UnknownField& u = set.field(i);
        const FieldDescriptor* declared = msg.GetDescriptor()->FindFieldByNumber(u.number());
        if (declared && !EncodingFits(*declared, u.type()))
            ++out.mismatched;
        else
            ++out.unknown;
    }
    // ListFields names only fields that are set, so the recursion ends at absent submessages.
    std::vector<const FieldDescriptor*> fields;
    refl->ListFields(msg, &fields);
    for (const FieldDescriptor* f : fields) {
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (f->is_repeated()) {
            for (int k = 0; k < refl->FieldSize(msg, f); ++k) Scan(refl->GetRepeatedMessage(msg, f, k), out);
        } else {
            Scan(refl->GetMessage(msg, f), out);
        }
    }
}

// Leaves bytes ready to write, or returns false before a file is touched; a refused name fails
// without a log line here.
bool Encode(std::string_view name, const Message& record, const std::string& path, std::string& bytes) {
    if (path.empty()) return false;
    if (record.SerializeToString(&bytes)) return true;
    engine::LogError(std::string(name) + ": the record could not be encoded; the file is unchanged");
    return false;
}

}  // namespace

std::string RecordFile::PathOf(std::string_view name) { return engine::Storage::PathOf(name); }

RecordFile::LoadResult RecordFile::Load(std::string_view name, Message& record) {
    record.Clear();
    std::string path = PathOf(name);
    if (path.empty()) return LoadResult::Missing;
    if (!engine::FileExists(path)) return LoadResult::Missing;
    std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) {
        // Unreadable for the operating system (permissions, I/O): kept beside as well, so that the
        // new record the caller makes does not replace it.
        engine::LogError(std::string(name) + ": the file cannot be read; it is kept beside it");
        engine::MoveAside(path);
        return LoadResult::Bad;
    }
    bool parsed = record.ParseFromString(*bytes);
    UnknownScan scan;
    if (parsed) Scan(record, scan);
    if (!parsed || scan.mismatched > 0) {
        engine::LogError(std::string(name) + ": the file is no valid " + record.GetDescriptor()->name() +
                         " record (" + std::to_string(bytes->size()) + " bytes); it is kept beside it");
        // A failed parse can leave part of the content behind, so the caller gets an empty record
        // instead.
        record.Clear();
        engine::MoveAside(path);
        return LoadResult::Bad;
    }
    if (scan.unknown > 0)
        engine::LogWarning(std::string(name) + ": " + std::to_string(scan.unknown) +
                           " field(s) unknown to this version are kept as they are");
    return LoadResult::Loaded;
}

bool RecordFile::Save(std::string_view name, const Message& record) {
    std::string path = PathOf(name), bytes;
    if (!Encode(name, record, path, bytes)) return false;
    return engine::WriteBehind::Queue(path, std::move(bytes));
}

bool RecordFile::SaveNow(std::string_view name, const Message& record) {
    std::string path = PathOf(name), bytes;
    if (!Encode(name, record, path, bytes)) return false;
    return engine::WriteFileAtomic(path, bytes);
}

bool RecordFile::Exists(std::string_view name) {
    std::string path = PathOf(name);
    return !path.empty() && engine::FileExists(path);
}

bool RecordFile::Remove(std::string_view name) {
    std::string path = PathOf(name);
    // A refused name has no file, so it counts as removed.
    return path.empty() || engine::RemoveFile(path);
}

}  // namespace game

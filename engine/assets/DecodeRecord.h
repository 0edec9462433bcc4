#pragma once
// Decoding of Protocol Buffers records from asset bytes. A record either decodes whole or not at
// all: callers never see a half-filled record.
#include <memory>
#include <string_view>

#include <google/protobuf/message_lite.h>

namespace engine {

// Replaces record's contents with the decoded bytes. False, with one error line naming the asset
// and the record type, when the bytes are no valid encoding; record is then left empty.
bool ParseRecord(google::protobuf::MessageLite& record, std::string_view bytes, std::string_view nameForLog);

// The record T decoded from bytes; null (and one error line naming the asset) when they do not
// decode. Empty bytes are a valid record with every field at its default.
template <class T>
std::unique_ptr<T> DecodeRecord(std::string_view bytes, std::string_view nameForLog) {
    auto record = std::make_unique<T>();
    if (!ParseRecord(*record, bytes, nameForLog)) return nullptr;
    return record;
}

}  // namespace engine

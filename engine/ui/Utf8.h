#pragma once
// UTF-8 helpers for labels and input fields. Invalid bytes never stop a walk: each one decodes as
// U+FFFD (one byte consumed), so text from any source can be measured and drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point starting at byte i; advances i past it.
uint32_t Next(std::string_view text, size_t& i);
void Append(std::string& out, uint32_t codePoint);
// The text with invalid sequences dropped.
std::string Sanitize(std::string_view text);
// Number of code points (invalid bytes count one each).
size_t Length(std::string_view text);
// Byte offset of the last code point (text.size() when empty).
size_t LastCodePointStart(std::string_view text);

}  // namespace engine::utf8

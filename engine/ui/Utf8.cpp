/*
 * Decodes, encodes and filters UTF-8 text one code point at a time. The reading functions rest on
 * one strict decoder, which gives a code point and its byte length or fails without moving the
 * index. The callers differ in what they do with a failure: Next gives a replacement character,
 * Sanitize drops the byte. Length and LastCodePointStart step with Next, so they agree with it on
 * where a code point begins.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {
constexpr uint32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes at i; returns false (leaving i alone) for an invalid sequence.
bool TryDecode(std::string_view s, size_t i, uint32_t& cp, size_t& length) {
    auto c = static_cast<unsigned char>(s[i]);
    uint32_t min;
    if (c < 0x80) {
        cp = c;
        length = 1;
        return true;
    } else if ((c & 0xE0) == 0xC0) {
        cp = c & 0x1F;
        length = 2;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        cp = c & 0x0F;
        length = 3;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        cp = c & 0x07;
        length = 4;
        min = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text fails here, before its absent bytes would be read.
    if (i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(cc)) return false;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}
}  // namespace

uint32_t Next(std::string_view text, size_t& i) {
    uint32_t cp;
    size_t length;
    if (TryDecode(text, i, cp, length)) {
        i += length;
        return cp;
    }
    // Skipping a single byte keeps a good character behind a broken lead byte: E2 41 gives U+FFFD,
    // then 'A'.
    ++i;
    return kReplacement;
}

void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t cp;
        size_t length;
        if (TryDecode(text, i, cp, length)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            ++i;
        }
    }
    return out;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

// Walks from the front, so the cost grows with the text; the bytes 61 C3 A9 give 1.
size_t LastCodePointStart(std::string_view text) {
    size_t last = text.size();
    for (size_t i = 0; i < text.size();) {
        last = i;
        Next(text, i);
    }
    return last;
}

}  // namespace engine::utf8

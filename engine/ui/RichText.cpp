/*
 * Turns a tagged string into styled pieces, or reports whether its tags pair up. Both entry points
 * run the same single pass, Walk, and differ only in the callbacks they hand it, so the check and
 * the parse agree on what is well formed. Walk asks Classify what each '<...>' is and keeps the
 * styles to return to on a stack. Pieces arrive in text order, before a later tag may fail the
 * walk, so a caller that collects them must be ready to throw them away.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace engine {
namespace {
enum class Tag { None, Bold, Color, Size };

struct Parsed {
    Tag tag = Tag::None;
    bool close = false;
    bool bad = false;  // a known tag with a value that does not read
    Color color;
    int size = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Color> ReadColor(std::string_view v) {
    v = Unquote(v);
    // Seven characters are '#' and three pairs of digits, nine add an alpha pair. Both lengths are
    // odd, so v[i + 1] below stays in range.
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
        int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, and alpha keeps its initial 1.
        channel[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

std::optional<int> ReadSize(std::string_view v) {
    v = Unquote(v);
    // At most four digits, so n ends at 9999 or less and cannot overflow.
    if (v.empty() || v.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n <= 0) return std::nullopt;
    return n;
}

// What the text between '<' and '>' is; Tag::None for anything that is not one of ours.
Parsed Classify(std::string_view body) {
    Parsed p;
    if (!body.empty() && body[0] == '/') {
        p.close = true;
        body.remove_prefix(1);
        if (body == "b") p.tag = Tag::Bold;
        if (body == "color") p.tag = Tag::Color;
        if (body == "size") p.tag = Tag::Size;
        return p;
    }
    if (body == "b") {
        p.tag = Tag::Bold;
    } else if (body.starts_with("color=")) {
        p.tag = Tag::Color;
        auto c = ReadColor(body.substr(6));
        p.bad = !c;
        if (c) p.color = *c;
    } else if (body.starts_with("size=")) {
        p.tag = Tag::Size;
        auto s = ReadSize(body.substr(5));
        p.bad = !s;
        if (s) p.size = *s;
    }
    return p;
}

// Walks the text; returns false at the first tag that breaks the nesting.
template <class OnText, class OnStyle>
bool Walk(std::string_view text, const RichText::Style& base, OnText onText, OnStyle onStyle) {
    struct Open {
        Tag tag;
        RichText::Style previous;
    };
    std::vector<Open> stack;
    RichText::Style style = base;
    size_t plainStart = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t end = text.find('>', i);
        if (end == std::string_view::npos) break;
        Parsed p = Classify(text.substr(i + 1, end - i - 1));
        if (p.tag == Tag::None) {
            // Steps past the '<' alone, not to the '>', because a real tag may start in between:
            // in "3 < 5 <b>x</b>" the first body is " 5 <b", and the <b> is still found.
            ++i;
            continue;
        }
        if (p.bad) return false;
        // Must run before the style changes: the text up to this tag belongs to the style in force
        // until now.
        onText(text.substr(plainStart, i - plainStart), style);
        if (p.close) {
            if (stack.empty() || stack.back().tag != p.tag) return false;
            style = stack.back().previous;
            stack.pop_back();
        } else {
            // Keeps the whole style from before the tag, so closing an inner size=30 inside
            // size=20 returns to 20.
            stack.push_back({p.tag, style});
            if (p.tag == Tag::Bold) style.bold = true;
            if (p.tag == Tag::Color) style.color = p.color;
            if (p.tag == Tag::Size) style.size = p.size;
        }
        onStyle();
        i = end + 1;
        plainStart = i;
    }
    onText(text.substr(plainStart), style);
    return stack.empty();
}
}  // namespace

bool RichText::IsWellFormed(std::string_view text) {
    return Walk(text, Style{}, [](std::string_view, const Style&) {}, [] {});
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Style& base) {
    std::vector<Run> runs;
    auto onText = [&](std::string_view piece, const Style& style) {
        if (piece.empty()) return;
        // "a<b></b>c" arrives as "a", an empty bold piece and "c"; the empty one is dropped and
        // "c" joins "a" in one run.
        if (!runs.empty() && runs.back().style == style)
            runs.back().text.append(piece);
        else
            runs.push_back({std::string(piece), style});
    };
    if (!Walk(text, base, onText, [] {})) {
        // Walk may have delivered runs before it met the bad tag.
        runs.clear();
        if (!text.empty()) runs.push_back({std::string(text), base});
    }
    return runs;
}

}  // namespace engine

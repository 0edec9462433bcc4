/*
 * Breaks styled runs into lines of pixels and blends them into an RGBA picture. A Layout does its
 * work in the constructor: it opens the fonts of each run, decodes the text into one glyph array,
 * wraps that into lines and measures them. Tokens and lines are half-open index ranges into the
 * glyph array, so no text is copied until a piece is measured or drawn. Measure stops at the
 * sizes, while Render allocates the picture and has the same kind of layout draw into it.
 */
#include "engine/ui/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TtfApi.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Fonts come only from a loaded library, so wherever there is a font the calls are there.
const TtfApi& Ttf() { return *LoadTtf(); }

// One decoded character; run indexes both the caller's runs and the opened fonts.
struct Glyph {
    uint32_t cp;
    uint16_t run;
    uint8_t face;  // 0 the label's font, 1 the fallback
};

// The first face is set for every run once layout goes on; the second may stay null. Layout never
// closes either.
struct RunFonts {
    TTF_Font* face[2] = {nullptr, nullptr};
};

// The range up to end keeps trailing spaces; visibleEnd leaves them out, and width and drawing go
// by it.
struct Line {
    size_t begin = 0, end = 0, visibleEnd = 0;
    float width = 0;
    int ascent = 0, descent = 0, skip = 0;
    float height = 0;
};

enum class Kind { Word, Space, Newline };

struct Token {
    size_t begin, end;
    Kind kind;
};

// The wide space 0x3000 also lies in a range of BreaksAnywhere, so Tokens has to ask this first.
bool IsSpace(uint32_t cp) { return cp == ' ' || cp == 0x3000; }

// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

class Layout {
public:
    // Both arguments are kept by reference and must outlive the layout. The runs must not be
    // empty, since Measure may fall back to the font of run 0.
    Layout(const std::vector<RichText::Run>& runs, const TextRasterizer::Settings& s) : m_runs(runs), m_s(s) {
        FontLibrary& lib = FontLibrary::Get();
        m_fonts.resize(runs.size());
        for (size_t r = 0; r < runs.size(); ++r) {
            // Size 14 at 1.5 pixels per unit opens a 21 pixel font; tiny scales stop at 1 pixel.
            int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(runs[r].style.size) * s.pixelsPerUnit)));
            m_fonts[r].face[0] = lib.Open(s.font, px, runs[r].style.bold);
            if (!m_fonts[r].face[0]) {
                // One run without its font gives up the whole text and leaves no lines.
                fontMissing = true;
                return;
            }
            m_fonts[r].face[1] = lib.Open(FontLibrary::kFallbackFont, px, runs[r].style.bold);
        }
        // The order is fixed: Wrap reads the glyphs Decode made, and Measure reads the lines Wrap
        // made.
        Decode();
        Wrap();
        Measure();
    }

    bool fontMissing = false;
    std::vector<Line> lines;  // only the lines that fit
    float width = 0, height = 0;

    void Draw(Image& image) const {
        float top = 0;
        for (const Line& line : lines) {
            // Rounds to a whole pixel: a 41 wide line centred in 100 starts at 30.
            float x = std::floor((static_cast<float>(image.width) - line.width) * m_s.alignX + 0.5f);
            // The fraction is dropped only here and top keeps it, so line heights of 21.25 give
            // tops 0, 21, 42, 63, 85 without drift.
            int baseline = static_cast<int>(top) + line.ascent;
            ForEachPiece(line.begin, line.visibleEnd, [&](size_t b, size_t e) {
                TTF_Font* font = FontOf(b);
                std::string text = Utf8(b, e);
                // Subtracting the piece's own ascent puts mixed sizes on one baseline: with a line
                // ascent of 20, a font of ascent 12 starts 8 pixels lower.
                DrawPiece(image, font, text, static_cast<int>(x), baseline - Ttf().TTF_FontAscent(font), m_runs[m_glyphs[b].run].style.color);
                x += TextWidth(font, text);
            });
            top += line.height;
        }
    }

private:
    TTF_Font* FontOf(size_t g) const {
        const RunFonts& f = m_fonts[m_glyphs[g].run];
        return f.face[m_glyphs[g].face] ? f.face[m_glyphs[g].face] : f.face[0];
    }

    std::string Utf8(size_t b, size_t e) const {
        std::string s;
        for (size_t i = b; i < e; ++i) utf8::Append(s, m_glyphs[i].cp);
        return s;
    }

    static float TextWidth(TTF_Font* font, const std::string& text) {
        int w = 0, h = 0;
        // A failed measurement counts as width 0, so layout carries on.
        if (text.empty() || Ttf().TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

    // Calls f for each stretch of [b, e) drawn with one font and colour.
    template <class F>
    void ForEachPiece(size_t b, size_t e, F f) const {
        size_t start = b;
        for (size_t i = b + 1; i <= e; ++i) {
            // The end test comes first, so the glyph at e, which may not exist, is not read. An
            // empty range never enters the loop.
            if (i == e || m_glyphs[i].run != m_glyphs[start].run || FontOf(i) != FontOf(start)) {
                if (i > start) f(start, i);
                start = i;
            }
        }
    }

    float RangeWidth(size_t b, size_t e) const {
        float w = 0;
        ForEachPiece(b, e, [&](size_t pb, size_t pe) { w += TextWidth(FontOf(pb), Utf8(pb, pe)); });
        return w;
    }

    void Decode() {
        for (size_t r = 0; r < m_runs.size(); ++r) {
            const std::string& text = m_runs[r].text;
            for (size_t i = 0; i < text.size();) {
                // The loop has no step of its own and relies on this call to advance i.
                uint32_t cp = utf8::Next(text, i);
                if (cp == '\t') cp = ' ';
                // Dropping the other control characters turns a carriage return plus newline into
                // a single line break.
                if (cp < 0x20 && cp != '\n') continue;
                uint8_t face = 0;
                // The fallback is taken only if it has the character; one that both fonts lack
                // stays with the label's font.
                if (cp != '\n' && !Ttf().TTF_GlyphIsProvided32(m_fonts[r].face[0], cp) && m_fonts[r].face[1] &&
                    Ttf().TTF_GlyphIsProvided32(m_fonts[r].face[1], cp))
                    face = 1;
                m_glyphs.push_back({cp, static_cast<uint16_t>(r), face});
            }
        }
    }

    // Splits the glyphs into the units Wrap places. Two letters, two spaces, two letters and a
    // newline give Word [0,2), Space [2,4), Word [4,6), Newline [6,7). A character that breaks
    // anywhere is a Word of its own, and each newline stays single so that blank lines survive.
    std::vector<Token> Tokens() const {
        std::vector<Token> tokens;
        for (size_t i = 0; i < m_glyphs.size();) {
            uint32_t cp = m_glyphs[i].cp;
            size_t j = i + 1;
            Kind kind = Kind::Word;
            if (cp == '\n') {
                kind = Kind::Newline;
            } else if (IsSpace(cp)) {
                kind = Kind::Space;
                while (j < m_glyphs.size() && IsSpace(m_glyphs[j].cp)) ++j;
            } else if (!BreaksAnywhere(cp)) {
                while (j < m_glyphs.size() && m_glyphs[j].cp != '\n' && !IsSpace(m_glyphs[j].cp) &&
                       !BreaksAnywhere(m_glyphs[j].cp))
                    ++j;
            }
            tokens.push_back({i, j, kind});
            i = j;
        }
        return tokens;
    }

    // Fills each line greedily: x is the width used so far, spaces included, and wrapped tells a
    // break made for width from one in the text. Spaces after a real newline therefore stay as
    // indentation.
    void Wrap() {
        bool wrap = m_s.wrapWidth >= 0;
        Line cur;
        float x = 0;
        bool wrapped = false;
        auto finish = [&](size_t end) {
            cur.end = end;
            size_t v = end;
            while (v > cur.begin && IsSpace(m_glyphs[v - 1].cp)) --v;
            cur.visibleEnd = v;
            m_all.push_back(cur);
        };
        auto breakAt = [&](size_t at) {
            finish(at);
            cur = Line{};
            cur.begin = at;
            x = 0;
            wrapped = true;
        };
        for (const Token& t : Tokens()) {
            if (t.kind == Kind::Newline) {
                // The newline itself belongs to no line; two in a row leave an empty line between
                // them.
                finish(t.begin);
                cur = Line{};
                cur.begin = t.end;
                x = 0;
                wrapped = false;
                continue;
            }
            float w = RangeWidth(t.begin, t.end);
            if (t.kind == Kind::Space) {
                if (x == 0 && wrapped)
                    cur.begin = t.end;  // spaces at a wrap vanish
                else
                    x += w;
                // Spaces never start a new line themselves. They may run past the width, and
                // finish trims them from the visible part.
                continue;
            }
            // At width 100 with x at 70, a 40 wide word would reach 110 and moves down. The x > 0
            // test keeps a word that is already first on its line from leaving an empty line
            // behind.
            if (wrap && x > 0 && x + w > m_s.wrapWidth) breakAt(t.begin);
            if (wrap && w > m_s.wrapWidth) {
                // A word longer than the line breaks between characters.
                for (size_t g = t.begin; g < t.end; ++g) {
                    float gw = RangeWidth(g, g + 1);
                    // With 30 wide characters and width 100, three fit and the fourth starts a new
                    // line. Each line takes at least one character, so even width 0 comes to an
                    // end.
                    if (x > 0 && x + gw > m_s.wrapWidth) breakAt(g);
                    x += gw;
                }
                continue;
            }
            x += w;
        }
        // Closes the last line even if it is empty, so there is always at least one, and text
        // ending in a newline gets a blank line after it.
        finish(m_glyphs.size());
    }

    void Measure() {
        for (size_t i = 0; i < m_all.size(); ++i) {
            Line& line = m_all[i];
            // Measured again rather than taken from x, which adds up tokens measured apart;
            // kerning between them may give another width.
            line.width = RangeWidth(line.begin, line.visibleEnd);
            auto take = [&](TTF_Font* f) {
                line.ascent = std::max(line.ascent, Ttf().TTF_FontAscent(f));
                // SDL_ttf reports the descent as a negative number, hence the sign change.
                line.descent = std::max(line.descent, -Ttf().TTF_FontDescent(f));
                line.skip = std::max(line.skip, Ttf().TTF_FontLineSkip(f));
            };
            if (line.begin < line.end) {
                for (size_t g = line.begin; g < line.end; ++g) take(FontOf(g));
            } else {
                // An empty line takes the metrics of the run it sits in.
                size_t g = std::min(line.begin, m_glyphs.size());
                // The glyph at the start is the next newline if there is one; at the end of the
                // text the glyph before it serves, and with no glyphs at all the first run's font.
                take(g < m_glyphs.size() ? FontOf(g) : (g > 0 ? FontOf(g - 1) : m_fonts[0].face[0]));
            }
            bool last = i + 1 == m_all.size();
            line.height = static_cast<float>(line.skip) * m_s.lineSpacing;
            // Tight spacing must not cut the bottom of the last line: with skip 20, spacing 0.5,
            // ascent 15 and descent 5 it gets 20 instead of 10.
            if (last) line.height = std::max(line.height, static_cast<float>(line.ascent + line.descent));
            // Half a pixel of excess is forgiven. The first line that does not fit ends the text,
            // so if that is line one, nothing is left and both sizes stay 0.
            if (m_s.maxHeight >= 0 && height + line.height > m_s.maxHeight + 0.5f) break;
            height += line.height;
            width = std::max(width, line.width);
            lines.push_back(line);
        }
    }

    static void DrawPiece(Image& image, TTF_Font* font, const std::string& text, int x0, int y0, Color color) {
        if (text.empty()) return;
        // Rendered in white because only the alpha is used, as coverage; the run's colour is mixed
        // in below.
        SDL_Surface* raw = Ttf().TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw) return;
        SDL_Surface* s = raw;
        // The pixel loop reads 32-bit words with alpha in the top byte. If the conversion fails
        // the piece is skipped, but raw is still freed.
        if (raw->format->format != SDL_PIXELFORMAT_ARGB8888) s = Ttf().SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        if (s) {
            for (int y = 0; y < s->h; ++y) {
                int ty = y0 + y;
                // Rows and columns outside the picture are skipped, which is also how a picture
                // cut to the size limit loses its excess.
                if (ty < 0 || ty >= image.height) continue;
                // The pitch is in bytes and may exceed the row's pixels, so the row is found
                // through a byte pointer.
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    int tx = x0 + x;
                    if (tx < 0 || tx >= image.width) continue;
                    float a = static_cast<float>(row[x] >> 24) / 255.0f * color.a;
                    if (a <= 0) continue;
                    uint8_t* d = &image.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(image.width) + static_cast<size_t>(tx)) * 4];
                    float da = d[3] / 255.0f;
                    // Source-over blending with colours not multiplied by alpha: 0.5 over 0.5
                    // gives 0.75. As a is above 0 here, the division in mix cannot be by zero, and
                    // on an empty pixel it yields the plain source colour.
                    float oa = a + da * (1 - a);
                    auto mix = [&](float src, uint8_t dst) {
                        float v = (src * a + dst / 255.0f * da * (1 - a)) / oa;
                        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
                    };
                    d[0] = mix(color.r, d[0]);
                    d[1] = mix(color.g, d[1]);
                    d[2] = mix(color.b, d[2]);
                    d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
                }
            }
            // A converted surface is a second allocation; without conversion s is raw itself and
            // must be freed only once.
            if (s != raw) Ttf().SDL_FreeSurface(s);
        }
        Ttf().SDL_FreeSurface(raw);
    }

    const std::vector<RichText::Run>& m_runs;
    const TextRasterizer::Settings& m_s;
    std::vector<RunFonts> m_fonts;
    std::vector<Glyph> m_glyphs;
    // Every wrapped line, before maxHeight picks those that go into lines.
    std::vector<Line> m_all;
};

// The size of a laid-out text; false when its font is missing (nothing to draw then).
bool FillMetrics(const Layout& layout, TextRasterizer::Result& r) {
    r.fontMissing = layout.fontMissing;
    if (r.fontMissing) return false;
    r.width = layout.width;
    r.height = layout.height;
    r.lines = static_cast<int>(layout.lines.size());
    return true;
}

}  // namespace

TextRasterizer::Result TextRasterizer::Measure(const std::vector<RichText::Run>& runs, const Settings& settings) {
    Result r;
    if (runs.empty()) return r;
    FillMetrics(Layout(runs, settings), r);
    return r;
}

TextRasterizer::Result TextRasterizer::Render(const std::vector<RichText::Run>& runs, const Settings& settings) {
    Result r;
    if (runs.empty()) return r;
    Layout layout(runs, settings);
    if (!FillMetrics(layout, r)) return r;
    // Rounds up so that a fractional last row or column still has room.
    int w = static_cast<int>(std::ceil(layout.width));
    int h = static_cast<int>(std::ceil(layout.height));
    // Text of spaces alone has width 0 and gets no picture, though its height is reported.
    if (w <= 0 || h <= 0) return r;
    if (w > kMaxPictureSide || h > kMaxPictureSide) {
        LogWarning("UI: a label of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is cut to " +
                   std::to_string(kMaxPictureSide) + " a side");
        // Only the picture shrinks; the result's width and height keep the full layout size.
        w = std::min(w, kMaxPictureSide);
        h = std::min(h, kMaxPictureSide);
    }
    auto image = std::make_shared<Image>();
    image->width = w;
    image->height = h;
    // Starts fully transparent, which the blending reads as nothing drawn yet.
    image->rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    image->name = "text";
    layout.Draw(*image);
    r.image = std::move(image);
    return r;
}

}  // namespace engine

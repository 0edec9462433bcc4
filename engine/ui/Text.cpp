/*
 * Turns a label's text and style into a cached picture and a quad that shows it. Setters that
 * really change something go through Changed, whose version number is part of the key of the
 * preferred width, the preferred height and the raster. OnPopulateMesh refreshes the raster before
 * it places the quad, and mainTexture only hands out what the last raster left.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

Text::Text() : m_font(FontLibrary::kDefaultFont) {}

void Text::Changed() {
    // The version starts at 1 and the caches at 0, so the first query misses as well.
    ++m_version;
    SetVerticesDirty();
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    // The copy is made before the assignment, so the view may point into m_text itself.
    m_text = std::string(text);
    Changed();
}

void Text::SetFont(std::string_view name) {
    if (name == m_font) return;
    m_font = std::string(name);
    Changed();
}

void Text::SetFontSize(int size) {
    size = std::clamp(size, 1, 500);
    if (size == m_fontSize) return;
    m_fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == m_fontStyle) return;
    m_fontStyle = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    Changed();
}

void Text::SetSupportRichText(bool on) {
    if (on == m_richText) return;
    m_richText = on;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    if (overflow == m_horizontalOverflow) return;
    m_horizontalOverflow = overflow;
    Changed();
}

void Text::SetVerticalOverflow(VerticalOverflow overflow) {
    if (overflow == m_verticalOverflow) return;
    m_verticalOverflow = overflow;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == m_lineSpacing) return;
    m_lineSpacing = spacing;
    Changed();
}

std::vector<RichText::Run> Text::Runs() const {
    // Colours are baked into the picture; the graphic's alpha rides on the vertices.
    Color c = color();
    RichText::Style base{Color{c.r, c.g, c.b, 1}, m_fontSize, m_fontStyle == FontStyle::Bold};
    if (!m_richText) {
        if (m_text.empty()) return {};
        return {RichText::Run{m_text, base}};
    }
    return RichText::Parse(m_text, base);
}

float Text::CanvasScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

float Text::WrapPixels(float ppu) const {
    if (m_horizontalOverflow != HorizontalOverflow::Wrap) return -1;
    // A negative width becomes 0, as a negative result would mean no wrapping.
    return std::max(0.0f, rectTransform().size().x * ppu);
}

float Text::preferredWidth() const {
    float ppu = CanvasScale();
    if (m_prefWidth.version != m_version || m_prefWidth.pixelsPerUnit != ppu) {
        TextRasterizer::Settings s{m_font, ppu, -1, -1, m_lineSpacing, 0};
        // Measured in pixels and divided back: at scale 2 a line of 90 pixels is 45 canvas units
        // wide.
        m_prefWidth = {m_version, ppu, -1, TextRasterizer::Measure(Runs(), s).width / ppu};
    }
    return m_prefWidth.value;
}

float Text::preferredHeight() const {
    float ppu = CanvasScale();
    float wrap = WrapPixels(ppu);
    if (m_prefHeight.version != m_version || m_prefHeight.pixelsPerUnit != ppu || m_prefHeight.wrap != wrap) {
        // No height limit here, even under Truncate, so the result is the height the whole text
        // needs.
        TextRasterizer::Settings s{m_font, ppu, wrap, -1, m_lineSpacing, 0};
        m_prefHeight = {m_version, ppu, wrap, TextRasterizer::Measure(Runs(), s).height / ppu};
    }
    return m_prefHeight.value;
}

void Text::EnsureRaster(float ppu) {
    float wrap = WrapPixels(ppu);
    float maxHeight = m_verticalOverflow == VerticalOverflow::Truncate ? rectTransform().size().y * ppu : -1;
    Color c = color();
    Color rgb{c.r, c.g, c.b, 1};
    Raster& r = m_raster;
    // The colour is compared here because no version bump covers it; wrap and maxHeight catch a
    // resized rectangle.
    if (r.valid && r.version == m_version && r.pixelsPerUnit == ppu && r.wrap == wrap && r.maxHeight == maxHeight && r.rgb == rgb)
        return;
    // Only the horizontal part matters inside the picture; the vertical part is applied when the
    // quad is placed.
    float alignX = AnchorFraction(m_alignment).x;
    TextRasterizer::Settings s{m_font, ppu, wrap, maxHeight, m_lineSpacing, alignX};
    TextRasterizer::Result result = TextRasterizer::Render(Runs(), s);
    r = Raster{m_version, ppu, wrap, maxHeight, rgb, true, std::move(result.image), result.width, result.height,
               result.fontMissing};
}

std::shared_ptr<const Image> Text::RenderedImage() {
    EnsureRaster(CanvasScale());
    return m_raster.image;
}

bool Text::fontMissing() const { return !FontLibrary::Get().IsAvailable(m_font); }

std::shared_ptr<const Image> Text::mainTexture() const {
    if (m_raster.fontMissing) return Image::Placeholder();
    return m_raster.image;
}

void Text::OnPopulateMesh(UIMesh& mesh) {
    float ppu = pixelsPerUnit();
    EnsureRaster(ppu);
    UIRect r = rectTransform().rect();
    // White leaves the picture's own colours as they are; only alpha is applied here.
    Color vertex{1, 1, 1, color().a};
    if (m_raster.fontMissing) {
        if (!m_text.empty()) mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, vertex);
        return;
    }
    if (!m_raster.image) return;
    // The picture is sized in whole pixels; place it by the alignment inside the rectangle.
    float w = static_cast<float>(m_raster.image->width) / ppu;
    float h = static_cast<float>(m_raster.image->height) / ppu;
    Vector2 f = AnchorFraction(m_alignment);
    // A rectangle 200 wide and a picture of 80 pixels at ppu 2 leave 160 units, so centring shifts
    // it by 80. A centred picture wider than the rectangle hangs over both sides equally.
    float x = r.x + (r.width - w) * f.x;
    float y = r.y + (r.height - h) * f.y;
    mesh.AddQuad({x, y}, {x + w, y + h}, vertex);
}

}  // namespace engine

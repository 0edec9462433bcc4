#pragma once
// A label: UTF-8 text in a font by name (FontLibrary; characters the font lacks fall back to the
// CJK font), a size in canvas units, an alignment inside the rectangle, wrapping at the
// rectangle's width, and rich-text tags (RichText) unless switched off. The text is rastered into
// a picture at the canvas's pixel density and kept until the text, its style or the wrapping width
// changes; a change of alpha alone reuses it. A label whose font is missing draws the placeholder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };
    enum class FontStyle { Normal, Bold };

    Text();

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text);
    const std::string& font() const { return m_font; }
    void SetFont(std::string_view name);
    int fontSize() const { return m_fontSize; }
    // Clamped to 1..500.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool on);
    // Wrap (the default) breaks lines at the rectangle's width; Overflow never breaks them.
    HorizontalOverflow horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    // Overflow (the default) shows every line; Truncate only the whole lines that fit the height.
    VerticalOverflow verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);

    // The runs the label draws (one raw run when the tags do not pair up).
    std::vector<RichText::Run> Runs() const;
    // The unwrapped width of the longest line, and the height at the rectangle's current width
    // (canvas units; 0 for empty text or a missing font).
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The picture drawn now at the canvas's density, rastered if needed; the same picture comes
    // back until something it depends on changes. Null for empty text or a missing font.
    std::shared_ptr<const Image> RenderedImage();
    bool fontMissing() const;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    std::shared_ptr<const Image> mainTexture() const override;

private:
    struct Raster {
        unsigned version = 0;
        float pixelsPerUnit = 0, wrap = 0, maxHeight = 0;
        Color rgb;
        bool valid = false;
        std::shared_ptr<const Image> image;
        float width = 0, height = 0;
        bool fontMissing = false;
    };
    void Changed();
    float CanvasScale() const;
    float WrapPixels(float pixelsPerUnit) const;
    void EnsureRaster(float pixelsPerUnit);

    std::string m_text;
    std::string m_font;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText = true;
    HorizontalOverflow m_horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_verticalOverflow = VerticalOverflow::Overflow;
    float m_lineSpacing = 1;

    unsigned m_version = 1;  // bumped by every change of text or style
    Raster m_raster;
    struct Measured {
        unsigned version = 0;
        float pixelsPerUnit = 0, wrap = 0, value = 0;
    };
    mutable Measured m_prefWidth, m_prefHeight;
};

}  // namespace engine

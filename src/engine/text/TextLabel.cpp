/*
 * Takes a text from markup to drawn mesh in stages: parse, shape, lay out, build. Shaped and
 * LaidOut fill a cache on demand, and the const queries go through one or the other. A change of
 * text or style drops the whole cache, while a change of the box redoes only the layout and the
 * mesh. Callers therefore have no order to keep.
 */
#include "engine/text/TextLabel.h"

#include "engine/base/Fields.h"
#include "engine/text/Utf8.h"
#include "engine/text/font/Font.h"
#include "engine/text/layout/TextLayout.h"
#include "engine/text/layout/TextMesh.h"

namespace Inkvale {
namespace {

RichText Parse(const std::string& text, const TextStyle& style) {
    return style.richText ? RichText::Parse(text, style.fontSize) : RichText::Plain(text);
}

}  // namespace

/// Each stage is made when it is first asked for, so a text that is never drawn makes no glyphs.
struct TextLabel::Cache {
    // Depends on the text and the style but not on the box, so it survives resizing.
    ShapedText shaped;
    std::optional<float> preferredWidth;
    /// A width, and the height that goes with it.
    std::optional<Vector2> wrappedSize;
    // The box that `layout` was made for; unset until the first layout.
    std::optional<Rect> box;
    TextLayout layout;
    bool hasMesh = false;
    TextMesh mesh;
};

TextLabel::TextLabel(std::string_view preset) : style(TextStyle::Preset(preset)) {}

// Defined here because the unique_ptr can only delete Cache where that type is complete.
TextLabel::~TextLabel() = default;

void TextLabel::SetText(std::string_view value) {
    // Comparing first keeps the cache when the same text is set every frame.
    if (text == value) return;
    text = value;
    cache.reset();
}

std::string TextLabel::ShownText() const {
    return Utf8::Encode(Parse(text, style).characters);
}

void TextLabel::SetStyle(const TextStyle& value) {
    if (style == value) return;
    style = value;
    cache.reset();
}

// A null font is ignored and the present one stays.
void TextLabel::SetFont(Font* font) {
    if (font) Change(&TextStyle::font, Ref(font));
}

void TextLabel::SetGradient(Color top, Color bottom) {
    Change(&TextStyle::fill, top);
    Change(&TextStyle::fillBottom, std::optional(bottom));
}

float TextLabel::PreferredWidth() const {
    Cache& known = Shaped();
    // A width of 0 means no wrapping, so the result does not depend on the box and holds for the
    // life of the cache.
    if (!known.preferredWidth) known.preferredWidth = TextLayout::Measure(known.shaped, style, 0).x;
    return *known.preferredWidth;
}

float TextLabel::PreferredHeight() const {
    Cache& known = Shaped();
    const float width = TextBox().width;
    // Keyed by width alone: going from 200 by 50 to 200 by 80 reuses the height, while 180 by 50
    // measures again.
    if (!known.wrappedSize || known.wrappedSize->x != width) {
        known.wrappedSize = Vector2(width, TextLayout::Measure(known.shaped, style, width).y);
    }
    return known.wrappedSize->y;
}

float TextLabel::FittedFontSize() const {
    return LaidOut().layout.FontSize();
}

size_t TextLabel::LineCount() const {
    return LaidOut().layout.LineCount();
}

Vector2 TextLabel::CaretPosition(size_t character) const {
    return LaidOut().layout.CaretPosition(character);
}

void TextLabel::TextFields(FieldVisitor& visit) {
    visit("text", text);
    style.Fields(visit);
}

void TextLabel::CheckText() const {
    if (!style.font) throw ContentError("a text needs a font");
    // SmallestFontSize never exceeds fontSize, so this one test also rejects a full size of 0 or
    // less.
    if (style.SmallestFontSize() <= 0) throw ContentError("a font size must be above 0");
}

void TextLabel::DrawText(MeshBatch& batch, Color tint) const {
    if (text.empty() || tint.a <= 0) return;
    Cache& known = LaidOut();
    // The exchange marks the mesh as built and tests the former state in one step. The tint is
    // only applied in Draw, so fading or recolouring a label does not rebuild the mesh.
    if (!std::exchange(known.hasMesh, true))
        known.mesh.Build(known.layout, style, known.box.value_or(TextBox()).Center());
    known.mesh.Draw(batch, tint);
}

// Dereferences the font, so the style must have one by now; CheckText verifies that for content.
TextLabel::Cache& TextLabel::Shaped() const {
    if (!cache)
        cache = std::make_unique<Cache>(
            Cache{ShapedText(Parse(text, style), *style.font, style.letterSpacing, style.isPreShaped)});
    return *cache;
}

TextLabel::Cache& TextLabel::LaidOut() const {
    Cache& known = Shaped();
    // An unset optional differs from any rectangle, so the first call always lays out. Clearing
    // hasMesh makes the next DrawText build from the new layout.
    if (const Rect box = TextBox(); known.box != box) {
        known.box = box;
        known.layout = TextLayout(known.shaped, style, style.font->MainFace().CapHeight(), box);
        known.hasMesh = false;
    }
    return known;
}

}  // namespace Inkvale

#pragma once

#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/text/TextStyle.h"

namespace Inkvale {

class MeshBatch;

/// What `UiText` and `WorldText` share, for code that serves both. Every label has a style of its own, so a change
/// never reaches another. Setting what is already set costs next to nothing, and may be done every frame.
class TextLabel {
public:
    virtual ~TextLabel();

    /// UTF-8, with its markup: see `RichText`.
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Without its markup.
    std::string ShownText() const;

    /// Tints the fill. Its alpha fades the outline and the underlay too.
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    void SetFont(Font* font);
    /// With auto-size on, as it is by default, this is the largest size.
    void SetFontSize(float size) { Change(&TextStyle::fontSize, size); }
    void SetAutoSize(bool shrinksToFit) { Change(&TextStyle::autoSize, shrinksToFit); }
    void SetWrap(bool wraps) { Change(&TextStyle::wrap, wraps); }
    void SetAlignment(Alignment alignment) { Change(&TextStyle::alignment, alignment); }
    void SetRichText(bool readsMarkup) { Change(&TextStyle::richText, readsMarkup); }
    void SetPreShaped(bool isPreShaped) { Change(&TextStyle::isPreShaped, isPreShaped); }
    void SetOutlineColor(Color color) { Change(&TextStyle::outlineColor, color); }
    void SetUnderlayColor(Color color) { Change(&TextStyle::underlayColor, color); }
    void SetArcRadius(float radius) { Change(&TextStyle::arcRadius, radius); }
    void SetGradient(Color top, Color bottom);

    /// What the text needs at its full font size: unwrapped, and wrapped to the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    /// The size at which it is drawn, after shrinking to fit.
    float FittedFontSize() const;
    size_t LineCount() const;
    /// In local space: the point before the character (not the byte) with that index, at the middle of its line.
    Vector2 CaretPosition(size_t character) const;

protected:
    explicit TextLabel(std::string_view preset);

    /// The rectangle that the text is set in, in local space.
    virtual Rect TextBox() const = 0;

    void TextFields(FieldVisitor& visit);
    void CheckText() const;
    void DrawText(MeshBatch& batch, Color tint) const;

private:
    struct Cache;

    template <class T>
    void Change(T TextStyle::*field, T value) {
        TextStyle changed = style;
        changed.*field = value;
        SetStyle(changed);
    }

    Cache& Shaped() const;
    Cache& LaidOut() const;

    std::string text;
    TextStyle style;
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace Inkvale

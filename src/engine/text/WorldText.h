#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLabel.h"

namespace Inkvale {

/// A text among the sprites of the world. See `TextLabel` for all that can be done with it.
class WorldText final : public Renderer, public TextLabel {
public:
    WorldText() : TextLabel("world") {}

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override { CheckText(); }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(MeshBatch& batch) override { DrawText(batch, color); }

    Color color;
    /// The box around the object that the text wraps and shrinks in. A side of 0 sets no limit.
    Vector2 size;

protected:
    Rect TextBox() const override { return Rect::FromCenter({}, size); }
};

}  // namespace Inkvale

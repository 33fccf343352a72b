#pragma once

#include "engine/text/TextLabel.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Inkvale {

/// A text on a canvas, set in its rectangle. See `TextLabel` for all that can be done with it.
class UiText final : public Graphic, public TextLabel, public ILayoutElement {
public:
    UiText() : TextLabel("default") {}

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    float PreferredLength(Axis axis) override;
    void Draw(MeshBatch& batch, Color tint) override { DrawText(batch, tint); }

protected:
    Rect TextBox() const override;
};

}  // namespace Inkvale

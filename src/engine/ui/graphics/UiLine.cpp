/*
 * Draws its points as a line of constant width through the line mesh builder.
 */
#include "engine/ui/graphics/UiLine.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/lines/LineMesh.h"

namespace Inkvale {

void UiLine::Fields(FieldVisitor& visit) {
    Graphic::Fields(visit);
    visit("points", points);
    visit("width", width);
    visit("texture", texture);
}

void UiLine::Draw(MeshBatch& batch, Color tint) {
    // A texture is tiled along the line and turns the round caps off; without one they are on.
    LineMesh::Add(batch, points,
                  {.startWidth = width,
                   .endWidth = width,
                   .color = tint,
                   .texture = texture,
                   .textureMode = LineTextureMode::Tile,
                   .hasRoundCaps = !texture});
}

}  // namespace Inkvale

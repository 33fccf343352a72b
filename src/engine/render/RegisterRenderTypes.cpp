
/*
 * Enters the render types in two tables that other code looks things up in: TypeRegistry gets
 * component and asset classes under a string name, and Assets gets a folder for each of three
 * asset types. The strings are a contract with content.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayerList.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/shapes/SpriteShapeRenderer.h"
#include "engine/render/sprites/SpriteMask.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Inkvale {

void RegisterRenderTypes() {
    TypeRegistry::Add<Camera>("Camera");
    TypeRegistry::Add<GradientBackground>("GradientBackground");
    TypeRegistry::Add<LineRenderer>("LineRenderer");
    TypeRegistry::Add<MeshFilter>("MeshFilter");
    TypeRegistry::Add<MeshRenderer>("MeshRenderer");
    // An asset that goes by name like the components and gets no folder below:
    // SortingLayerList::Get asks for it by its full path.
    TypeRegistry::Add<SortingLayerList>("SortingLayerList");
    TypeRegistry::Add<SpriteMask>("SpriteMask");
    TypeRegistry::Add<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Add<SpriteShapeRenderer>("SpriteShapeRenderer");
    TypeRegistry::Add<TrailRenderer>("TrailRenderer");
    // The type argument ties a folder to the class that its files are loaded as, so the pairs must
    // stay matched.
    Assets::DeclareFolder<Material>("materials");
    Assets::DeclareFolder<Mesh>("meshes");
    Assets::DeclareFolder<SpriteShape>("shapes");
}

}  // namespace Inkvale

/*
 * Registers the scene classes by name and declares two folders that both hold templates.
 */
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/LayerList.h"
#include "engine/scene/Preloader.h"
#include "engine/scene/Template.h"

namespace Inkvale {

void RegisterSceneTypes() {
    // Each scene object has a transform, and cloning creates it through this registry.
    TypeRegistry::Add<Transform>("Transform");
    TypeRegistry::Add<LayerList>("LayerList");
    TypeRegistry::Add<Preloader>("Preloader");
    Assets::DeclareFolder<Template>("templates");
    Assets::DeclareFolder<Template>("effects");
}

}  // namespace Inkvale

/*
 * Creates, registers and releases the one instance of a singleton class. GetOrCreate makes it on
 * demand below a shared persistent root, while InternalAwake and InternalDestroy count the
 * instances in use.
 */
#include "foundation/singletons/EngineSingleton.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/singletons/PersistentObject.h"

namespace Inkvale {

Transform* SingletonRecord::AutocreateRoot() {
    constexpr std::string_view Name = "AutoSingletons";
    for (Transform* root : Scene::Get().Roots()) {
        // An inactive root is passed over, since its children would be inactive too.
        if (root->Name() == Name && root->sceneObject->IsActiveInHierarchy()) return root;
    }
    return CreatePersistentObject(std::string(Name))->transform;
}

Component* SingletonRecord::GetOrCreate(const std::type_info& type, AddComponent addComponent) {
    // After the last instance is destroyed this returns null instead of creating another.
    if (instance || destroySingletonCalled) return instance;
    const std::string name = TypeName(type);
    instance = addComponent(*SceneObject::Create(name, AutocreateRoot()));
    CustomDebug::LogWarningFormat("Create singleton : {0}", name);
    if (!instance) CustomDebug::LogErrorFormat("Auto created object does not have component {0}", name);
    return instance;
}

void SingletonRecord::InternalAwake(const std::type_info& type, Component& woken) {
    if (++globalInstanceCount > 1) {
        CustomDebug::LogWarningFormat("More than one instance of the singleton {0} woke", TypeName(type));
        return;
    }
    instance = &woken;
}

void SingletonRecord::InternalDestroy(const std::type_info& type) {
    // Without this guard the count could fall to -1, and the next two wakes would both register.
    if (globalInstanceCount < 1) {
        CustomDebug::LogWarningFormat("More instances of the singleton {0} were destroyed than had woken",
                                      TypeName(type));
        return;
    }
    // With two woken, the first destroy leaves a count of 1 and ends here; the second reaches 0
    // and stops creation on demand.
    if (--globalInstanceCount > 0) return;
    destroySingletonCalled = true;
    instance = nullptr;
}

}  // namespace Inkvale

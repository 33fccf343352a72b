/*
 * Resolves a type to its template, which is then either copied directly or served through a pool.
 * `PoolOf` keeps each pool under its type, and `Push` looks there for the way back.
 */
#include "core/content/TemplateCopies.h"

#include "core/content/ContentStorage.h"
#include "core/pool/PoolManager.h"

namespace Inkvale {

TemplateCopies::TemplateCopies(ContentStorage* storage) : storage(storage) {}

Ref<SceneObject> TemplateCopies::Template(CustomTemplateType type) const {
    return storage ? storage->TemplateByType(type) : nullptr;
}

Ref<SceneObject> TemplateCopies::Copy(CustomTemplateType type, Transform* parent) const {
    const Ref<SceneObject> original = Template(type);
    return original ? Instantiate(original, parent) : nullptr;
}

void TemplateCopies::Push(CustomTemplateType type, Component* copy) {
    if (copy == nullptr) return;
    // `Find` adds no entry for a type that was never popped. An entry can also outlive its pool,
    // hence the second test.
    const Ref<ComponentPool>* pool = pools.Find(type);
    if (pool != nullptr && pool->Get() != nullptr) (*pool)->Push(copy);
}

void TemplateCopies::Bind(Ref<ComponentPool>& pool, Component* original) {
    pool = PoolManager::Instance()->GetComponentPool(original, true, 1);
}

Component* TemplateCopies::Pop(ComponentPool* pool) {
    return pool ? pool->Pop() : nullptr;
}

}  // namespace Inkvale

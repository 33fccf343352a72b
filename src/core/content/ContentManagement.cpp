#include "core/content/ContentManagement.h"

#include "core/content/ContentStorage.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/model/LevelObject.h"
#include "presentation/pool/CommonPoolHelper.h"
#include "ui/level/announcers/MonopolyCurrencyAnnouncer.h"

namespace Inkvale {

ContentManagement::ContentManagement(ContentStorage* storage) : storage(storage) {
    for (const ContentStorage::LevelObjectItem& item : storage->LevelObjects()) {
        if (item.shouldUsePool && !pooledLevelObjects.emplace(item.Index, item.Link).second) {
            CustomDebug::LogFormat("Assets have already had the same asset. Index = {0}.", item.Index);
        }
    }
    poolHelper = std::make_shared<CommonPoolHelper<int, LevelObject>>(pooledLevelObjects);
}

void ContentManagement::DestroyObject(SceneObject* object, float time) {
    std::abs(time) < 1e-6f ? Destroy(object) : Destroy(object, time);
}

Ref<LevelObject> ContentManagement::CreateLevelObject(int index, Transform* parent) {
    const Ref<LevelObject> original = FindLevelObject(index);
    if (!original) return nullptr;
    const bool isPooled = storage->FindLevelObjectItem(index)->shouldUsePool;
    const Ref<LevelObject> object = isPooled ? poolHelper->PopObject(index) : Instantiate(original);
    if (!object) return nullptr;
    object->transform->SetParent(parent);
    object->transform->SetLocalScale(1.0f);
    return object;
}

Ref<LevelObject> ContentManagement::FindLevelObject(int index) const {
    const Ref<LevelObject> original = storage->GetLevelObject(index);
    if (!original) CustomDebug::LogFormat("Level object with index {0} don't exists", index);
    return original;
}

Ref<SceneObject> ContentManagement::CreateRopeSegment(Transform* parent) const {
    return CreateCopy(CustomTemplateType::RopeSegment, parent);
}

Ref<TextLabel> ContentManagement::CreateCurrencyAnnouncer(Vector3 position) {
    const Ref<WorldText> label = PopCopy<WorldText>(CustomTemplateType::CurrencyObjectAnnouncer);
    if (label) label->transform->SetPosition(position);
    return label;
}

Ref<MonopolyCurrencyAnnouncer> ContentManagement::CreateCurrencyMonopolyAnnouncer(Transform* parent) {
    const auto announcer = PopCopy<MonopolyCurrencyAnnouncer>(CustomTemplateType::CurrencyMonopolyAnnouncer);
    if (!announcer) return nullptr;
    announcer->transform->SetParent(parent);
    announcer->transform->SetLocalScale(1.0f);
    return announcer;
}

Ref<LineRenderer> ContentManagement::CreateShotLineRenderer(Transform* parent) const {
    return CreateCopy<LineRenderer>(CustomTemplateType::ShotLineRenderer, parent);
}

Ref<LineRenderer> ContentManagement::CreateShotDirectLineRenderer(Transform* parent) const {
    return CreateCopy<LineRenderer>(CustomTemplateType::DirectShotLineRenderer, parent);
}

Ref<LineRenderer> ContentManagement::CreateDefaultLineRenderer(Transform* parent) const {
    return SceneObject::Create("CustomLineRenderer", parent)->AddComponent<LineRenderer>();
}

Ref<SceneObject> ContentManagement::CreateTrajectoryDot(Transform* parent) const {
    return CreateCopy(CustomTemplateType::ArcPoint, parent);
}

Ref<Button> ContentManagement::CreateMansionLock(Transform* parent) const {
    return CreateCopy<Button>(CustomTemplateType::MansionLock, parent);
}

Ref<SceneObject> ContentManagement::CreateCopy(CustomTemplateType type, Transform* parent) const {
    const Ref<SceneObject> original = TemplateOf(type);
    return original ? Instantiate(original, parent) : nullptr;
}

Ref<SceneObject> ContentManagement::TemplateOf(CustomTemplateType type) const {
    return storage->TemplateByType(type);
}

void ContentManagement::BindPool(Ref<ComponentPool>& pool, Component* original) {
    pool = PoolManager::Instance()->GetComponentPool(original, true, 1);
}

Component* ContentManagement::Pop(ComponentPool* pool) {
    return pool ? pool->Pop() : nullptr;
}

}  // namespace Inkvale

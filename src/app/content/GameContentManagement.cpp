/*
 * Makes objects for levels and play from the templates in the content storage. Level objects
 * marked for pooling are gathered once, at construction, and popped from `poolHelper`; the others
 * are instantiated anew. Smaller things go through `templates`, where `Pop` takes from a pool and
 * `Copy` makes another under the given parent. A missing template gives null, which callers must
 * expect.
 */
#include "app/content/GameContentManagement.h"

#include "core/content/ContentStorage.h"
#include "core/pool/CommonPoolHelper.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/text/WorldText.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/model/LevelObject.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"

namespace Inkvale {

void GameContentManagement::Install() {
    SetMaker([](ContentStorage* storage) -> std::shared_ptr<ContentManagement> {
        return Make<GameContentManagement>(storage);
    });
}

GameContentManagement::GameContentManagement(ContentStorage* storage) : storage(storage), templates(storage) {
    for (const ContentStorage::LevelObjectItem& item : storage->LevelObjects()) {
        // The first link for an index stays: if index 7 comes with link A and then with link B, B
        // is logged and dropped. Items that are not pooled stop at the first test and never enter
        // the map.
        if (item.shouldUsePool && !pooledLevelObjects.emplace(item.Index, item.Link).second) {
            CustomDebug::LogFormat("Assets have already had the same asset. Index = {0}.", item.Index);
        }
    }
    // Made after the loop, so that the helper is handed the complete map.
    poolHelper = std::make_shared<CommonPoolHelper<int, LevelObject>>(pooledLevelObjects);
}

Ref<LevelObject> GameContentManagement::CreateLevelObject(int index, Transform* parent) {
    // Needed for pooled objects too: an unknown index is logged and ends here, before the item of
    // that index is dereferenced.
    const Ref<LevelObject> original = FindLevelObject(index);
    if (!original) return nullptr;
    const bool isPooled = storage->FindLevelObjectItem(index)->shouldUsePool;
    const Ref<LevelObject> object = isPooled ? poolHelper->PopObject(index) : Instantiate(original);
    if (!object) return nullptr;
    object->transform->SetParent(parent);
    // Set after the parent, so the local scale ends at 1 whatever reparenting or an earlier use
    // left.
    object->transform->SetLocalScale(1.0f);
    return object;
}

Ref<LevelObject> GameContentManagement::FindLevelObject(int index) const {
    const Ref<LevelObject> original = storage->LevelObjectTemplate<LevelObject>(index);
    if (!original) CustomDebug::LogFormat("Level object with index {0} don't exists", index);
    return original;
}

Ref<SceneObject> GameContentManagement::CreateRopeSegment(Transform* parent) const {
    return templates.Copy(CustomTemplateType::RopeSegment, parent);
}

Ref<TextLabel> GameContentManagement::CreateCurrencyAnnouncer(Vector3 position) {
    const Ref<WorldText> label = templates.Pop<WorldText>(CustomTemplateType::CurrencyObjectAnnouncer);
    // Only the position is set: the label gets no parent here.
    if (label) label->transform->SetPosition(position);
    return label;
}

Ref<MonopolyCurrencyAnnouncer> GameContentManagement::CreateCurrencyMonopolyAnnouncer(Transform* parent) {
    const auto announcer = templates.Pop<MonopolyCurrencyAnnouncer>(CustomTemplateType::CurrencyMonopolyAnnouncer);
    if (!announcer) return nullptr;
    announcer->transform->SetParent(parent);
    announcer->transform->SetLocalScale(1.0f);
    return announcer;
}

Ref<LineRenderer> GameContentManagement::CreateShotLineRenderer(Transform* parent) const {
    return templates.Copy<LineRenderer>(CustomTemplateType::ShotLineRenderer, parent);
}

Ref<LineRenderer> GameContentManagement::CreateShotDirectLineRenderer(Transform* parent) const {
    return templates.Copy<LineRenderer>(CustomTemplateType::DirectShotLineRenderer, parent);
}

Ref<LineRenderer> GameContentManagement::CreateDefaultLineRenderer(Transform* parent) const {
    // Built from a bare object, so this one works without a template in the catalogue.
    return SceneObject::Create("CustomLineRenderer", parent)->AddComponent<LineRenderer>();
}

Ref<SceneObject> GameContentManagement::CreateTrajectoryDot(Transform* parent) const {
    return templates.Copy(CustomTemplateType::ArcPoint, parent);
}

}  // namespace Inkvale

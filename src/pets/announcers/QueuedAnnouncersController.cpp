#include "pets/announcers/QueuedAnnouncersController.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/base/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "levels/camera/IngameCamera.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "presentation/pool/ComponentPool.h"
#include "presentation/pool/PoolManager.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

namespace {

/// Slides a picture sideways until it is all in view.
float OffsetIntoView(const SpriteRenderer& picture) {
    const Rect view = IngameCamera::Instance()->GetCamera()->VisibleRect();
    const Rect bounds = picture.Bounds();
    return std::max(view.x - bounds.x, 0.0f) + std::min(view.XMax() - bounds.XMax(), 0.0f);
}

}  // namespace

void QueuedAnnouncersController::Initialize() {
    announcersQueue.clear();
    BehaviourLifecycle::OnUpdate.AddOnce(this, &QueuedAnnouncersController::BehaviourLifecycle_OnUpdate);
}

void QueuedAnnouncersController::Deinitialize() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

Ref<Levels::Announcer> QueuedAnnouncersController::CreateAnnouncer(const DelayData& entry) const {
    const AnnouncerSettings& settings = Settings();
    const std::string term = settings.FindSpriteLocalizationKey(entry.perfectType);
    if (term.empty()) return nullptr;

    ComponentPool* pool = PoolManager::Instance()->GetComponentPool(settings.announcerTemplate);
    const Ref<Levels::Announcer> announcer = pool->Pop<Levels::Announcer>();
    if (!announcer) return nullptr;

    announcer->Init(pool, term, entry.position, entry.position + Vector3(0, settings.offsetY, 0), settings.lifeTime,
                    settings.moveCurve, settings.alphaCurve, {});
    const Ref<SpriteRenderer> picture = announcer->GetComponentInChildren<SpriteRenderer>();
    const float height = picture->transform->LocalPosition().y;
    picture->transform->SetLocalPosition(Vector2(0, height));
    picture->transform->SetLocalPosition(Vector2(OffsetIntoView(*picture), height));
    return announcer;
}

void QueuedAnnouncersController::BehaviourLifecycle_OnUpdate(float deltaTime) {
    for (auto& [target, queue] : announcersQueue) {
        if (queue.empty()) continue;
        queue.front().delay -= deltaTime;
        if (queue.front().delay > 0) continue;
        Show(queue.front());
        queue.pop_front();
    }
}

}  // namespace Inkvale

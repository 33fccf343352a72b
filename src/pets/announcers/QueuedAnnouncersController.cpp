#include "pets/announcers/QueuedAnnouncersController.h"

#include <algorithm>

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

/// The share of the view's width that a picture keeps clear of each side.
constexpr float SafeMargin = 0.05f;

/// Shrinks a picture that is wider than the view within its margins, and slides it sideways until it is inside them.
void FitIntoView(SpriteRenderer& picture) {
    const Vector2 place(0, picture.transform->LocalPosition().y);
    picture.transform->SetLocalScale(1.0f);
    picture.transform->SetLocalPosition(place);
    const Rect view = IngameCamera::Instance()->GetCamera()->VisibleRect();
    const float margin = view.width * SafeMargin;
    const float room = view.width - 2 * margin;
    if (picture.Bounds().width > room) picture.transform->SetLocalScale(room / picture.Bounds().width);
    const Rect bounds = picture.Bounds();
    const float offset =
        std::max(view.x + margin - bounds.x, 0.0f) + std::min(view.XMax() - margin - bounds.XMax(), 0.0f);
    picture.transform->SetLocalPosition(place + Vector2(offset, 0));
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
    FitIntoView(*announcer->GetComponentInChildren<SpriteRenderer>());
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

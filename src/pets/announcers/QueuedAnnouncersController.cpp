#include "pets/announcers/QueuedAnnouncersController.h"

#include <algorithm>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/pool/ComponentPool.h"
#include "core/pool/PoolManager.h"
#include "engine/animation/Curve.h"
#include "engine/base/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "levels/camera/IngameCamera.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

namespace {

/// The share of the view's width that a picture keeps clear of each side.
constexpr float SafeMargin = 0.05f;

/// Puts a picture at its height in the template, shrinks it if it is wider than the view within its margins, and slides
/// it sideways until it is inside them.
void FitIntoView(SpriteRenderer& picture, float height) {
    const Vector2 place(0, height);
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

/// Lifts a new picture above each one still up that it would cover, or would catch up with before that one ends: the
/// pictures rise along one curve over one life time, so a younger one rises the faster, and above an older one it
/// only draws away.
void LiftClearOf(SpriteRenderer& picture, const std::vector<QueuedAnnouncersController::Shown>& shown,
                 const AnnouncerSettings& settings, float now) {
    constexpr float Gap = 1;
    constexpr int Steps = 16;
    const float life = settings.lifeTime;
    const auto risen = [&](float age) {
        return life > 0 ? settings.offsetY * settings.moveCurve.Evaluate(std::clamp(age / life, 0.0f, 1.0f)) : 0.0f;
    };
    for (std::size_t pass = 0; pass <= shown.size(); ++pass) {
        bool lifted = false;
        for (const QueuedAnnouncersController::Shown& other : shown) {
            const Rect bounds = picture.Bounds();
            const Rect older = other.announcer->GetComponentInChildren<SpriteRenderer>()->Bounds();
            if (bounds.XMax() <= older.x || bounds.x >= older.XMax() || bounds.y >= older.YMax() + Gap) continue;
            const float age = now - other.shownAt;
            const float left = std::max(life - age, 0.0f);
            bool meets = false;
            for (int step = 0; step <= Steps && !meets; ++step) {
                const float t = left * static_cast<float>(step) / Steps;
                const float own = risen(t), its = risen(age + t) - risen(age);
                meets = bounds.YMax() + own + Gap > older.y + its && bounds.y + own < older.YMax() + its + Gap;
            }
            if (!meets) continue;
            picture.transform->SetLocalPosition(picture.transform->LocalPosition() +
                                                Vector3(0, older.YMax() + Gap - bounds.y, 0));
            lifted = true;
        }
        if (!lifted) return;
    }
}

/// Lowers a lifted picture until it ends its rise inside the view's top margin, where one that climbed out could not be
/// read; never below the height it had before it was lifted.
void KeepUnderTop(SpriteRenderer& picture, float height, const AnnouncerSettings& settings) {
    const Rect view = IngameCamera::Instance()->GetCamera()->VisibleRect();
    const float top = view.YMax() - view.width * SafeMargin;
    const float end = picture.Bounds().YMax() + settings.offsetY * settings.moveCurve.Evaluate(1);
    const Vector3 place = picture.transform->LocalPosition();
    const float lower = std::clamp(end - top, 0.0f, std::max(place.y - height, 0.0f));
    picture.transform->SetLocalPosition(place - Vector3(0, lower, 0));
}

}  // namespace

void QueuedAnnouncersController::Initialize() {
    announcersQueue.clear();
    shown.clear();
    clock = 0;
    BehaviourLifecycle::OnUpdate.AddOnce(this, &QueuedAnnouncersController::BehaviourLifecycle_OnUpdate);
}

void QueuedAnnouncersController::Deinitialize() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

Ref<Levels::Announcer> QueuedAnnouncersController::CreateAnnouncer(const DelayData& entry) {
    const AnnouncerSettings& settings = Settings();
    const std::string term = settings.FindSpriteLocalizationKey(entry.perfectType);
    if (term.empty()) return nullptr;

    ComponentPool* pool = PoolManager::Instance()->GetComponentPool(settings.announcerTemplate);
    const Ref<Levels::Announcer> announcer = pool->Pop<Levels::Announcer>();
    if (!announcer) return nullptr;

    announcer->Init(pool, term, entry.position, entry.position + Vector3(0, settings.offsetY, 0), settings.lifeTime,
                    settings.moveCurve, settings.alphaCurve, {});
    std::erase_if(shown, [&](const Shown& other) {
        return !other.announcer || !other.announcer->IsActive() || other.announcer == announcer;
    });
    SpriteRenderer& picture = *announcer->GetComponentInChildren<SpriteRenderer>();
    const float height =
        settings.announcerTemplate->GetComponentInChildren<SpriteRenderer>()->transform->LocalPosition().y;
    FitIntoView(picture, height);
    LiftClearOf(picture, shown, settings, clock);
    KeepUnderTop(picture, height, settings);
    shown.push_back({announcer, clock});
    return announcer;
}

void QueuedAnnouncersController::BehaviourLifecycle_OnUpdate(float deltaTime) {
    clock += deltaTime;
    for (auto& [target, queue] : announcersQueue) {
        if (queue.empty()) continue;
        queue.front().delay -= deltaTime;
        if (queue.front().delay > 0) continue;
        Show(queue.front());
        queue.pop_front();
    }
}

}  // namespace Inkvale

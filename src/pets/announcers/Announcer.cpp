/*
 * Plays one showing of a pooled picture. Init sets its starting state and starts up to three
 * tweens and a timer, all tied to this object, and Deinitialize undoes them and hands the object
 * back to the pool it was given. isActive spans the time between the two.
 */
#include "pets/announcers/Announcer.h"

#include <utility>

#include "core/pool/ComponentPool.h"
#include "engine/animation/Curve.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localize.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale::Levels {

namespace {

struct AnnouncerTint {
    Color color;
};

}  // namespace

// One colour shared by the whole class; a change reaches an announcer at its next Init.
Color& Announcer::UAColor() {
    return ClassWide<AnnouncerTint>().color;
}

void Announcer::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("spriteRenderer", spriteRenderer);
    visit("localize", localize);
}

void Announcer::Init(ComponentPool* handledPool, std::string_view spriteLocalizeKey, Vector3 startPosition,
                     Vector3 finishPosition, float lifeTime, const Curve& moveCurve, const Curve& alphaCurve,
                     const Curve& scaleCurve) {
    pool = handledPool;
    isActive = true;
    localize->SetTerm(spriteLocalizeKey);
    spriteRenderer->color = UAColor();
    // With a scale curve the picture grows from 0 to 1; without one nothing would enlarge it, so
    // it starts at full size.
    transform->SetLocalScale(scaleCurve.IsEmpty() ? 1.0f : 0.0f);
    transform->SetPosition(startPosition);

    if (!moveCurve.IsEmpty()) Tweens::Move(transform, finishPosition, lifeTime).SetEase(moveCurve).SetId(this);
    if (!alphaCurve.IsEmpty()) Tweens::Fade(spriteRenderer, 0, lifeTime).SetEase(alphaCurve).SetId(this);
    if (!scaleCurve.IsEmpty()) Tweens::Scale(transform, 1.0f, lifeTime).SetEase(scaleCurve).SetId(this);
    Scheduler::Instance()->CallMethodWithDelay(this, &Announcer::Deinitialize, lifeTime);
}

void Announcer::Deinitialize() {
    // Clearing the flag first lets a second call return here, so the object is pushed only once
    // per Init.
    if (!std::exchange(isActive, false)) return;
    // An early end leaves the timer pending. With a lifeTime of 2, an announcer ended at 0.5 and
    // reused at 1 would otherwise be cut off at 2, halfway through its new showing.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    Tweens::Kill(this);
    pool->Push(this);
}

}  // namespace Inkvale::Levels

#include "engine/physics/solver/TriggerPass.h"

#include "engine/physics/solver/ColliderProxy.h"
#include "engine/physics/solver/ContactLedger.h"

namespace Inkvale {
namespace {

constexpr ContactLedger::Kind Trigger = ContactLedger::Kind::Trigger;

/// How far along `way` the first collider, which has already come that way, first touched the second.
std::optional<float> FirstTouch(const ColliderProxy& mover, Vector2 way, const ColliderProxy& obstacle) {
    std::optional<float> first;
    for (const ConvexShape& shape : mover.Shapes()) {
        const std::optional<ShapeHit> hit = obstacle.FirstHit(shape, -way, way);
        if (hit) first = std::min(hit->fraction, first.value_or(1));
    }
    return first;
}

void Compare(ColliderProxy& a, ColliderProxy& b, ContactLedger& contacts) {
    if (a.IsIdle() && b.IsIdle()) {
        contacts.Renew(Trigger, a, b);
        return;
    }
    if (!a.MayMeet(b)) return;

    const bool touchesNow = FirstTouch(a, {}, b).has_value();
    if (touchesNow ? contacts.Renew(Trigger, a, b) : contacts.AreTouching(Trigger, a, b)) return;

    const std::optional<float> fraction = FirstTouch(a, a.Travel() - b.Travel(), b);
    if (!touchesNow) {
        // Two that have just parted can seem to start this step touching, but only because one has turned since.
        const bool onlySeemsTo = fraction == 0.0f && contacts.HaveJustParted(Trigger, a, b);
        if (!fraction || onlySeemsTo) return;
    }
    contacts.Meet(a, b, {.kind = Trigger, .fraction = fraction.value_or(1), .lasts = touchesNow});
}

}  // namespace

void TriggerPass::Run(std::span<ColliderProxy* const> colliders, ContactLedger& contacts) {
    candidates.clear();
    for (ColliderProxy* proxy : colliders) {
        if (!proxy->IsSimulated()) continue;
        const Extent extent = proxy->Bounds().Swept(-proxy->Travel());
        if (extent.min.y <= extent.max.y) candidates.push_back({extent, proxy, proxy->collider.IsTrigger()});
    }

    // Levels are taller than wide, so sorting by height rules out the most pairs.
    std::ranges::sort(candidates, {}, [](const Candidate& candidate) {
        return std::pair(candidate.extent.min.y, candidate.proxy->Serial());
    });
    for (auto lower = candidates.begin(); lower != candidates.end(); ++lower) {
        for (auto upper = lower + 1; upper != candidates.end() && upper->extent.min.y <= lower->extent.max.y; ++upper) {
            if ((lower->isTrigger || upper->isTrigger) && lower->extent.Overlaps(upper->extent))
                Compare(*lower->proxy, *upper->proxy, contacts);
        }
    }
    for (const Candidate& candidate : candidates) candidate.proxy->AfterTriggerPass();
}

}  // namespace Inkvale

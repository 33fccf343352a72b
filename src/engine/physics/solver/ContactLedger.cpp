/*
 * Collects what a step found and turns it into enter and exit calls on the components of both
 * colliders. `touching` carries pairs from step to step: Renew marks those still in contact,
 * DeliverStep ends the unmarked ones, then announces the new meetings one by one. Ended pairs wait
 * in `exits` until the next DeliverExits, so Part itself calls no handler. Handlers run in the
 * middle of delivery and may end further pairs, which is why a pair is recorded before it is
 * announced.
 */
#include "engine/physics/solver/ContactLedger.h"

#include "engine/base/CachedCast.h"
#include "engine/base/Log.h"
#include "engine/physics/IContactListener.h"
#include "engine/physics/solver/ColliderProxy.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {
namespace {

using Kind = ContactLedger::Kind;

enum class Change { Enter, Exit };

Collision2D SeenByOther(Collision2D collision) {
    std::swap(collision.collider, collision.ownCollider);
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint2D& contact : collision.points) contact.normal = -contact.normal;
    return collision;
}

void Tell(IContactListener& listener, Kind kind, Change change, const Collision2D& collision) {
    if (kind == Kind::Trigger) {
        change == Change::Enter ? listener.OnTriggerEnter2D(*collision.collider)
                                : listener.OnTriggerExit2D(*collision.collider);
    } else {
        change == Change::Enter ? listener.OnCollisionEnter2D(collision) : listener.OnCollisionExit2D(collision);
    }
}

void TellBoth(Kind kind, Change change, const Collision2D& collision) {
    for (const Collision2D& side : {collision, SeenByOther(collision)}) {
        // By index, since a handler may add components.
        const auto& components = side.ownCollider->sceneObject->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            auto* listener = CachedCast<IContactListener>(components[i].get());
            if (listener != nullptr && !components[i]->IsDestroyed())
                RunGuarded([&] { Tell(*listener, kind, change, side); });
        }
    }
}

// The serial breaks ties within a layer, so who hears first does not depend on which collider was
// reported first.
auto HearingOrder(const ColliderProxy& proxy) {
    return std::pair(proxy.collider.sceneObject->GetLayer().index, proxy.Serial());
}

}  // namespace

// Serials 7 and 3 give (3, 7) whichever comes first, so a pair has one key per kind.
ContactLedger::Key ContactLedger::Key::Of(Kind kind, const ColliderProxy& a, const ColliderProxy& b) {
    return {kind, std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial())};
}

// Needs the whole of `touching` sorted by key, which SortTouching restores at the end of
// DeliverStep.
bool ContactLedger::AreTouching(Kind kind, const ColliderProxy& a, const ColliderProxy& b) const {
    return std::ranges::binary_search(touching, Key::Of(kind, a, b), {}, &Pair::key);
}

bool ContactLedger::HaveJustParted(Kind kind, const ColliderProxy& a, const ColliderProxy& b) const {
    return std::ranges::find(parted, Key::Of(kind, a, b)) != parted.end();
}

bool ContactLedger::Renew(Kind kind, const ColliderProxy& a, const ColliderProxy& b) {
    const Key key = Key::Of(kind, a, b);
    const auto found = std::ranges::lower_bound(touching, key, {}, &Pair::key);
    if (found == touching.end() || found->key != key) return false;
    found->isRenewed = true;
    return true;
}

void ContactLedger::Meet(ColliderProxy& a, ColliderProxy& b, const Meeting& meeting) {
    const Key key = Key::Of(meeting.kind, a, b);
    if (meeting.kind == Kind::Collision) {
        // The solver reports each pair of pieces, and once more when the touch lasts.
        const auto known = std::ranges::find(entries, key, [](const Entry& entry) { return entry.pair.key; });
        if (known != entries.end()) {
            // A touch reported with false during the solver's step and with true after it ends up
            // lasting. The points and velocity of the first report stay.
            known->meeting.lasts |= meeting.lasts;
            return;
        }
    }

    Entry& entry = entries.emplace_back(Entry{{key, &a.collider, &b.collider}, meeting});
    entry.meeting.collision.ownCollider = &a.collider;
    entry.meeting.collision.collider = &b.collider;
    if (HearingOrder(b) < HearingOrder(a)) {
        std::swap(entry.pair.first, entry.pair.second);
        entry.meeting.collision = SeenByOther(entry.meeting.collision);
    }
}

template <class Predicate>
void ContactLedger::EndPairs(Predicate ends) {
    // Erasing keeps the order of what is left, so after this sort the whole remainder counts as
    // sorted.
    SortTouching();
    std::erase_if(touching, [&](const Pair& pair) {
        if (!ends(pair)) return false;
        exits.push_back(pair);
        return true;
    });
    sortedCount = touching.size();
}

void ContactLedger::SortTouching() {
    const std::size_t count = touching.size();
    if (sortedCount == count) return;
    fresh.assign(touching.begin() + static_cast<std::ptrdiff_t>(sortedCount), touching.end());
    std::ranges::sort(fresh, {}, &Pair::key);
    // Filled from the back, so that each older pair moves once at most; a new one goes before an equal older one.
    std::size_t older = sortedCount;
    std::size_t newer = fresh.size();
    // With older keys 2, 5, 9 and fresh 4, 7 the slots fill from the back as 9, 7, 5, 4; the 2 is
    // already in place when `fresh` runs out.
    for (std::size_t slot = count; newer > 0;) {
        if (older > 0 && !(touching[older - 1].key < fresh[newer - 1].key)) {
            touching[--slot] = touching[--older];
        } else {
            touching[--slot] = fresh[--newer];
        }
    }
    sortedCount = count;
}

void ContactLedger::Part(const ColliderProxy& proxy) {
    EndPairs([serial = proxy.Serial()](const Pair& pair) {
        return pair.key.lowSerial == serial || pair.key.highSerial == serial;
    });
}

void ContactLedger::DeliverStep() {
    EndPairs([](const Pair& pair) { return !pair.isRenewed; });
    // The marks are cleared only after the unmarked pairs have ended, and each pair needs a new
    // one in the next step.
    for (Pair& pair : touching) pair.isRenewed = false;
    parted.clear();
    for (const Pair& pair : exits) parted.push_back(pair.key);
    DeliverExits();

    std::ranges::sort(entries, {}, [](const Entry& entry) {
        // Triggers come before collisions and earlier touches before later ones; the key settles
        // ties.
        return std::tuple(entry.meeting.kind, entry.meeting.fraction, entry.pair.key);
    });
    for (const Entry& entry : entries) {
        DeliverEntry(entry);
        // A pair that did not last hears its exit right after its enter, before the next entry.
        DeliverExits();
    }
    entries.clear();
    SortTouching();
}

void ContactLedger::DeliverEntry(const Entry& entry) {
    const Pair& pair = entry.pair;
    if (!pair.first || !pair.second) return;
    // If a collider's serial is no longer the one it met with, the entry is dropped.
    if (Key::Of(pair.key.kind, ColliderProxy::Of(*pair.first), ColliderProxy::Of(*pair.second)) != pair.key) return;

    // Recorded before the handlers run, so that if one of them ends the pair, it is found and its
    // exit follows the enter.
    if (entry.meeting.lasts) {
        touching.push_back(pair);
    } else {
        exits.push_back(pair);
        parted.push_back(pair.key);
    }
    TellBoth(pair.key.kind, Change::Enter, entry.meeting.collision);
}

void ContactLedger::DeliverExits() {
    // By index, since a handler may end further pairs.
    for (size_t i = 0; i < exits.size(); ++i) {
        // A copy, since a handler that ends more pairs can make `exits` reallocate.
        const Pair pair = exits[i];
        if (pair.first && pair.second)
            TellBoth(pair.key.kind, Change::Exit, {.collider = pair.second, .ownCollider = pair.first});
    }
    exits.clear();
}

}  // namespace Inkvale

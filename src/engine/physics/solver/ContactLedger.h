#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Collision2D.h"

namespace Inkvale {

class ColliderProxy;

/// Knows which pairs of colliders touch, and turns what each step found into one enter and one exit for a pair,
/// however many pieces the colliders have and however often the solver rebuilds them.
class ContactLedger {
public:
    enum class Kind : std::uint8_t { Trigger, Collision };

    /// Two colliders that met in this step.
    struct Meeting {
        Kind kind;
        /// How far into the step.
        float fraction = 0;
        /// False when they had parted again by the end of the step.
        bool lasts = true;
        /// As the first collider sees it.
        Collision2D collision;
    };

    bool AreTouching(Kind kind, const ColliderProxy& a, const ColliderProxy& b) const;
    bool HaveJustParted(Kind kind, const ColliderProxy& a, const ColliderProxy& b) const;
    /// Keeps a pair that was touching from ending in this step; false when it was not touching.
    bool Renew(Kind kind, const ColliderProxy& a, const ColliderProxy& b);
    /// Reports a pair that was not touching before this step.
    void Meet(ColliderProxy& a, ColliderProxy& b, const Meeting& meeting);
    /// Ends all pairs of a collider that is leaving the simulation.
    void Part(const ColliderProxy& proxy);

    /// Ends the pairs that were not renewed, then announces the new ones.
    void DeliverStep();
    void DeliverExits();

private:
    struct Key {
        Kind kind;
        std::uint32_t lowSerial;
        std::uint32_t highSerial;

        static Key Of(Kind kind, const ColliderProxy& a, const ColliderProxy& b);
        auto operator<=>(const Key&) const = default;
    };

    /// The colliders are in the order in which they hear.
    struct Pair {
        Key key;
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool isRenewed = false;
    };

    struct Entry {
        Pair pair;
        Meeting meeting;
    };

    template <class Predicate>
    void EndPairs(Predicate ends);
    /// Sorts in the pairs that began while the step was delivered.
    void SortTouching();
    void DeliverEntry(const Entry& entry);

    /// Sorted by key up to `sortedCount`; the pairs after it began during the delivery of this step. Inserting each
    /// in its place would move the whole list for every pair that a blast starts.
    std::vector<Pair> touching;
    std::size_t sortedCount = 0;
    std::vector<Pair> fresh;
    std::vector<Entry> entries;
    std::vector<Pair> exits;
    /// The pairs that moved apart in the last step.
    std::vector<Key> parted;
};

}  // namespace Inkvale

/*
 * Gives each object a slot whose generation count tells old references from live ones. Expiry
 * raises the count, and the slot then serves a later object. Shared objects are queued when their
 * last `Hold` goes and deleted later by `FreeDropped`.
 */
#include "engine/base/Object.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Inkvale {
namespace {

struct SlotTable {
    std::mutex mutex;
    // A deque, since growing at the end leaves the slots where they are, and lifetimes point
    // straight at them.
    std::deque<Lifetime::Slot> slots;
    std::vector<Lifetime::Slot*> unused;
    std::vector<Lifetime> dropped;
};

SlotTable& Table() {
    // Never destroyed: objects with static storage give up their slots during exit, in no known order.
    static SlotTable* const table = std::make_unique<SlotTable>().release();
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    if (table.unused.empty()) {
        lifetime.slot = &table.slots.emplace_back();
    } else {
        // The slot keeps its count: after an object of generation 4 expires, the next one gets 5,
        // and lifetimes with 4 stay dead.
        lifetime.slot = table.unused.back();
        table.unused.pop_back();
    }
    lifetime.slot->object = this;
    lifetime.slot->holds = 0;
    lifetime.slot->isShared = false;
    lifetime.generation = lifetime.slot->generation;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // `FreeDropped` expires an object before its destructor does so again; a second pass would
    // list the slot twice.
    if (!lifetime.IsAlive()) return;
    SlotTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    ++lifetime.slot->generation;
    lifetime.slot->object = nullptr;
    table.unused.push_back(lifetime.slot);
}

// `object` must not be null. From here on only the slot keeps its address.
std::shared_ptr<void> Object::Adopt(std::unique_ptr<Object> object) {
    const Lifetime lifetime = object.release()->lifetime;
    lifetime.slot->isShared = true;
    return std::make_shared<Hold>(lifetime);
}

void Object::FreeDropped() {
    SlotTable& table = Table();
    while (true) {
        Lifetime next;
        {
            // Locked only to take one entry: a destructor may let go of other holds, which lock
            // the same mutex.
            const std::scoped_lock lock(table.mutex);
            if (table.dropped.empty()) return;
            next = table.dropped.back();
            table.dropped.pop_back();
        }
        // It may have been taken up again since it was dropped.
        if (!next.IsAlive() || next.slot->holds > 0) continue;
        const std::unique_ptr<Object> object(next.Get());
        object->Expire();
    }
}

Hold::Hold(const Lifetime& target) : target(target) {
    if (target.IsAlive()) ++target.slot->holds;
}

Hold& Hold::operator=(const Hold& other) {
    // Takes the new hold before giving up the old, so self-assignment never reaches zero.
    Hold copy(other);
    std::swap(target, copy.target);
    return *this;
}

Hold::~Hold() {
    // The check for life comes first, as the slot may already count the holds of another object.
    if (!target.IsAlive() || --target.slot->holds > 0 || !target.slot->isShared) return;
    SlotTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    table.dropped.push_back(target);
}

}  // namespace Inkvale

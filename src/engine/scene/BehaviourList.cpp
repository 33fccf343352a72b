/*
 * Hooks the frame loop and the pause and quit events, and passes each on to the listed behaviours
 * in the order of their slots. `Behaviour::SyncState` adds and removes entries through
 * `SetListed`, even in the middle of a pass. Removal only nulls the slot, and `CloseGaps` compacts
 * the list at the frame's end.
 */
#include "engine/scene/BehaviourList.h"

#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

template <class Function>
void BehaviourList::ForEach(std::size_t count, Function function) {
    // Goes by index because a callback may enable a behaviour, and the `push_back` may move the
    // storage. Each call is guarded on its own.
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = behaviours[i]) RunGuarded([&] { function(*behaviour); });
    }
}

BehaviourList::BehaviourList() {
    FrameLoop::On(FramePhase::StepCallbacks).Add(this, [this] { Tick(&Behaviour::FixedUpdate); });
    FrameLoop::On(FramePhase::Update).Add(this, [this] { Tick(&Behaviour::Update); });
    FrameLoop::On(FramePhase::LateUpdate).Add(this, [this] { Tick(&Behaviour::LateUpdate); });
    FrameLoop::On(FramePhase::FrameEnd).Add(this, &BehaviourList::CloseGaps);
    AppLifecycle::OnPause.Add(this, [this](bool isPaused) {
        ForEach(behaviours.size(), [&](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
    });
    AppLifecycle::OnQuit.Add(
        this, [this] { ForEach(behaviours.size(), [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); }); });
}

void BehaviourList::SetListed(Behaviour& behaviour, bool isListed) {
    // `Behaviour::SyncState` calls this on every sync, so an unchanged state must not add a second
    // entry.
    if (isListed == (behaviour.listIndex >= 0)) return;
    if (isListed) {
        behaviour.listIndex = std::ssize(behaviours);
        behaviours.push_back(&behaviour);
    } else {
        behaviours[std::exchange(behaviour.listIndex, -1)] = nullptr;
    }
}

void BehaviourList::Tick(void (Behaviour::*callback)()) {
    // Taken once for both passes, so a behaviour enabled by a `Start` gets no callback before its
    // own `Start`.
    const std::size_t count = behaviours.size();
    ForEach(count, [](Behaviour& behaviour) {
        // The flag is set before the call, so a `Start` that throws is not repeated.
        if (!std::exchange(behaviour.hasStarted, true)) behaviour.Start();
    });
    ForEach(count, [&](Behaviour& behaviour) { (behaviour.*callback)(); });
}

void BehaviourList::CloseGaps() {
    if (std::erase(behaviours, nullptr) == 0) return;
    // Later entries have moved: in A, null, B the last goes from slot 2 to 1, and its `listIndex`
    // must match for the next removal.
    for (std::ptrdiff_t i = 0; i < std::ssize(behaviours); ++i) behaviours[i]->listIndex = i;
}

}  // namespace Inkvale

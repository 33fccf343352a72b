/*
 * Plays nothing and only runs the finish callback a frame later, never from inside the caller's
 * own Play.
 */
#include "kit/KitSoundService.h"

#include "engine/base/Routine.h"
#include "foundation/services/InitQueueServiceAttribute.h"

namespace Inkvale {
namespace {

// Takes the callback by value, so the routine owns it across the wait.
Routine CallNextFrame(Callback<> callback) {
    co_await Wait::Frame();
    callback();
}

}  // namespace

InitQueueServiceAttribute KitSoundService::InitQueueService() {
    return {0, ServiceType::Of<ISoundManager>()};
}

Guid KitSoundService::Play(std::string_view, Callback<> finishCallback) {
    if (finishCallback) RunRoutine(CallNextFrame(std::move(finishCallback)));
    return {};
}

}  // namespace Inkvale

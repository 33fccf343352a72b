/*
 * Forwards the frame update as a shot signal, from Initialize until Deinitialize takes the handler
 * off the shared event.
 */
#include "shooting/weapons/modules/AlwaysAvailableShotModule.h"

#include "core/lifecycle/BehaviourLifecycle.h"

namespace Inkvale {

void AlwaysAvailableShotModule::Initialize() {
    BehaviourLifecycle::OnUpdate.Add(this, &AlwaysAvailableShotModule::BehaviourLifecycle_OnUpdate);
}

void AlwaysAvailableShotModule::Deinitialize() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

}  // namespace Inkvale

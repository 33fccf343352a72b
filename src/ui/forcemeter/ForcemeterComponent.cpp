/*
 * Stores the machine that owns the component, which derived components then reach through the
 * forcemeter member.
 */
#include "ui/forcemeter/ForcemeterComponent.h"

#include "ui/forcemeter/ForcemeterLevelObject.h"

namespace Inkvale {

void ForcemeterComponent::Initialize(ForcemeterLevelObject* owner) {
    forcemeter = owner;
}

}  // namespace Inkvale

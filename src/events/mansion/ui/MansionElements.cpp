/*
 * Makes room locks by copying the catalogue's MansionLock template, keeping no copy itself.
 */
#include "events/mansion/ui/MansionElements.h"

#include "engine/ui/controls/Button.h"

namespace Inkvale {

Ref<Button> MansionElements::CreateMansionLock(Transform* parent) const {
    return templates.Copy<Button>(CustomTemplateType::MansionLock, parent);
}

}  // namespace Inkvale

/*
 * Registers the power meter's component types by name.
 */
#include "uikit/powermeter3d/RegisterPowerMeter3DTypes.h"

#include "engine/base/TypeRegistry.h"
#include "uikit/powermeter3d/PowerMeter3D.h"

namespace Inkvale {

void RegisterPowerMeter3DTypes() {
    using namespace UiKit;
    TypeRegistry::Add<PowerMeter3DController>("UiKit.PowerMeter3DController");
    TypeRegistry::Add<PowerMeter3DScreen>("UiKit.PowerMeter3DScreen");
    // This name has no "UiKit." prefix, unlike the others; a lookup must use it exactly as
    // written.
    TypeRegistry::Add<PowerMeterBehaviour>("PowerMeterBehaviour");
    TypeRegistry::Add<PowerMeterInfo>("UiKit.PowerMeterInfo");
}

}  // namespace Inkvale

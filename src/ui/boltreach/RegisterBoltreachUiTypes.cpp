/*
 * Registers the seven Boltreach UI classes with the type registry, each under a string equal to
 * its class name. The strings are written by hand, so renaming a class leaves its registered name
 * as it was until the string is edited too.
 */
#include "ui/boltreach/RegisterBoltreachUiTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/boltreach/BoltreachMap.h"
#include "ui/boltreach/BoltreachMapPoint.h"
#include "ui/boltreach/UiBoltreachMapScreen.h"
#include "ui/boltreach/UiBoltreachPopupScreen.h"
#include "ui/boltreach/UiBoltreachPropose.h"
#include "ui/boltreach/UiBoltreachSwipe.h"

namespace Inkvale {

void RegisterBoltreachUiTypes() {
    TypeRegistry::Add<BoltreachMap>("BoltreachMap");
    TypeRegistry::Add<BoltreachMapPoint>("BoltreachMapPoint");
    TypeRegistry::Add<UiBoltreachMapScreen>("UiBoltreachMapScreen");
    TypeRegistry::Add<UiBoltreachPopupScreen>("UiBoltreachPopupScreen");
    TypeRegistry::Add<UiBoltreachBigPropose>("UiBoltreachBigPropose");
    TypeRegistry::Add<UiBoltreachSmallPropose>("UiBoltreachSmallPropose");
    TypeRegistry::Add<UiBoltreachSwipe>("UiBoltreachSwipe");
}

}  // namespace Inkvale

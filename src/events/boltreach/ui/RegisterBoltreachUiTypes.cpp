/*
 * Enters the event's UI classes in the type registry under string keys, each spelled exactly like
 * its class. UiBoltreachMapPropose has no entry here: UiBoltreachMapScreen holds it by value and
 * visits it as one of its own fields, so nothing has to create it by name.
 */
#include "events/boltreach/ui/RegisterBoltreachUiTypes.h"

#include "engine/base/TypeRegistry.h"
#include "events/boltreach/ui/BoltreachMap.h"
#include "events/boltreach/ui/BoltreachMapPoint.h"
#include "events/boltreach/ui/UiBoltreachMapScreen.h"
#include "events/boltreach/ui/UiBoltreachPopupScreen.h"
#include "events/boltreach/ui/UiBoltreachPropose.h"
#include "events/boltreach/ui/UiBoltreachSwipe.h"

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

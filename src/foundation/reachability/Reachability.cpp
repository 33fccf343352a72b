/*
 * Keeps a single setter for all sources and passes each reported status to it.
 */
#include "foundation/reachability/Reachability.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {

namespace {

struct Sink {
    Callback<NetworkStatus> networkStatusSetter;
};

}  // namespace

// Runs before the body of a derived constructor, so the setter is in place when a source begins to
// report.
Reachability::Reachability(Callback<NetworkStatus> networkStatusSetter) {
    ClassWide<Sink>().networkStatusSetter = std::move(networkStatusSetter);
}

void Reachability::Report(NetworkStatus status) {
    ClassWide<Sink>().networkStatusSetter(status);
}

}  // namespace Inkvale

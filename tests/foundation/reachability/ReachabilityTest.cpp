/*
 * Checks that network changes reach listeners as a status, both through the shared handler and
 * through an editor that polls. The tests set the device's state by reporting it to the platform
 * and collect what the listeners hear.
 */
#include "foundation/reachability/ReachabilityEditor.h"
#include "foundation/reachability/ReachabilityHandler.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using ReachabilityTest = EngineTest;

TEST_F(ReachabilityTest, TheHandlerStartsFromTheDeviceAndRaisesOnlyRealChanges) {
    // Must come before the handler is first asked for, as it takes its starting status from the
    // device.
    Platform::Network().Report(NetworkReachability::NotReachable);
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    EXPECT_EQ(handler.NetworkStatus(), NetworkStatus::NotReachable);

    std::vector<NetworkStatus> heard;
    handler.NetworkReachabilityStatusChanged.Add(&handler, [&](NetworkStatus status) { heard.push_back(status); });
    Platform::Network().Report(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Three reports bring two changes: the one that repeats the status already held raises
    // nothing.
    ReachabilityAndroid::NetworkReachabilityChanged(2);
    Platform::Network().Report(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_THAT(heard, ElementsAre(NetworkStatus::ReachableViaWiFi, NetworkStatus::ReachableViaWwan));
}

TEST_F(ReachabilityTest, PollingNoticesAChangeWithinASecondUntilStopped) {
    std::vector<NetworkStatus> heard;
    ReachabilityEditor editor([&](NetworkStatus status) { heard.push_back(status); });
    Platform::Network().Report(NetworkReachability::NotReachable);
    RunSeconds(1.1);
    editor.handler.StopChecking();
    // Two more seconds would be enough for another poll, so silence here shows that the checking
    // has stopped.
    Platform::Network().Report(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre(NetworkStatus::NotReachable));
}

}  // namespace
}  // namespace Inkvale

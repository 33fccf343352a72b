/*
 * Gets the status from a Java class in two ways: the constructor hands it a callback that reports
 * each status pushed, and GetNetworkStatus asks for the current one.
 */
#include "foundation/reachability/ReachabilityAndroid.h"

#include "foundation/native/PnAndroidJavaCallback.h"
#include "foundation/native/PnAndroidJavaSingletone.h"

namespace Inkvale {

namespace {

using Java = PnAndroidJavaSingletone<ReachabilityAndroid>;

constexpr const char* ClassName = "PnNetworkReachability";
constexpr std::string_view MethodInit = "PnNetworkReachabilityInit";
constexpr std::string_view MethodGetNetworkStatus = "PnNetworkReachabilityNetworkStatus";

}  // namespace

ReachabilityAndroid::ReachabilityAndroid(Callback<NetworkStatus> networkStatusSetter)
    : Reachability(std::move(networkStatusSetter)) {
    // Comes before the first CallStatic, which names a method but no class.
    Java::RegisterClassName(ClassName);
    Java::CallStatic(MethodInit, {PnAndroidJavaCallback::ProxyCallback(Callback<int>(NetworkReachabilityChanged))});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() const {
    // The number is cast unchecked, here and in NetworkReachabilityChanged, so the Java side must
    // use the values of NetworkStatus: 2 becomes ReachableViaWiFi.
    return static_cast<NetworkStatus>(Java::CallStatic<int>(MethodGetNetworkStatus));
}

}  // namespace Inkvale

#pragma once

#include "framework/host/CommonAppHost.h"
#include "platform/bridge/NativeClass.h"

namespace Inkvale::Framework {

/// The host that starts its counterpart on the native side.
class CommonAppHostAndroid final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Future<> RunAsyncImpl() override {
        appHostClass.CallStatic("run");
        return Future<>::Completed();
    }

    NativeClass appHostClass{"org.corbel.foundation.apphost.AppHost"};
};

}  // namespace Inkvale::Framework

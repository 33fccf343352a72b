#pragma once

#include "framework/host/CommonAppHost.h"

namespace Inkvale::Framework {

/// The host for a platform that has no native side.
class CommonAppHostDummy final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Future<> RunAsyncImpl() override { return Future<>::Completed(); }
};

}  // namespace Inkvale::Framework

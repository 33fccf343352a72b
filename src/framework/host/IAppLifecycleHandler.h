#pragma once

namespace Inkvale::Framework {

/// Hears of launch and resume in start order, and of pause and quit in the reverse.
class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;

    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppQuit() = 0;
};

}  // namespace Inkvale::Framework

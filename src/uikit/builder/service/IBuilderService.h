#pragma once

#include "engine/base/Ref.h"
#include "uikit/builder/data/BuilderData.h"

namespace Inkvale::UiKit {

class BuilderDecorEvents;
class BuilderDecorService;
class BuilderEvents;
class BuilderUnlockService;
class IBuilderSettings;
class TrophiesService;

/// How a host drives the builder: it gives settings, then shows what is pending or lets the player look around.
class IBuilderService {
public:
    virtual ~IBuilderService() = default;

    virtual const IBuilderSettings* Settings() const = 0;
    virtual BuilderEvents& Events() const = 0;
    virtual TrophiesService& Trophies() const = 0;
    virtual BuilderDecorEvents& DecorEvents() const = 0;
    virtual BuilderDecorService& DecorService() const = 0;
    virtual BuilderUnlockService& UnlockService() const = 0;
    virtual BuilderMode Mode() const = 0;
    virtual void Initialize(const IBuilderSettings* settings) = 0;
    virtual bool CanUnlock() = 0;
    virtual bool TryShowUnlock() = 0;
    virtual void StartFreeLook(bool keepCameraPosition) = 0;
    virtual void HideBuilder() = 0;

    /// The registered service, or null.
    static Ref<IBuilderService> Service();
};

}  // namespace Inkvale::UiKit

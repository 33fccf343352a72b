#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class LiveOpsEventController;

/// The badge of happy hours on an event's widget. It stays hidden until the menu has announced them.
class UiLiveOpsEvent : public Behaviour, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    virtual void Initialize(LiveOpsEventController* eventController);
    void Deinitialize() override;

    void SetForceProposePlaceAllowed(bool isAllowed);
    /// Announces them, if that is allowed here and has not been done.
    void ForcePropose();
    void RefreshVisual();

protected:
    virtual void OnForcePropose() {}

private:
    Ref<SceneObject> root;
    Ref<LiveOpsEventController> controller;
    bool allowForcePropose = false;
};

}  // namespace Inkvale

#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class FieldVisitor;
class IAlertable;
class SceneObject;

/// The dot on a button that shows while any of its sources has news. It is a field of its screen.
class UiSkinPropose final : public Object, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    /// Also drops the sources.
    void Deinitialize() override;

    void SetupSettings(std::vector<Ref<IAlertable>> sources) { alertable = std::move(sources); }
    bool IsActive() const;

private:
    void Refresh();

    Ref<SceneObject> alertImage;
    std::vector<Ref<IAlertable>> alertable;
};

}  // namespace Inkvale

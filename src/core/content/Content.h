#pragma once

#include "core/content/ContentManagement.h"
#include "core/content/ContentStorage.h"
#include "core/lifecycle/IInitializable.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

/// The manager that owns the catalogue of templates and the factory that makes objects from it.
class Content final : public SingletonBehaviour<Content>, public IInitializable {
public:
    /// Both are null before the managers exist.
    static Ref<ContentStorage> Storage();
    static Ref<ContentManagement> Management();

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;

private:
    Ref<ContentStorage> contentStorage;
    std::shared_ptr<ContentManagement> contentManagement;
};

}  // namespace Inkvale

#pragma once

#include "foundation/data/IAbTestData.h"

namespace Inkvale::UiKit {

/// The builder's A/B switch: whether the decor list previews a piece before it is taken.
class IBuilderAbTestData : public virtual IAbTestData {
public:
    virtual bool IsDecorPreviewAvailable() const = 0;
};

}  // namespace Inkvale::UiKit

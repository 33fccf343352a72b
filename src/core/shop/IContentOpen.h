#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// A shop of any kind of item, for those who only care that something was opened.
class IContentOpen {
public:
    virtual ~IContentOpen() = default;

    Event<> OnAnyContentOpened;
};

}  // namespace Inkvale

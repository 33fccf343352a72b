#pragma once

#include "core/shop/BaseChoosableCard.h"

namespace Inkvale {

/// The card of one member of the enumeration `T`.
template <class T>
class ChoosableCard : public BaseChoosableCard {
public:
    virtual void SetupType(T type) {
        currentType = type;
        InitialRefresh();
        RefreshIcons();
    }

    T CurrentType() const { return currentType; }

protected:
    virtual void InitialRefresh() {}

private:
    T currentType{};
};

}  // namespace Inkvale

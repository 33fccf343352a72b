#pragma once

#include "engine/base/Fields.h"
#include "engine/base/TypeName.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

/// The base of one variant of a `UiElementSelector`.
template <class K>
struct UiElementSelectorData {
    void Fields(FieldVisitor& visit) { visit("key", key); }

    K key{};
};

/// The base of a look that is chosen by a key, such as a colour for each rank. `T` describes one variant.
template <class T, class K>
class UiElementSelector {
public:
    virtual ~UiElementSelector() = default;

    void Select(const K& key) {
        if (const T* data = FindData(key)) return OnSelect(key, *data);
        CustomDebug::LogFormat("No data found in {0} for {1}", TypeName(typeid(*this)), key);
    }

protected:
    virtual void OnSelect(const K& key, const T& data) = 0;
    virtual const T* FindData(const K& key) const = 0;
};

}  // namespace Inkvale

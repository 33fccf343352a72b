#pragma once

#include <algorithm>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class SpeechBubbleRuntimeHandler;

/// A pooled speech bubble with several looks, of which one is active.
class SpeechBubble final : public Component, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;

    /// Hides every look.
    void Initialize() override;
    void Deinitialize() override;

    /// Makes the first look of that class the current one. Without one it logs, changes nothing and gives null.
    template <class T>
    T* SetRuntimeHandler() {
        const auto found =
            std::ranges::find_if(handlers, [](const auto& handler) { return handler.template As<T>().Get(); });
        Select(found != handlers.end() ? found->Get() : nullptr);
        return found != handlers.end() ? static_cast<T*>(found->Get()) : nullptr;
    }

    const Ref<SpeechBubbleRuntimeHandler>& CurrentHandler() const { return currentHandler; }

private:
    void Select(SpeechBubbleRuntimeHandler* handler);

    std::vector<Ref<SpeechBubbleRuntimeHandler>> handlers;
    Ref<SpeechBubbleRuntimeHandler> currentHandler;
};

}  // namespace Inkvale

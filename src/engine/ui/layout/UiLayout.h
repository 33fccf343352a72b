#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/ui/Axis.h"

namespace Inkvale {

class LayoutController;
class RectTransform;

/// Runs the layout pass near the end of every frame. It measures afresh each time, so nothing is ever marked dirty.
class UiLayout final : public Object {
public:
    static UiLayout& Get();
    UiLayout();

    /// Lays out a rectangle and all below it at once, for code that needs sizes or positions in this frame. The
    /// rectangle need not be active.
    static void RebuildNow(RectTransform& root);

    /// What its `LayoutElement`, or else its content, asks for; nothing for an object that only has a rectangle.
    static std::optional<float> PreferredLength(const RectTransform& rect, Axis axis);

    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);

    /// Raised at the start of the pass, for the canvases to follow the screen.
    Event<> OnBeforeLayout;

private:
    struct Entry {
        Ref<LayoutController> controller;
        int order = 0;
    };

    static void Rebuild(RectTransform& rect, Axis axis);
    void Run();
    void Sort();

    std::vector<Entry> entries;
    std::optional<std::uint64_t> sortedVersion;
};

}  // namespace Inkvale

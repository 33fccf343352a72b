#pragma once

#include <string>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace Inkvale {

/// A named place in the game where an ad may show.
class IPlacement {
public:
    virtual ~IPlacement() = default;
    virtual bool CanShow() const = 0;
    virtual std::string PlacementName() const = 0;
};

/// A banner's place, which says when its banner is to show and when to go.
class IBannerPlacement : public IPlacement {
public:
    Event<IBannerPlacement*> OnPlacementReady;
    Event<IBannerPlacement*> OnPlacementShouldHide;
};

/// Passes on the events of several banner placements as its own.
class PlacementGroup final : public Object, public IDeinitializable {
public:
    explicit PlacementGroup(std::vector<Ref<IBannerPlacement>> members);
    void Deinitialize() override;

    Event<IBannerPlacement*> OnPlacementReady;
    Event<IBannerPlacement*> OnPlacementShouldHide;

private:
    std::vector<Ref<IBannerPlacement>> placements;
};

}  // namespace Inkvale

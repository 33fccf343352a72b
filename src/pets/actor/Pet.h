#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/enums/ShooterColorType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "pets/actor/PetRoomSearch.h"

namespace Inkvale {

class PetComponent;
class PetInput;
class PetSkinLink;
class Shooter;
class Transform;

/// The shooter's companion. It owns the visual and the events; all behaviour lies in its `PetComponent`s, which are
/// made anew for every level.
class Pet final : public Object, public IDeinitializable {
public:
    /// The visual is placed beside `root`, as its sibling.
    void Initialize(Shooter* owner, Transform* root);
    void Deinitialize() override;

    PetSkinType Type() const { return type; }
    bool IsPetExists() const { return type != PetSkinType::None; }
    ShooterColorType ColorType() const { return colorType; }
    void SetupColorType(ShooterColorType value) { colorType = value; }
    Shooter* GetShooter() const { return shooter; }
    /// Null for no pet, and for one that its level has no room for.
    PetSkinLink* CurrentSkinLink() const { return currentSkinLink; }

    /// Null until the pet is called.
    PetInput* Input() const { return input.get(); }
    void SetInputModule(std::shared_ptr<PetInput> value) { input = std::move(value); }

    void PetSkinChange(PetSkinType skinType) const { OnPetSkinChange.Raise(skinType); }
    /// Keeps a visual that already shows that pet. The callback runs before `OnPostPetSkinChange`.
    void RefreshSkinLink(PetSkinType skinType, const Callback<>& callback);
    void ClearSkinLink();

    /// What a screen over the level covers of it, in world units. A pet beside its shooter keeps clear of those
    /// rectangles on whichever side lets it, and else stands within `room` as well as in view. Call it with nothing
    /// and none once the screen has gone.
    static void KeepClearOf(std::vector<Rect> covered, std::optional<Rect> room);

    /// The player has picked a pet.
    Event<> OnPreparePetSkinChange;
    /// Asks for the visual to be rebuilt.
    Event<PetSkinType> OnPetSkinChange;
    /// There is a new visual, or the old one is about to go without a successor.
    Event<> OnPostPetSkinChange;

private:
    /// Their order is that in which they hear shared events.
    static std::vector<std::shared_ptr<PetComponent>> CoreComponents();
    void PlaceSkinLink();
    void OnSkinChanged() { OnPreparePetSkinChange.Raise(); }

    static inline PetRoomSearch::Covered coveredByScreen;
    /// Raised when what is covered changes, so that every pet stands anew.
    static inline Event<> OnCoveredChanged;

    Ref<Shooter> shooter;
    Ref<Transform> rootTransform;
    Ref<PetSkinLink> currentSkinLink;
    /// Where this visual last found room clear of its shooter and of what a screen covers, beside the shooter.
    PetRoomSearch::Kept keptSpot;
    std::vector<std::shared_ptr<PetComponent>> petComponents;
    std::shared_ptr<PetInput> input;
    PetSkinType type = PetSkinType::None;
    ShooterColorType colorType = ShooterColorType::None;
};

}  // namespace Inkvale

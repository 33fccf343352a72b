#pragma once

namespace Inkvale {

class PetsChargeController;
class PetsInvokeController;
class PetsRestoreController;
class PetsTutorialController;

/// Hands out the controllers that keep the pet's charge, call it into a level, teach it and grant the first one.
class IPetsService {
public:
    virtual ~IPetsService() = default;

    virtual PetsChargeController* ChargeController() const = 0;
    virtual PetsInvokeController* InvokeController() const = 0;
    virtual PetsRestoreController* RestoreController() const = 0;
    virtual PetsTutorialController* TutorialController() const = 0;
};

}  // namespace Inkvale

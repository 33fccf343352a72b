/*
 * Defines the interface through which the builder reads its host's settings, and a record that
 * implements it from values and two callbacks. The host fills the record through its setters, and
 * the builder then sees only the const interface. Checking a price and paying it are separate
 * calls: SpendMoney does not ask IsEnoughCurrency, so the caller has to ask first.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "uikit/items/IScreenSettings.h"

namespace Inkvale {
class Transform;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// What the host gives the builder: where it stands, the host's currency and the sounds.
class IBuilderSettings : public IScreenSettings {
public:
    virtual Transform* Root() const = 0;
    virtual bool IsEnoughCurrency(int price) const = 0;
    // Const because paying changes the host's balance and not the settings object.
    virtual void SpendMoney(int price) const = 0;
    virtual const std::string& BuildingPreviewSoundKey() const = 0;
    virtual const std::string& BuildingUnlockSoundKey() const = 0;
    virtual const std::string& DecorUnlockSoundKey() const = 0;
    virtual bool ShouldShowDecorAfterUnlock() const = 0;
    virtual float LocationUnlockDelay() const = 0;
    virtual bool ZoomOutToPreviousPosition() const = 0;
};

/// The plain settings record. Without a currency callback nothing is affordable and nothing is spent.
class BuilderSettings final : public Object, public IBuilderSettings {
public:
    Transform* Root() const override { return root.Get(); }
    // Calling an empty std::function throws std::bad_function_call, so the callback is tested
    // first and a missing one answers false for any price, even 0.
    bool IsEnoughCurrency(int price) const override { return isEnoughCurrency && isEnoughCurrency(price); }
    void SpendMoney(int price) const override {
        if (spendMoney) spendMoney(price);
    }
    // The sound keys are returned by reference to the record's own strings, so a reference that is
    // kept sees the text change when the setter runs again.
    const std::string& BuildingPreviewSoundKey() const override { return buildingPreviewSoundKey; }
    const std::string& BuildingUnlockSoundKey() const override { return buildingUnlockSoundKey; }
    const std::string& DecorUnlockSoundKey() const override { return decorUnlockSoundKey; }
    bool ShouldShowDecorAfterUnlock() const override { return shouldShowDecorAfterUnlock; }
    float LocationUnlockDelay() const override { return locationUnlockDelay; }
    bool ZoomOutToPreviousPosition() const override { return zoomOutToPreviousPosition; }

    void SetRoot(Transform* value) { root = value; }
    // Passing nullptr clears the callback, after which no price counts as affordable.
    void SetIsEnoughCurrency(std::function<bool(int)> value) { isEnoughCurrency = std::move(value); }
    void SetSpendMoney(std::function<void(int)> value) { spendMoney = std::move(value); }
    void SetBuildingPreviewSoundKey(std::string value) { buildingPreviewSoundKey = std::move(value); }
    void SetBuildingUnlockSoundKey(std::string value) { buildingUnlockSoundKey = std::move(value); }
    void SetDecorUnlockSoundKey(std::string value) { decorUnlockSoundKey = std::move(value); }
    void SetShouldShowDecorAfterUnlock(bool value) { shouldShowDecorAfterUnlock = value; }
    void SetLocationUnlockDelay(float value) { locationUnlockDelay = value; }
    void SetZoomOutToPreviousPosition(bool value) { zoomOutToPreviousPosition = value; }

private:
    Ref<Transform> root;
    std::function<bool(int)> isEnoughCurrency;
    std::function<void(int)> spendMoney;
    std::string buildingPreviewSoundKey;
    std::string buildingUnlockSoundKey;
    std::string decorUnlockSoundKey;
    // These defaults hold until a setter runs: decor is shown after an unlock, the location unlock
    // delay is zero, and zooming out does not return to the previous position.
    bool shouldShowDecorAfterUnlock = true;
    float locationUnlockDelay = 0;
    bool zoomOutToPreviousPosition = false;
};

}  // namespace Inkvale::UiKit

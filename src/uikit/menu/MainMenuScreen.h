#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "uikit/items/IScreenSettings.h"
#include "uikit/items/UiScreen.h"
#include "uikit/menu/ProgressMap.h"

namespace Inkvale {
class Button;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class MoneyWidget;
class ProgressBar;

/// What the kit's main menu shows and does; the flow that shows it fills it in.
class IMainMenuSettings : public virtual IScreenSettings {
public:
    virtual const Callback<>& OnPlayClicked() const = 0;
    virtual const std::function<int()>& GetCurrencyAmount() const = 0;
    virtual const std::function<int()>& KeysCount() const = 0;
    virtual const std::function<bool()>& IsBonusLevel() const = 0;
    virtual const std::function<bool()>& IsRouletteAvailable() const = 0;
    virtual IProgressMapDelegate* ProgressMapDelegate() const = 0;
    virtual const Callback<>& OnRouletteClicked() const = 0;
    virtual const Callback<>& OnBuilderClicked() const = 0;
    virtual const Callback<>& OnSettingsClicked() const = 0;
    virtual const Callback<>& OnShopClicked() const = 0;
};

class MainMenuSettings final : public Object, public IMainMenuSettings {
public:
    const Callback<>& OnPlayClicked() const override { return onPlayClicked; }
    const std::function<int()>& GetCurrencyAmount() const override { return getCurrencyAmount; }
    const std::function<int()>& KeysCount() const override { return keysCount; }
    const std::function<bool()>& IsBonusLevel() const override { return isBonusLevel; }
    const std::function<bool()>& IsRouletteAvailable() const override { return isRouletteAvailable; }
    IProgressMapDelegate* ProgressMapDelegate() const override { return progressMapDelegate; }
    const Callback<>& OnRouletteClicked() const override { return onRouletteClicked; }
    const Callback<>& OnBuilderClicked() const override { return onBuilderClicked; }
    const Callback<>& OnSettingsClicked() const override { return onSettingsClicked; }
    const Callback<>& OnShopClicked() const override { return onShopClicked; }

    Callback<> onPlayClicked;
    Callback<> onRouletteClicked;
    Callback<> onBuilderClicked;
    Callback<> onSettingsClicked;
    Callback<> onShopClicked;
    std::function<bool()> isBonusLevel = [] { return false; };
    std::function<int()> getCurrencyAmount;
    std::function<int()> keysCount;
    std::function<bool()> isRouletteAvailable = [] { return true; };
    /// Its implementation is an `Object`, which the menu refers to.
    Ref<IProgressMapDelegate> progressMapDelegate;
};

/// The least a main menu has: a play button.
class MainScreenBase : public UiScreen {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void PlayButton_OnClick() {}

    Ref<Button> playButton;
};

/// Key icons, of which the first so many show.
class MainMenuKeys final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize(int keysCount);

private:
    std::vector<Ref<SceneObject>> keys;
};

/// The kit's main menu. Every number it shows and every button it serves comes from its settings.
class MainMenuScreen : public MainScreenBase {
public:
    void Fields(FieldVisitor& visit) override;
    /// Keeps a share of the settings, which must be an `IMainMenuSettings` or null.
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PlayButton_OnClick() override;
    virtual void SettingsButton_OnClick();
    virtual void RouletteButton_OnClick();
    virtual void FairButton_OnClick();
    virtual void ShopButton_OnClick();

private:
    Ref<MoneyWidget> moneyWidget;
    Ref<ProgressMap> progressMap;
    Ref<SceneObject> bonusPanel;
    Ref<MainMenuKeys> keys;
    Ref<Button> settingsButton;
    Ref<Button> rouletteButton;
    Ref<Button> fairButton;
    Ref<Button> shopButton;
    std::shared_ptr<const IMainMenuSettings> settings;
};

/// The base of an in-game screen: a settings button and maybe a home button, which derived screens serve.
class IngameScreenBase : public UiScreen {
public:
    void Fields(FieldVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void SettingsButton_OnClick() {}
    virtual void HomeButton_OnClick() {}

    Ref<ProgressBar> progressBar;
    Ref<Button> settingsButton;
    Ref<Button> homeButton;
    std::vector<Ref<SceneObject>> keyComponents;
};

}  // namespace Inkvale::UiKit

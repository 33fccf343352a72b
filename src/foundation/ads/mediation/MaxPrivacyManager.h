#pragma once

#include "engine/scene/Component.h"
#include "foundation/contracts/IPrivacyManager.h"
#include "foundation/services/IInitializableService.h"
#include "foundation/services/InitQueueServiceAttribute.h"

namespace Inkvale {

class Button;

/// Holds the start-up until the player has answered the consent flow, and passes the answer on.
class MaxPrivacyManager final : public Component, public IPrivacyManager, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {-100, ServiceType::Of<IPrivacyManager>()}; }
    static void SetUserConsent(bool hasConsent);
    static bool WasPrivacyPopupsShown();
    static void OpenPrivacy();
    static void OpenTerms();

    void Fields(FieldVisitor& visit) override;

    bool IsPrivacyButtonAvailable() const override { return true; }
    bool WasPersonalDataDeleted() const override { return wasPersonalDataDeleted; }
    void SetWasPersonalDataDeleted(bool value) override { wasPersonalDataDeleted = value; }
    void GetTermsAndPolicyURI(Callback<bool, const std::string&> callback) override;

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    bool IsWaitingForPlayer() const override;

    /// The manager's own notice, which is not the popup of the consent flow.
    void ShowGdpr(Callback<> callback);
    void ApplyGdpr();

private:
    void Awake() override;

    Ref<SceneObject> canvas;
    Ref<SceneObject> eventSystem;
    Ref<Button> applyButton;
    Ref<Button> privacyButton;
    Ref<Button> termsButton;

    Callback<> gdprCallback;
    bool wasPersonalDataDeleted = false;
};

}  // namespace Inkvale

#pragma once

#include "engine/base/MainThread.h"
#include "platform/sdks/IConsentSdk.h"

namespace Inkvale {

/// Has no form of its own: each request is answered in the next frame, as its fields say.
class SimulatedConsent final : public IConsentSdk {
public:
    ConsentStatus Status() const override { return status; }
    void UpdateConsentInformation(bool, Answer onUpdated) override { AnswerLater(onUpdated, updateError); }
    void LoadAndShowConsentFormIfRequired(Answer onDismissed) override {
        if (status == ConsentStatus::Required && !formError) status = ConsentStatus::Obtained;
        AnswerLater(onDismissed, formError);
    }
    void ShowPrivacyOptionsForm(Answer onDismissed) override { AnswerLater(onDismissed, formError); }

    ConsentStatus status = ConsentStatus::NotRequired;
    std::optional<FormError> updateError;
    std::optional<FormError> formError;

private:
    static void AnswerLater(const Answer& answer, const std::optional<FormError>& error) {
        MainThread::Post([answer, error] { answer(error); });
    }
};

}  // namespace Inkvale

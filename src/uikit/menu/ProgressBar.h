#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Image;
class RectTransform;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// A bar whose fill reaches from its left to a point between two anchors, with an optional value label. It draws
/// only when a property is written.
class ProgressBar final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    float Progress() const { return progress; }
    /// Clamped to 0..1.
    void SetProgress(float value);
    /// These four throw without a value label.
    float MinProgressValue() const;
    void SetMinProgressValue(float value);
    float MaxProgressValue() const;
    void SetMaxProgressValue(float value);
    float MinAnchor() const { return minAnchor; }
    float MaxAnchor() const { return maxAnchor; }

    /// The label's text for a value: the shortest text that reads back as it, or the whole part toward zero.
    static std::string FormatValue(float value, bool isWhole, const std::string& format);

private:
    void Rebuild();

    Ref<RectTransform> fillTransform;
    float minAnchor = 0;
    float maxAnchor = 1;
    Ref<UiText> progressValueLabel;
    float minProgressValue = 0;
    float maxProgressValue = 1;
    bool isWholeProgressValue = false;
    std::string progressValueFloatFormat;
    bool shouldDisableFillOnZeroProgress = false;
    Ref<Image> fillImage;
    float progress = 0;
};

}  // namespace Inkvale::UiKit

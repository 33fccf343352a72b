/*
 * Turns a progress of 0..1 into a fill anchor, a label text and the visibility of the fill image.
 * The setters store their value and call Rebuild, which derives all three from the fields, so
 * their order does not matter. Each of the three targets may be absent.
 */
#include "uikit/menu/ProgressBar.h"

#include <fmt/args.h>

#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale::UiKit {

void ProgressBar::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("fillTransform", fillTransform);
    visit("minAnchor", minAnchor);
    visit("maxAnchor", maxAnchor);
    visit("progressValueLabel", progressValueLabel);
    visit("minProgressValue", minProgressValue);
    visit("maxProgressValue", maxProgressValue);
    visit("isWholeProgressValue", isWholeProgressValue);
    visit("progressValueFloatFormat", progressValueFloatFormat);
    visit("shouldDisableFillOnZeroProgress", shouldDisableFillOnZeroProgress);
    visit("fillImage", fillImage);
    visit("progress", progress);
}

void ProgressBar::SetProgress(float value) {
    progress = std::clamp(value, 0.0f, 1.0f);
    Rebuild();
}

float ProgressBar::MinProgressValue() const {
    if (!progressValueLabel) throw std::logic_error("Can't get min progress value without value label");
    return minProgressValue;
}

void ProgressBar::SetMinProgressValue(float value) {
    // The value range matters only to the label, so using it without one is treated as a mistake
    // of the caller.
    if (!progressValueLabel) throw std::logic_error("Can't set min progress value without value label");
    minProgressValue = value;
    Rebuild();
}

float ProgressBar::MaxProgressValue() const {
    if (!progressValueLabel) throw std::logic_error("Can't get max progress value without value label");
    return maxProgressValue;
}

void ProgressBar::SetMaxProgressValue(float value) {
    if (!progressValueLabel) throw std::logic_error("Can't set max progress value without value label");
    maxProgressValue = value;
    Rebuild();
}

std::string ProgressBar::FormatValue(float value, bool isWhole, const std::string& format) {
    // Truncation drops the fraction without rounding: 2.9 gives "2" and -2.9 gives "-2".
    if (isWhole) return fmt::format("{}", static_cast<long long>(std::trunc(value)));
    if (format.empty()) return fmt::format("{}", value);
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    arguments.push_back(value);
    // The format is known only at run time. It is in fmt syntax, so "{:.1f}" turns 2.55 into one
    // decimal; a malformed one throws fmt::format_error.
    return fmt::vformat(format, arguments);
}

void ProgressBar::Rebuild() {
    // Clamped again because Fields can fill progress without passing through SetProgress.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (fillTransform) {
        const Vector2 anchor = fillTransform->AnchorMax();
        // Only x moves. With anchors 0.1 and 0.9, a progress of 0.25 gives 0.1 + 0.25 * 0.8 = 0.3.
        fillTransform->SetAnchorMax({minAnchor + p * (maxAnchor - minAnchor), anchor.y});
    }
    if (progressValueLabel) {
        const float value = minProgressValue + (maxProgressValue - minProgressValue) * p;
        progressValueLabel->SetText(FormatValue(value, isWholeProgressValue, progressValueFloatFormat));
    }
    // Written on every rebuild, so the image comes back once progress rises above zero.
    if (fillImage) fillImage->SetEnabled(!(shouldDisableFillOnZeroProgress && !(p > 0)));
}

}  // namespace Inkvale::UiKit

#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class UiText;

/// The Hindi notice, laid out once for a short company name and once for a long one.
class HindiBlockController final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void SetCompanyName(const std::string& companyName);

private:
    Ref<SceneObject> shortCompanyNameBlock;
    Ref<SceneObject> longCompanyNameBlock;
    Ref<UiText> shortCompanyNameTextView;
    Ref<UiText> longCompanyNameTextView;
};

}  // namespace Inkvale

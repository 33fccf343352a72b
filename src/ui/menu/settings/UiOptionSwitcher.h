#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Inkvale {

class Button;

struct UiOptionSwitcherData {
    void Fields(FieldVisitor& visit);

    std::string optionName;
};

/// Two buttons that step round a list of options.
class UiOptionSwitcher : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    int Selected() const { return selected; }
    void SetSelected(int index);
    /// Past either end it comes round to the other. Without options it does nothing.
    virtual void SwitchTo(int target);
    void SwitchPrev() { SwitchTo(selected - 1); }
    void SwitchNext() { SwitchTo(selected + 1); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ApplyContentChanges() = 0;

    std::vector<UiOptionSwitcherData> uiOptionSwitcherData;
    int selected = 0;

private:
    Ref<Button> buttonSelectPrev;
    Ref<Button> buttonSelectNext;
};

}  // namespace Inkvale

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/Format.h"

namespace Inkvale {

class Sprite;

/// Keeps its object in the current language. A label gets the term's translation as its text; an `Image` or a
/// `SpriteRenderer` gets the sprite whose path the translation is.
class Localize final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    const std::string& Term() const { return term; }
    /// Acts at once, also while inactive. An empty term leaves the object as it is.
    void SetTerm(std::string_view value);

    /// The values of `{0}`, `{1}` and so on. They stay through changes of term and of language.
    template <class... Args>
    void SetParameters(const Args&... values) {
        parameters = {FormatArgument(values)...};
        Refresh();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Ref<Sprite>* FindPicture() const;

    std::string term;
    std::vector<FormatArgument> parameters;
};

}  // namespace Inkvale

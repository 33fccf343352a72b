/*
 * Reads a drawing's settings into a recipe, composes its SVG and builds the cache key from both.
 * Setting parses one value and throws what it expected; Read catches that and adds the attribute's
 * name and the place in the art file. Checks on combinations of settings follow once all are
 * applied, since they may come in any order.
 */
#include "bake/art/SpriteRecipe.h"

#include <charconv>

#include "bake/art/SvgComposer.h"

namespace Inkvale {
namespace {

/// The value of one attribute. Reading it as what it is not throws `std::invalid_argument`.
struct Setting {
    std::vector<std::string> words;

    // The whole word has to be a finite number, so "12px" and "inf" are refused. Callers must
    // check the count of words first, as the index is not checked here.
    float Number(size_t index) const {
        const std::string& word = words[index];
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        Require(error == std::errc() && end == word.data() + word.size() && std::isfinite(number), "numbers");
        return number;
    }

    float Positive() const {
        Require(words.size() == 1 && Number(0) > 0, "one number above 0");
        return Number(0);
    }

    bool Flag() const {
        Require(words.size() == 1 && (words[0] == "true" || words[0] == "false"), "true or false");
        return words[0] == "true";
    }

    glm::vec2 Point() const {
        Require(words.size() == 2, "x y");
        return {Number(0), Number(1)};
    }

    std::optional<glm::vec4> Box() const {
        // Without a box, MeasureBox finds one from the drawn art.
        if (words == std::vector<std::string>{"auto"}) return std::nullopt;
        Require(words.size() == 4 && Number(2) > 0 && Number(3) > 0, "x y width height, or auto");
        return glm::vec4(Number(0), Number(1), Number(2), Number(3));
    }

    glm::vec4 Borders() const {
        const size_t count = words.size();
        Require(count == 1 || count == 2 || count == 4, "1, 2 or 4 numbers");
        // Missing numbers repeat the given ones: "4 8" means left 4, top 8, right 4, bottom 8.
        return {Number(0), Number(1 % count), Number(2 % count), Number(3 % count)};
    }

    std::pair<float, glm::vec3> Outline() const {
        Require(words.size() == 2 && words[1].size() == 7 && words[1][0] == '#' &&
                    words[1].find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos && Number(0) >= 0,
                "a width and a colour #rrggbb");
        // Six hex digits are already assured, so this cannot fail or overflow: "#ff8000" gives
        // 255, 128, 0.
        const int rgb = std::stoi(words[1].substr(1), nullptr, 16);
        return {Number(0), glm::vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255)};
    }

    static void Require(bool holds, std::string_view expected) {
        if (!holds) throw std::invalid_argument(fmt::format("expected {}", expected));
    }
};

// Sets the one field that an attribute stands for. An unknown name is an error, so a misspelt
// setting does not pass unnoticed.
void Apply(SpriteRecipe& recipe, const std::string& name, const std::string& value) {
    const Setting setting{SplitWords(value)};
    if (name == "data-box" || name == "viewBox")
        recipe.box = setting.Box();
    else if (name == "data-pivot")
        recipe.pivot = setting.Point();
    else if (name == "data-slice")
        recipe.slice = setting.Borders();
    else if (name == "data-units")
        recipe.units = setting.Positive();
    else if (name == "data-density")
        recipe.density = setting.Positive();
    else if (name == "data-tile")
        recipe.isTiled = setting.Flag();
    else if (name == "data-opaque")
        recipe.isOpaque = setting.Flag();
    else if (name == "data-grey")
        recipe.isGrey = setting.Flag();
    else if (name == "data-outline")
        std::tie(recipe.outlineWidth, recipe.outlineColor) = setting.Outline();
    else if (name == "data-tall-pages")
        recipe.hasTallPages = setting.Flag();
    else if (name == "data-atlas")
        recipe.atlas = value;
    else
        throw std::invalid_argument("unknown attribute");
}

}  // namespace

std::optional<SpriteRecipe> SpriteRecipe::Read(const ArtLibrary& library, const std::string& path,
                                               const Drawing& drawing) {
    SvgElement::Attributes settings = library.Settings(drawing);
    // Extracted rather than looked up, because Apply would refuse the attribute when it says
    // "false". A part's other settings are not checked.
    if (const auto part = settings.extract("data-part"); part && part.mapped() == "true") return std::nullopt;
    // Both names set the same field, so the viewBox must go or it could overwrite the data-box.
    // With "auto" the box is then measured even if the file has a viewBox.
    if (settings.contains("data-box")) settings.erase("viewBox");

    // The first folder names the atlas by default: "ui/icons/gear" goes to "ui", and a path
    // without a slash names its own.
    SpriteRecipe recipe{.path = path, .drawing = &drawing, .atlas = path.substr(0, path.find('/'))};
    for (const auto& [name, value] : settings) {
        try {
            Apply(recipe, name, value);
        } catch (const std::invalid_argument& error) {
            throw recipe.Error(fmt::format("{}: {}", name, error.what()));
        }
        // The path is not part of the key, so identical drawings can share a cached image;
        // BakeAtlas adds the path to the atlas key itself.
        recipe.key.Add(fmt::format("{}={}", name, value));
    }
    if ((recipe.HasOwnTexture() || recipe.slice) && !recipe.box) {
        throw recipe.Error("a sliced, tiled or opaque sprite needs a box");
    }
    // A dot sets the page number apart in file names, and blanks separate the fields of the index.
    if (recipe.atlas.empty() || recipe.atlas.find_first_of(". ") != std::string::npos) {
        throw recipe.Error("an atlas needs a name without dots and blanks");
    }
    // Overrides even an explicit data-atlas, so the sprite is not packed with others.
    if (recipe.HasOwnTexture()) recipe.atlas = "single/" + path;
    recipe.svg = SvgComposer::Compose(library, drawing);
    // The composed SVG already contains the parts it uses, so a change in any of them changes this
    // key too.
    recipe.key.Add(recipe.svg);
    return recipe;
}

}  // namespace Inkvale

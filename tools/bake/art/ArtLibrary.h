#pragma once

#include <deque>
#include <optional>

#include "bake/art/ArtFile.h"

namespace Inkvale {

class BakeContext;

/// Something that can be drawn: a whole file, a top-level group, or a row of a variant table.
struct Drawing {
    const ArtFile* file = nullptr;
    const SvgElement* element = nullptr;
    /// What is written on it and, for a variant, on its tables.
    SvgElement::Attributes attributes;

    bool IsVariant() const { return element->name == "variant"; }
    std::string Attribute(std::string_view key) const;
};

/// All the art of the game, by sprite path.
class ArtLibrary {
public:
    explicit ArtLibrary(BakeContext& context);

    const std::map<std::string, Drawing>& Drawings() const { return drawings; }

    /// Resolves a name written at `user`: an id of that file or its folders, or a sprite path.
    Drawing Resolve(const std::string& name, const ArtFile& file, const SvgElement& user) const;

    /// The `data-` attributes in force: a variant's own over those of its first layer, others' over their file's.
    SvgElement::Attributes Settings(const Drawing& drawing, int depth = 0) const;

    /// Deeper nesting than this means that a drawing contains itself.
    static constexpr int MaxDepth = 24;

private:
    void Collect(const ArtFile& file);
    void CollectVariants(const ArtFile& file, const SvgElement& element, SvgElement::Attributes shared);
    void ExpandSheetVariant(const Drawing& row);
    void ExpandPortraits(BakeContext& context, const Drawing& table);
    void Add(const std::string& path, Drawing drawing);

    std::deque<ArtFile> files;
    std::map<std::string, Drawing> drawings;
    std::vector<Drawing> sheetVariants;
    std::vector<Drawing> portraitTables;
    std::deque<SvgElement> portraits;
};

}  // namespace Inkvale

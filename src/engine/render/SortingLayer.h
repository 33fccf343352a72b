#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Inkvale {

class FieldReader;
class Json;
template <class T>
struct FieldCodec;

/// One of the layers that "settings/SortingLayers" lists from back to front. In content it is its name.
struct SortingLayer {
    /// Throws `ContentError` for an unknown name.
    static SortingLayer Named(std::string_view name);
    static std::optional<SortingLayer> Find(std::string_view name);

    bool IsValid() const;
    const std::string& Name() const;
    auto operator<=>(const SortingLayer&) const = default;

    /// "Default" is 0, and the layers behind it are negative.
    int id = 0;
};

template <>
struct FieldCodec<SortingLayer> {
    static void Read(SortingLayer& layer, const Json& json, FieldReader& reader);
    static Json Write(const SortingLayer& layer);
};

}  // namespace Inkvale

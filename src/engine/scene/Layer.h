#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Inkvale {

class FieldReader;
class Json;
template <class T>
struct FieldCodec;

/// One of the at most 32 layers that "settings/Layers" names. Cameras and physics select objects by layer.
struct Layer {
    static constexpr int MaxCount = 32;

    /// Throws `ContentError` for an unknown name.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    /// 0 is "Default".
    int index = 0;
};

/// A set of layers. In content it is a list of names, or "all".
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

template <>
struct FieldCodec<Layer> {
    static void Read(Layer& layer, const Json& json, FieldReader& reader);
    static Json Write(const Layer& layer);
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& mask, const Json& json, FieldReader& reader);
    static Json Write(const LayerMask& mask);
};

}  // namespace Inkvale

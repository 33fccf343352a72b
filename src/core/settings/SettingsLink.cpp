/*
 * Stores a settings link as the path of its asset, with JSON null standing for an empty link.
 * Reading accepts an asset of any class; a mismatch only throws once `Get` asks for the typed
 * pointer.
 */
#include "core/settings/SettingsLink.h"

#include "engine/assets/Assets.h"
#include "engine/base/TypeName.h"

namespace Inkvale {

void SettingsLinkBase::ThrowWrongClass(const std::type_info& expected) const {
    throw ContentError(fmt::format("{} is no {}", asset->Path(), TypeName(expected)));
}

void FieldCodec<SettingsLinkBase>::Read(SettingsLinkBase& link, const Json& json, FieldReader&) {
    link.asset = json.IsNull() ? nullptr : &Assets::RequireAny(json.AsString());
}

Json FieldCodec<SettingsLinkBase>::Write(const SettingsLinkBase& link) {
    return link.asset ? Json(link.asset->Path()) : Json();
}

}  // namespace Inkvale

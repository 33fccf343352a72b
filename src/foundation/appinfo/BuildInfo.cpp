/*
 * Reads the JSON document named by BuildInfoFileResourcePath into an ordered map of texts and
 * hands out that map; where there is no such document, the map stays empty.
 */
#include "foundation/appinfo/BuildInfo.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

struct BuildData {
    BuildData() {
        constexpr std::string_view path = BuildInfo::BuildInfoFileResourcePath;
        if (Assets::HasDocument(path)) ReadJson(values, Assets::RawDocument(path));
    }

    OrderedMap<std::string, std::string> values;
};

}  // namespace

const OrderedMap<std::string, std::string>& BuildInfo::BuildInfoDictionary() {
    return ClassWide<BuildData>().values;
}

}  // namespace Inkvale

/*
 * Reads the font descriptions and writes the font files they list to their baked paths, handling a
 * file once even when several fonts name it.
 */
#include "bake/text/FontStep.h"

#include "bake/BakeContext.h"
#include "engine/base/Fields.h"
#include "engine/base/FileBytes.h"
#include "engine/text/font/Font.h"

namespace Inkvale {

void BakeFonts(BakeContext& context) {
    std::set<std::string> copied;
    for (const std::string& source : context.Sources("fonts", ".json")) {
        Font font;
        try {
            ReadJson(font, Json::Parse(context.Read(source)));
        } catch (const JsonError& error) {
            context.Refuse(source, "", error.what());
        }
        for (const std::string& file : font.files) {
            // Inserted before the read, so a missing file that two fonts share is refused once,
            // under the first.
            if (!copied.insert(file).second) continue;
            if (const std::optional<std::string> bytes = ReadFileBytes(file)) {
                context.Write(Font::BakedPath(file), *bytes);
            } else {
                context.Refuse(source, file, "the font is not installed; run scripts/setup");
            }
        }
    }
}

}  // namespace Inkvale

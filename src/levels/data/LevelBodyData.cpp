/*
 * Passes the body's parts to the visitor, and mends one exact piece of text inside the records'
 * additionalInfo, in place.
 */
#include "levels/data/LevelBodyData.h"

namespace Inkvale {

void LevelBodyData::Fields(FieldVisitor& visit) {
    visit("levelObjectsData", levelObjectsData);
    visit("linkerData", linkerData);
    visit("pathDistance", pathDistance);
}

void LevelBodyData::Refresh() {
    constexpr std::string_view broken = R"("CurrencyType":2,"CurrencyCount":10.0}})";
    for (LevelObjectData& record : levelObjectsData) {
        std::string& info = record.additionalInfo;
        for (auto at = info.find(broken); at != std::string::npos; at = info.find(broken, at + 1)) {
            // Removes the last character of the match, so "10.0}}" becomes "10.0}". The search
            // resumes one character on, so a match loses only one brace.
            info.erase(at + broken.size() - 1, 1);
        }
    }
}

}  // namespace Inkvale

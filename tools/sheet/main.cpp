/*
 * Draws one named contact sheet into a folder.
 */
#include <iostream>

#include "sheet/Sheets.h"

using namespace Inkvale;

int main(int count, char** values) {
    if (count != 3) {
        std::cerr << "usage: inkvale-sheet outfits|pets|props|effects FOLDER\n";
        return 2;
    }
    try {
        if (Sheets::Draw(values[1], values[2])) return 0;
        std::cerr << "inkvale-sheet: there is no sheet \"" << values[1] << "\".\n";
    } catch (const std::exception& error) {
        std::cerr << "inkvale-sheet: " << error.what() << '\n';
    }
    // An unknown sheet and a caught exception both end here, with the same status as wrong usage.
    return 2;
}

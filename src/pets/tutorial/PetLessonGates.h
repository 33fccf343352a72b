#pragma once

#include <functional>
#include <vector>

#include "core/tutorial/TutorialType.h"

namespace Inkvale {

/// The gates of the pets' trial lessons, each of which teases an event of the meta game a little before it opens.
/// The layer that owns the event registers its gate when the services are built; the lessons are offered by the gates'
/// order, lowest first, and those of one order in the order of registration.
namespace PetLessonGates {

struct Gate {
    TutorialType trial = TutorialType::None;
    /// The number of finished levels at which the teased event opens.
    std::function<int()> openingLevel;
    int order = 0;
};

void Add(int order, TutorialType trial, std::function<int()> openingLevel);
void Clear();
std::vector<Gate> Gates();

}  // namespace PetLessonGates

}  // namespace Inkvale

/*
 * Ties the members of a layer, a variant and a recipe to the names they go by in content. Each
 * Fields hands the visitor a name together with the member itself, so one list serves whatever a
 * visitor does with it. A member without a line here stays unknown to visitors and keeps its
 * default.
 */
#include "bake/audio/SoundRecipe.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void SoundLayer::Fields(FieldVisitor& visit) {
    visit("at", at);
    visit("gain", gain);
    visit("length", length);
    visit("notes", notes);
    visit("step", step);
    visit("repeat", repeat);
    visit("rise", rise);
    visit("sox", sox);
    visit("program", program);
    visit("drums", drums);
    visit("wave", wave);
    visit("pitch", pitch);
    visit("vibrato", vibrato);
    visit("fm", fm);
    visit("vowels", vowels);
    visit("lowpass", lowpass);
    visit("bandpass", bandpass);
    visit("highpass", highpass);
    visit("resonance", resonance);
    visit("attack", attack);
    visit("decay", decay);
    visit("release", release);
    visit("envelope", envelope);
    visit("tremolo", tremolo);
}

void SoundVariant::Fields(FieldVisitor& visit) {
    visit("pitch", pitch);
    visit("stretch", stretch);
    visit("gain", gain);
}

void SoundRecipe::Fields(FieldVisitor& visit) {
    visit("layers", layers);
    visit("sox", sox);
    visit("gain", gain);
    visit("loop", loop);
    visit("variants", variants);
}

}  // namespace Inkvale

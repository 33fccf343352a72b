/*
 * Turns one clip's row of a rig into a `SkeletonClip`. `Read` first takes out the entries with a
 * fixed meaning, and treats each one left as a timeline with a heading such as "arm.rotate".
 * `ReadTimelines` splits the text into keys, reads them by the form of the property and finds the
 * bone or slot in the rig. The period follows from the last key or event unless "length" sets it,
 * and the events are then written out for every round. Content that does not fit throws a
 * `ContentError`.
 */
#include "engine/skeleton/data/ClipReader.h"

#include <charconv>
#include <span>

#include "engine/base/Fields.h"
#include "engine/skeleton/data/RigRows.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {
namespace {

using Property = Timeline::Property;
using Words = std::vector<std::string_view>;

// How a property is written: its name after the heading's dot, whether it belongs to a slot or a
// bone, and how many values a key takes, not counting the time and the ease.
struct PropertyForm {
    std::string_view name;
    Property property;
    bool isOfSlot;
    std::size_t fewestValues;
    std::size_t mostValues;
};

constexpr PropertyForm Forms[] = {
    {"move", Property::Move, false, 2, 2},   {"rotate", Property::Rotate, false, 1, 1},
    {"scale", Property::Scale, false, 1, 2}, {"reach", Property::Reach, false, 1, 1},
    {"color", Property::Color, true, 1, 1},  {"alpha", Property::Alpha, true, 1, 1},
    {"show", Property::Show, true, 1, 1},
};

float ParseNumber(std::string_view word) {
    float number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The whole word must be used up, so "1.5x" is refused. `from_chars` does accept "inf" and
    // "nan", hence the test for a finite number.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw ContentError(fmt::format("\"{}\" is no number", word));
    }
    return number;
}

/// The words of a text, between runs of white space.
Words SplitWords(std::string_view text) {
    constexpr std::string_view Space = " \t\n\r\f\v";
    Words words;
    words.reserve(4);
    for (std::size_t start = text.find_first_not_of(Space); start != std::string_view::npos;) {
        // Without further white space `find_first_of` gives `npos`, which `min` turns into the end
        // of the text.
        const std::size_t end = std::min(text.find_first_of(Space, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(Space, end);
    }
    return words;
}

/// The words of each key, starting with its time, in the text or else in `values`. A bare value is one key at time 0.
std::vector<Words> SplitKeys(const Json& json, std::vector<std::string>& values) {
    // The number 30 becomes the key "0 30", and the array [1, 2] the single key "0 1 2". The words
    // are views into `values` or into the JSON text, so both must outlive the result.
    if (json.IsNumber() || json.IsArray()) {
        if (json.IsNumber()) {
            values.push_back(json.Dump());
        } else {
            for (const Json& value : json.AsArray()) values.push_back(value.Dump());
        }
        Words words = {"0"};
        // The views are taken only once `values` is complete, since a growing vector moves its
        // strings and would leave them dangling.
        words.insert(words.end(), values.begin(), values.end());
        return {words};
    }

    // Without streams, which would cost more than the rest of a rig's reading: a rig has thousands of keys.
    std::vector<Words> keys;
    const std::string_view text = json.AsString();
    // A comma at the very end adds no key. An empty piece between two commas gives a key without
    // words, which is refused below.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        keys.push_back(SplitWords(text.substr(start, comma - start)));
        start = comma + 1;
    }
    // A lone word is a value at time 0, so "30" reads as "0 30".
    if (keys.size() == 1 && keys[0].size() == 1) keys[0].insert(keys[0].begin(), "0");
    if (keys.empty() || std::ranges::any_of(keys, [](const Words& words) { return words.size() < 2; })) {
        throw ContentError("a key needs a time and a value");
    }
    return keys;
}

Timeline::Key ReadKey(const PropertyForm& form, const Words& words) {
    Timeline::Key key;
    key.time = ParseNumber(words[0]);
    std::span<const std::string_view> values = std::span(words).subspan(1);
    // The last word is an ease if it starts with a letter, but never when it is the only value: in
    // "0 hand" the word is an attachment, not an ease. The cast is needed because `isalpha` is
    // undefined for negative characters.
    if (values.size() > 1 && std::isalpha(static_cast<unsigned char>(values.back()[0]))) {
        const std::optional<Ease> ease = ParseEnum<Ease>(values.back());
        if (!ease) throw ContentError(fmt::format("unknown ease \"{}\"", values.back()));
        key.ease = *ease;
        values = values.first(values.size() - 1);
    }
    if (values.size() < form.fewestValues || values.size() > form.mostValues) {
        throw ContentError(fmt::format("the key at {} has {} values", words[0], values.size()));
    }

    if (form.property == Property::Show) {
        // The word for nothing leaves the name empty, and an empty name hides the slot.
        if (values[0] != RigRows::Nothing) key.attachmentName = values[0];
    } else if (form.property == Property::Color) {
        const std::optional<Color> color = Color::FromHex(values[0]);
        if (!color) throw ContentError(fmt::format("\"{}\" is no colour", values[0]));
        key.value = {color->r, color->g, color->b, color->a};
    } else {
        // With one value, front and back are the same word: a scale of "2" gives (2, 2), while "2
        // 3" gives (2, 3).
        key.value = {ParseNumber(values.front()), ParseNumber(values.back()), 0, 0};
    }
    return key;
}

std::vector<SkeletonEvent> ReadEvents(const Json& json) {
    std::vector<SkeletonEvent> events;
    std::vector<std::string> values;
    for (const Words& words : SplitKeys(json, values)) {
        if (words.size() != 2) throw ContentError("an event is a time and a name");
        events.push_back({ParseNumber(words[0]), std::string(words[1])});
    }
    // Events may be written in any order, unlike the keys of a timeline. `Read` relies on the last
    // one being the latest, and events at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &SkeletonEvent::time);
    return events;
}

}  // namespace

SkeletonClip ClipReader::Read(std::string name, Json row, float defaultMixDuration) const {
    // These four come out of the row first, since the loop below takes every remaining entry for a
    // timeline.
    const Json length = row.Take("length");
    const Json repeat = row.Take("repeat");
    const Json mix = row.Take("mix");
    const Json eventKeys = row.Take("events");

    SkeletonClip clip;
    clip.name = std::move(name);
    clip.mixDuration = mix.IsNull() ? defaultMixDuration : mix.AsFloat();
    for (const Json::Member& member : row.AsObject()) {
        const FieldReader::Place place(reader, member.name);
        reader.Locate([&] { ReadTimelines(clip, member.name, member.value); });
    }

    const std::vector<SkeletonEvent> events = eventKeys.IsNull() ? std::vector<SkeletonEvent>() : ReadEvents(eventKeys);
    const float lastEventTime = events.empty() ? 0 : events.back().time;
    clip.period = lastEventTime;
    // `keys.back()` exists, as `SplitKeys` refuses a text or array without a key and value.
    for (const Timeline& timeline : clip.timelines) clip.period = std::max(clip.period, timeline.keys.back().time);
    // With keys up to 1.2 and an event at 0.8 the period is 1.2. A length of 1 is accepted though
    // it cuts off keys; 0.5 is not, as the event would be lost.
    if (!length.IsNull()) clip.period = length.AsFloat();
    if (clip.period < lastEventTime) throw ContentError("the length is negative or cuts off an event");

    const int rounds = repeat.IsNull() ? 1 : static_cast<int>(repeat.AsInteger());
    if (rounds < 1) throw ContentError("\"repeat\" must be 1 or more");
    clip.duration = clip.period * static_cast<float>(rounds);
    // Only events are repeated here; the keys are stored once, and `TrackEntry::KeyTime` wraps the
    // time by the period. With a period of 2, three rounds and an event at 0.5, the duration is 6
    // and the events fall at 0.5, 2.5 and 4.5.
    for (int round = 0; round < rounds; ++round) {
        const float start = clip.period * static_cast<float>(round);
        for (const SkeletonEvent& event : events) {
            // The `min` keeps rounding from putting an event after the clip's end, where it would
            // not be reached.
            clip.events.push_back({std::min(start + event.time, clip.duration), event.name});
        }
    }
    return clip;
}

void ClipReader::ReadTimelines(SkeletonClip& clip, std::string_view heading, const Json& keys) const {
    // The last dot divides the heading, so a target's name may hold dots itself: "arm.left.rotate"
    // is `rotate` on "arm.left". Without a dot, `dot + 1` wraps round to 0, which is still a valid
    // start for `substr`, and the test below refuses the heading.
    const std::size_t dot = heading.rfind('.');
    const auto form = std::ranges::find(Forms, heading.substr(dot + 1), &PropertyForm::name);
    if (dot == std::string_view::npos || form == std::end(Forms)) throw ContentError("unknown property");

    Timeline timeline;
    timeline.property = form->property;
    std::vector<std::string> values;
    const std::vector<Words> split = SplitKeys(keys, values);
    timeline.keys.reserve(split.size());
    for (const Words& words : split) timeline.keys.push_back(ReadKey(*form, words));
    // Two keys may share a time; only a step back is refused.
    if (!std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time))
        throw ContentError("the keys are out of order");

    const std::string_view target = heading.substr(0, dot);
    if (form->isOfSlot && target == "*") {
        // A star gives every slot its own copy of the keys. It works for slot properties alone;
        // for a bone property it is looked up as a bone's name.
        for (; timeline.target < std::ssize(rig.Slots()); ++timeline.target) clip.timelines.push_back(timeline);
        return;
    }
    timeline.target = form->isOfSlot ? rig.RequireSlot(target) : rig.RequireBone(target);
    if (timeline.property == Property::Show) CheckAttachments(timeline);
    if (timeline.property == Property::Reach && !rig.Bones()[timeline.target].reach) {
        throw ContentError("the bone has no reach");
    }
    clip.timelines.push_back(std::move(timeline));
}

// One skin with the attachment is enough, because a slot simply shows nothing under a skin that
// lacks it. A name found nowhere is refused.
void ClipReader::CheckAttachments(const Timeline& timeline) const {
    for (const Timeline::Key& key : timeline.keys) {
        const auto has = [&](const Skin& skin) { return skin.FindAttachment(timeline.target, key.attachmentName); };
        if (key.attachmentName.empty() || has(rig.DefaultSkin())) continue;
        if (std::ranges::none_of(rig.Skins(), [&](const SkinPointer& skin) { return has(*skin) != nullptr; })) {
            throw ContentError(fmt::format("no skin has the attachment \"{}\"", key.attachmentName));
        }
    }
}

}  // namespace Inkvale

/*
 * Looks up the board's icons, dice data and jump curves by key. Each icon request goes through a
 * row finder, which scans a list in order and logs a miss, and then takes the active or the
 * claimed sprite from the row. Nothing is cached, so each request scans again. A missing row ends
 * as a null sprite or a zero rotation rather than a failure, and callers have to allow for that.
 */
#include "events/monopoly/MonopolyVisualSettings.h"

#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

// The first matching row wins, so a later duplicate of the same key is never reached. The result
// points into the vector itself and holds only while that vector is neither changed nor destroyed.
// `Row` needs a `type` field comparable with the key, and the key must work with `EnumName` for
// the log text.
template <class Row, class Key>
const Row* FindIcon(const std::vector<Row>& rows, Key key, std::string_view assetName) {
    for (const Row& row : rows) {
        if (row.type == key) return &row;
    }
    CustomDebug::LogFormat("No data found for type {0} in {1}", EnumName(key), assetName);
    return nullptr;
}

// Passes a missing row on as a null sprite, so the getters need no check of their own. A row whose
// icon is unset gives null as well, but without a log line.
template <class Row>
Ref<Sprite> Active(const Row* row) {
    return row != nullptr ? row->activeIcon : nullptr;
}

template <class Row>
Ref<Sprite> Claimed(const Row* row) {
    return row != nullptr ? row->claimedIcon : nullptr;
}

}  // namespace

void MonopolyVisualSettings::RollData::Fields(FieldVisitor& visit) {
    visit("rollNumber", rollNumber);
    visit("diceNumbersRotation", diceNumbersRotation);
    visit("announcerSprite", announcerSprite);
}

// Nested rows: the outer key is the cell's colour, and `data` holds that colour's own list of
// currency icons.
void MonopolyVisualSettings::DeskCurrencyIconData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("data", data);
}

// The strings are the names under which a visitor meets the fields. They are separate from the
// member names, so renaming a member does not rename its key; unusual spellings such as
// `autoRolldelays` have to stay as the data has them.
void MonopolyVisualSettings::Fields(FieldVisitor& visit) {
    visit("materialBlendAnimation", materialBlendAnimation);
    visit("characterStartMoveDelay", characterStartMoveDelay);
    visit("delayBetweenSteps", delayBetweenSteps);
    visit("delayBetweenStepsNewLaps", delayBetweenStepsNewLaps);
    visit("autoRolldelays", autoRolldelays);
    visit("deskData", deskData);
    visit("lapsCurrencyIconData", lapsCurrencyIconData);
    visit("lapsShooterSkinsIconData", lapsShooterSkinsIconData);
    visit("lapsWeaponSkinsIconData", lapsWeaponSkinsIconData);
    visit("materialTextOutlineAnimation", materialTextOutlineAnimation);
    visit("materialTextAnimation", materialTextAnimation);
    visit("laspScaleAnimation", laspScaleAnimation);
    visit("lapsFillDuration", lapsFillDuration);
    visit("deskElementBumpAnimation", deskElementBumpAnimation);
    visit("numberShowScaleAnimation", numberShowScaleAnimation);
    visit("numberShowAlphaAnimation", numberShowAlphaAnimation);
    visit("rollData", rollData);
    visit("characterMoveHorizontalCurveY", characterMoveHorizontalCurveY);
    visit("characterMoveHorizontalCurveX", characterMoveHorizontalCurveX);
    visit("characterMoveVerticalCurveY", characterMoveVerticalCurveY);
    visit("characterMoveVerticalCurveX", characterMoveVerticalCurveX);
    visit("characterMoveVerticalCurveYUp", characterMoveVerticalCurveYUp);
    visit("characterMoveAnimation", characterMoveAnimation);
    visit("lastRewardApplyDelay", lastRewardApplyDelay);
    visit("tutorialInactivityDelay", tutorialInactivityDelay);
    visit("tutorialTapZonePosition", tutorialTapZonePosition);
    visit("tutorialTapZoneSize", tutorialTapZoneSize);
}

// Any direction other than `Horizontal`, `None` included, gets the vertical curve.
const Curve& MonopolyVisualSettings::FindCharacterCurveX(MonopolyJumpDirection direction) const {
    return direction == MonopolyJumpDirection::Horizontal ? characterMoveHorizontalCurveX : characterMoveVerticalCurveX;
}

// The vertical motion has two Y curves but one X curve. `Vectical` takes the `Up` curve, while
// `None` falls to the default and takes the plain vertical one, so the two values are not
// interchangeable here.
const Curve& MonopolyVisualSettings::FindCharacterCurveY(MonopolyJumpDirection direction) const {
    switch (direction) {
        case MonopolyJumpDirection::Vectical: return characterMoveVerticalCurveYUp;
        case MonopolyJumpDirection::Horizontal: return characterMoveHorizontalCurveY;
        default: return characterMoveVerticalCurveY;
    }
}

// Has its own loop because these rows are keyed by a plain number, not by an enum in `type`. It
// keeps the same rules: first match wins, and a miss is logged and gives null.
const MonopolyVisualSettings::RollData* MonopolyVisualSettings::FindRollData(int number) const {
    for (const RollData& row : rollData) {
        if (row.rollNumber == number) return &row;
    }
    CustomDebug::LogFormat("No data found for number {0} in {1}", number, Name());
    return nullptr;
}

Ref<Sprite> MonopolyVisualSettings::FindRollAnnouncer(int number) const {
    const RollData* row = FindRollData(number);
    return row != nullptr ? row->announcerSprite : nullptr;
}

// A number without a row gives a zero rotation, which the caller cannot tell from a row that
// really holds zero; only the log shows the difference.
Vector3 MonopolyVisualSettings::FindDiceNumbersRotation(int number) const {
    const RollData* row = FindRollData(number);
    return row != nullptr ? row->diceNumbersRotation : Vector3{};
}

// Searches in two steps, colour first and then currency within that colour. A missing colour is
// logged and stops the search, so one call logs at most one miss. A currency listed under yellow
// only is not found for blue.
const CurrencySkinsIconData* MonopolyVisualSettings::FindCurrencyDeskIconData(MonopolyDeskColorType colorType,
                                                                              CurrencyType currency) const {
    const DeskCurrencyIconData* colour = FindIcon(deskData, colorType, Name());
    return colour != nullptr ? FindIcon(colour->data, currency, Name()) : nullptr;
}

Ref<Sprite> MonopolyVisualSettings::FindDeskCurrencyActiveIcon(MonopolyDeskColorType colorType,
                                                               CurrencyType currency) const {
    return Active(FindCurrencyDeskIconData(colorType, currency));
}

Ref<Sprite> MonopolyVisualSettings::FindDeskCurrencyClaimedIcon(MonopolyDeskColorType colorType,
                                                                CurrencyType currency) const {
    return Claimed(FindCurrencyDeskIconData(colorType, currency));
}

const CurrencySkinsIconData* MonopolyVisualSettings::FindCurrencyLapsIconData(CurrencyType currency) const {
    return FindIcon(lapsCurrencyIconData, currency, Name());
}

// Lap icons come from a list of their own, without a colour key. A currency that has only cell
// icons gives null here.
Ref<Sprite> MonopolyVisualSettings::FindLapsCurrencyActiveIcon(CurrencyType currency) const {
    return Active(FindCurrencyLapsIconData(currency));
}

Ref<Sprite> MonopolyVisualSettings::FindLapsCurrencyClaimedIcon(CurrencyType currency) const {
    return Claimed(FindCurrencyLapsIconData(currency));
}

const ShooterSkinsIconData* MonopolyVisualSettings::FindShooterLapsSkinsIconData(ShooterSkinType skin) const {
    return FindIcon(lapsShooterSkinsIconData, skin, Name());
}

Ref<Sprite> MonopolyVisualSettings::FindLapsShooterSkinActiveIcon(ShooterSkinType skin) const {
    return Active(FindShooterLapsSkinsIconData(skin));
}

Ref<Sprite> MonopolyVisualSettings::FindLapsShooterSkinClaimedIcon(ShooterSkinType skin) const {
    return Claimed(FindShooterLapsSkinsIconData(skin));
}

const WeaponSkinsIconData* MonopolyVisualSettings::FindWeaponLapsSkinsIconData(WeaponSkinType skin) const {
    return FindIcon(lapsWeaponSkinsIconData, skin, Name());
}

Ref<Sprite> MonopolyVisualSettings::FindLapsWeaponSkinActiveIcon(WeaponSkinType skin) const {
    return Active(FindWeaponLapsSkinsIconData(skin));
}

// Asking for both icons of a skin scans twice and, if its row is missing, logs twice;
// `FindWeaponLapsSkinsIconData` gives both from one scan.
Ref<Sprite> MonopolyVisualSettings::FindLapsWeaponSkinClaimedIcon(WeaponSkinType skin) const {
    return Claimed(FindWeaponLapsSkinsIconData(skin));
}

}  // namespace Inkvale

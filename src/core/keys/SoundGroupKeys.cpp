/*
 * Chooses a sound key for game events that have several variants. Each Random function without
 * parameters hands its own array to Pick, which looks up that array's last key in shared state;
 * RandomKey then draws a different one and remembers it. So a group with several different keys
 * doesn't give the same one twice running, and callers of one function share its memory. The boss
 * laughter goes by stage instead, without chance or memory.
 */
#include "core/keys/SoundGroupKeys.h"

#include "core/keys/AudioKeys.h"
#include "engine/base/ClassWide.h"
#include "foundation/collections/ArrayExtension.h"

namespace Inkvale::SoundGroupKeys {
namespace {

using namespace AudioKeys::Ingame;
using namespace AudioKeys::Music;

// An array is also the identity of its group, since its address leads to the remembered key. Keys
// can be added or removed here without touching the functions below.
constexpr std::string_view hitKeys[] = {HIT_1, HIT_2, HIT_3, HIT_4, HIT_5, HIT_6, HIT_7, HIT_8};
constexpr std::string_view characterEmotionsKeys[] = {
    AUDIO_CHARACTER_AAA_1, AUDIO_CHARACTER_AAA_2, AUDIO_CHARACTER_AAA_3, AUDIO_CHARACTER_KHEE,
    AUDIO_CHARACTER_OOO_1, AUDIO_CHARACTER_OOO_2, AUDIO_CHARACTER_OUCH,  AUDIO_CHARACTER_PHHOUCH};
constexpr std::string_view bossEmotionsKeys[] = {BOSSPAIN_01, BOSSPAIN_02, BOSSPAIN_03, BOSSPAIN_04,
                                                 BOSSPAIN_05, BOSSPAIN_06, BOSSPAIN_07, BOSSPAIN_08};
// Order matters here, because this group is indexed by stage and not drawn from.
constexpr std::string_view bossLaughtKeys[] = {BOSSLAUGHTER, BOSSLAUGHTER_02, BOSSLAUGHTER_03};
constexpr std::string_view limbChopOffKeys[] = {BLOOD_FOUNTAIN_1, BLOOD_FOUNTAIN_2, BLOOD_FOUNTAIN_3};
constexpr std::string_view woodBreakKeys[] = {WOOD_BREAK_01, WOOD_BREAK_02, WOOD_BREAK_03, WOOD_BREAK_04};
constexpr std::string_view ricochetKeys[] = {RICOCHET_01, RICOCHET_02, RICOCHET_03,
                                             RICOCHET_04, RICOCHET_05, RICOCHET_06};
constexpr std::string_view bodyFallDownKeys[] = {BODY_FALL_DOWN_01, BODY_FALL_DOWN_02, BODY_FALL_DOWN_03,
                                                 BODY_FALL_DOWN_04};
constexpr std::string_view boxFallDownKeys[] = {CUBE_FALL_DOWN_HIT_01, CUBE_FALL_DOWN_HIT_02, CUBE_FALL_DOWN_HIT_03,
                                                CUBE_FALL_DOWN_HIT_04};
constexpr std::string_view bigSphereFallDownKeys[] = {SPHERE_BIG_HIT_01, SPHERE_BIG_HIT_02, SPHERE_BIG_HIT_03,
                                                      SPHERE_BIG_HIT_04};
constexpr std::string_view smallSphereFallDownKeys[] = {SPHERE_SMALL_HIT_01, SPHERE_SMALL_HIT_02, SPHERE_SMALL_HIT_03,
                                                        SPHERE_SMALL_HIT_04};
constexpr std::string_view levelMusicKeys[] = {MUSICLOOP01, MUSICLOOP02, MUSICLOOP03,
                                               MUSICLOOP04, MUSICLOOP05, MUSICLOOP06};
// A single key, which RandomKey returns as it is; a second entry is enough to make the music vary.
constexpr std::string_view levelBossMusicKeys[] = {MUSIC_BOSS_02};
constexpr std::string_view levelBonusMusicKeys[] = {MUSIC_BONUSGAME_01};
constexpr std::string_view minigunShotKeys[] = {WEAPON_MACHINEGUN_01, WEAPON_MACHINEGUN_02, WEAPON_MACHINEGUN_03,
                                                WEAPON_MACHINEGUN_04, WEAPON_MACHINEGUN_05, WEAPON_MACHINEGUN_06};
constexpr std::string_view scaryEnemiesKeys[] = {ENEMY_VOICE_SCARED_01, ENEMY_VOICE_SCARED_02, ENEMY_VOICE_SCARED_03,
                                                 ENEMY_VOICE_SCARED_04, ENEMY_VOICE_SCARED_05, ENEMY_VOICE_SCARED_06,
                                                 ENEMY_VOICE_SCARED_07, ENEMY_VOICE_SCARED_08};
constexpr std::string_view coinsClaimKeys[] = {COIN_01, COIN_02, COIN_03, COIN_04, COIN_05, COIN_06};
constexpr std::string_view shooterHappyKeys[] = {
    CHARACTER_VOICE_HAPPY_6,  CHARACTER_VOICE_HAPPY_7,  CHARACTER_VOICE_HAPPY_8,  CHARACTER_VOICE_HAPPY_9,
    CHARACTER_VOICE_HAPPY_10, CHARACTER_VOICE_HAPPY_11, CHARACTER_VOICE_HAPPY_12, CHARACTER_VOICE_HAPPY_13,
    CHARACTER_VOICE_HAPPY_14, CHARACTER_VOICE_HAPPY_15, CHARACTER_VOICE_HAPPY_16, CHARACTER_VOICE_HAPPY_17,
    CHARACTER_VOICE_HAPPY_18};

struct LastChosenKeys {
    // Keyed by the address of a group's first element, which stays fixed because the arrays have
    // static storage.
    std::map<const std::string_view*, std::string> byGroup;
};

std::string Pick(std::span<const std::string_view> group) {
    // A group drawn for the first time gets an empty string here, which rules out no key that has
    // a text. RandomKey writes its choice back through this reference.
    return RandomKey(group, ClassWide<LastChosenKeys>().byGroup[group.data()]);
}

}  // namespace

std::string RandomKey(std::span<const std::string_view> keys, std::string& lastRandomedKey) {
    // Without this, the second call for a group of one would find no other key to draw from.
    if (keys.size() == 1) return std::string(keys.front());
    std::vector<std::string_view> others;
    // Every entry equal to the last key is left out, so after RICOCHET_02 the draw is among the
    // five others.
    std::ranges::remove_copy(keys, std::back_inserter(others), std::string_view(lastRandomedKey));
    // The list views the texts of keys and not lastRandomedKey, so it stays valid while that
    // string is overwritten.
    return lastRandomedKey = ArrayExtension::RandomObject(others);
}

std::string GetBossLaughterKey(int stage) {
    // Stage 0 gives the first key; stage 4 gives 4 % 3 = 1, the second. The cast turns a negative
    // stage into a large positive number, so the index stays in range.
    return std::string(bossLaughtKeys[static_cast<std::size_t>(stage) % std::size(bossLaughtKeys)]);
}

std::string RandomHitKey() {
    return Pick(hitKeys);
}

std::string RandomCharacterEmotionKey() {
    return Pick(characterEmotionsKeys);
}

std::string RandomBossEmotionKey() {
    return Pick(bossEmotionsKeys);
}

std::string RandomLimbChopOffKey() {
    return Pick(limbChopOffKeys);
}

std::string RandomWoodBreakKey() {
    return Pick(woodBreakKeys);
}

std::string RandomRicochetKey() {
    return Pick(ricochetKeys);
}

std::string RandomBodyFallDownKey() {
    return Pick(bodyFallDownKeys);
}

// Returns one key, in spite of the plural.
std::string RandomBoxFallDownKeys() {
    return Pick(boxFallDownKeys);
}

std::string RandomBigSphereFallDownKeys() {
    return Pick(bigSphereFallDownKeys);
}

std::string RandomSmallSphereFallDownKeys() {
    return Pick(smallSphereFallDownKeys);
}

std::string RandomLevelMusicKey() {
    return Pick(levelMusicKeys);
}

// With one key in the group, this gives the same music each time.
std::string RandomBossLevelMusicKey() {
    return Pick(levelBossMusicKeys);
}

std::string RandomBonusLevelMusicKey() {
    return Pick(levelBonusMusicKeys);
}

std::string RandomMinigunShotKey() {
    return Pick(minigunShotKeys);
}

std::string RandomScaryEnemiesKey() {
    return Pick(scaryEnemiesKeys);
}

std::string RandomCoinClaimKey() {
    return Pick(coinsClaimKeys);
}

std::string RandomShooterHappyKey() {
    return Pick(shooterHappyKeys);
}

}  // namespace Inkvale::SoundGroupKeys

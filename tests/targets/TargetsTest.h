#pragma once

#include "app/GameTest.h"
#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "engine/base/Journal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/PlacedObjects.h"
#include "shooting/projectiles/Projectile.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

/// Plays one of the levels "test_targets_*" in the real game.
class TargetsTest : public GameTest {
protected:
    void Play(std::string_view topic, std::string_view mode = "Draw") {
        if (!driver) Boot();
        Run(fmt::format("level {} test_targets_{}\nwait 0.1\nevents", mode, topic));
    }

    /// The level's object of that class, and of that template if one is named, at that place in the order of their
    /// creation; null past the last.
    template <class T>
    static Ref<T> Find(std::string_view name = {}, std::size_t position = 0) {
        const std::vector<Ref<T>> found = PlacedObjects::OfClass<T>(name);
        return position < found.size() ? found[position] : nullptr;
    }

    static LevelState State() { return LevelsManager::Instance()->GetLevel()->CurrentState(); }

    static void FireArrow(Vector2 from, Vector2 to, ShooterColorType color = ShooterColorType::Red) {
        Content::Management()->CreateProjectile(ProjectileType::Arrow, WeaponType::Sniper, color, {from, to});
    }

    /// Puts an object there, to fall.
    static void Drop(LevelObject* object, Vector2 position) {
        object->GetRigidbody2D()->SetPosition(position);
        object->GetRigidbody2D()->WakeUp();
    }

    /// A stroke of the red archer that hits nothing.
    void Redraw() { Run("draw -45 -61 -56 -55 -60 -48"); }
    void Wait(double seconds) { driver->Wait(seconds); }

    static std::string Clip(const LevelTarget* target, int track = 0) {
        const Ref<TrackEntry> entry = target->GetSkeletonAnimation()->GetAnimationState()->Current(track);
        return entry ? entry->Animation().name : "";
    }

    bool Shows(const std::string& text) {
        const Json state = Run("state");
        return std::ranges::count(state.At("texts").AsArray(), Json(text)) > 0;
    }

    /// When the sounds and effects that start with that text were played, since the journal was last read.
    static std::vector<double> TimesOf(std::string_view prefix) {
        std::vector<double> times;
        for (const JournalEntry& entry : Journal::Take()) {
            if (entry.name.starts_with(prefix)) times.push_back(entry.time);
        }
        return times;
    }
};

}  // namespace Inkvale

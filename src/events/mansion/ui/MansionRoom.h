#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Animator;
class CanvasGroup;
class Image;
class Material;
class PlayerMansionData;
class RealtimeTimer;
class RectTransform;
class RewardData;
class UiMansionRoomObject;
class UiMansionRoomShooter;
class UiMansionSwipe;
struct MansionRoomData;

/// The triggers of a room's animator.
class RoomAnimationHandler final : public Object {
public:
    explicit RoomAnimationHandler(Animator* animator) : animator(animator) {}

    void PlayOpenRoomAnimation() { SetTrigger("Open"); }
    void SetOpenedState() { SetTrigger("Opened"); }
    void SetCompletedState() { SetTrigger("Completed"); }
    void PlayCompleteRoomAnimation() { SetTrigger("Complete"); }

private:
    void SetTrigger(std::string_view trigger);

    Ref<Animator> animator;
};

/// A room of the mansion, one page of its swipe: objects to upgrade with hammers, a bar of how far the room is, and the
/// characters that completing it brings. It turns a hammer tap into one paid step, and pays each finished object and
/// the finished room.
class MansionRoom final : public Behaviour {
public:
    Event<std::shared_ptr<RewardData>, Callback<>> OnShouldReceiveReward;
    Event<> OnCompleted;
    Event<> OnOpened;

    void Fields(FieldVisitor& visit) override;

    void Initialize(int index, int canvasOrder, UiMansionSwipe* swipe);
    void Deinitialize();
    void InitializeButtons();
    void DeinitializeButtons();
    void OpenRoom();
    void PlayOpenRoomAnimation();
    void MarkTutorialMenuEnter();
    void ClaimPassiveReward();
    /// The hammer button of the object whose settings reward is that very record.
    bool TryFindReward(const RewardData* reward, Vector3& position) const;
    void RefreshVisual();
    void FillRoomProgress(float from, float to, bool isImmediately);
    void EnableUpgradableRoot();
    void DisableUpgradableRoot();
    /// Takes the room's objects and characters from everything under it, hidden ones too, in hierarchy order: for a
    /// room put together in code, or to check that a room's lists hold all that it shows.
    void FillData();

    int Index() const { return index; }
    bool IsOpen() const;
    float RoomProgress() const;
    bool WasRoomCompleted() const;
    bool IsCompleted() const { return RoomProgress() >= 1.0f || WasRoomCompleted(); }
    std::string MusicKey() const;
    bool ShouldHardScroll = false;

    const std::vector<Ref<UiMansionRoomObject>>& Objects() const { return objectsData; }
    const std::vector<Ref<UiMansionRoomShooter>>& Shooters() const { return shootersData; }

private:
    void Object_OnCompleted(UiMansionRoomObject* object);
    void Data_OnTriedUpgrade(UiMansionRoomObject* object);

    Ref<RectTransform> bodyRectTransform;
    Ref<Transform> bottomGateFxRoot;
    Ref<CanvasGroup> upgradableRoot;
    std::vector<Ref<UiMansionRoomObject>> objectsData;
    std::vector<Ref<UiMansionRoomShooter>> shootersData;
    Ref<Image> progressFillImage;
    Ref<Material> alphaGradient;
    Ref<Image> glassImage;
    Ref<Animator> mainAnimator;

    const MansionRoomData* roomData = nullptr;
    PlayerMansionData* playerMansionData = nullptr;
    int index = 0;
    RealtimeTimer* refreshTimer = nullptr;
    Ref<UiMansionSwipe> uiMansionSwipe;
    bool wasOpened = false;
    std::shared_ptr<RoomAnimationHandler> roomAnimationHandler;
};

}  // namespace Inkvale

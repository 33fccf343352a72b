/*
 * Defines the events through which the builder's parts talk, and the small structs those events
 * carry. Each event is a public member that listeners add themselves to, and a short const method
 * raises it with the payload it was given. The two classes hold nothing besides their events, so
 * whatever must be remembered between two raises has to be kept by the listeners. The camera
 * structs turn a transform into a pose that can travel with an event.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {
class Transform;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class DecorObject;
class DecorCell;

/// A camera pose in world space.
struct CameraAnchorInfo {
    /// Copies the transform's world pose; the target stays empty.
    static CameraAnchorInfo CreateWithTransform(const Transform* transform);
    /// Puts the transform at the pose and records it as the target.
    void ApplyToTransform(Transform* transform);

    Vector3 position;
    Quaternion rotation;
    // Names the transform the pose was put on, not the one it was read from.
    Ref<Transform> targetTransform;
};

struct CameraMoveStartInfo {
    CameraMoveStartInfo() = default;
    // Takes over a ready anchor, including any targetTransform it already carries.
    explicit CameraMoveStartInfo(CameraAnchorInfo target) : target(std::move(target)) {}
    // Reads the pose at the moment of the call, so later motion of the transform does not move the
    // target. Null is accepted and gives the default pose. Being explicit, it keeps a bare pointer
    // from turning into a move request unnoticed.
    explicit CameraMoveStartInfo(const Transform* transform)
        : target(CameraAnchorInfo::CreateWithTransform(transform)) {}

    CameraAnchorInfo target;
};

struct ItemUnlockInfo {
    std::string itemId;
    std::string variantId;
};

// Has the same fields as ItemUnlockInfo but is a type of its own, so the compiler keeps previews
// and unlocks apart.
struct ItemVariantPreviewInfo {
    std::string itemId;
    std::string variantId;
};

struct ItemUnlockForRewardedVideoInfo {
    std::string adPlacement;
    std::string rewardName;
};

struct RewardedVideoSucceededInfo {
    std::string adPlacement;
    std::string rewardName;
};

/// Where the builder's services, scenarios and views meet; none of them calls another across this line.
class BuilderEvents final : public Object {
public:
    Event<> BuilderShowed;
    Event<const CameraMoveStartInfo&> CameraMoveStarted;
    Event<> CameraMoveFinished;
    Event<const CameraAnchorInfo&> CameraMovedImmediately;
    Event<bool> CameraFreeLookSetActive;
    Event<> ContinueButtonRequested;
    Event<> CloseButtonRequested;
    Event<const std::string&> ItemUnlockPanelRequested;
    // A LocationController compares the id with its own; the one that matches plays its reveal and
    // then raises LocationVisualUnlockFinished with the same id.
    Event<const std::string&> LocationVisualUnlockStarted;
    Event<const std::string&> LocationVisualUnlockFinished;
    Event<const std::string&> ItemPreviewStarted;
    // Not addressed to one item group: each listening group compares itemId with its own before it
    // changes its variants.
    Event<const ItemVariantPreviewInfo&> ItemVariantPreviewed;
    Event<const ItemUnlockInfo&> ItemUnlocked;
    Event<const ItemUnlockForRewardedVideoInfo&> ItemUnlockedForRewardedVideo;
    Event<> ContinueClicked;
    Event<> CloseClicked;
    Event<> TouchBegan;
    Event<> TouchEnded;
    Event<> HidePreparing;
    Event<> NewUnlockShowFinished;
    // The flow states listen to this to close themselves, once per entry.
    Event<> OnExit;
    Event<> CameraZoomedIn;
    Event<> CameraZoomedOut;
    Event<> TrophyAppeared;
    Event<Transform*> FreeLookTutorialRequested;

    void ShowBuilder() const { BuilderShowed.Raise(); }
    void StartCameraMove(const CameraMoveStartInfo& info) const { CameraMoveStarted.Raise(info); }
    void FinishCameraMove() const { CameraMoveFinished.Raise(); }
    void ImmediateCameraMove(const CameraAnchorInfo& anchor) const { CameraMovedImmediately.Raise(anchor); }
    void SetCameraFreeLookActive(bool active) const { CameraFreeLookSetActive.Raise(active); }
    void RequestContinueButton() const { ContinueButtonRequested.Raise(); }
    void RequestCloseButton() const { CloseButtonRequested.Raise(); }
    void RequestItemUnlockPanel(const std::string& itemId) const { ItemUnlockPanelRequested.Raise(itemId); }
    void StartUnlockLocationVisual(const std::string& id) const { LocationVisualUnlockStarted.Raise(id); }
    void FinishUnlockLocationVisual(const std::string& id) const { LocationVisualUnlockFinished.Raise(id); }
    void StartItemPreview(const std::string& itemId) const { ItemPreviewStarted.Raise(itemId); }
    void PreviewItemVariant(const ItemVariantPreviewInfo& info) const { ItemVariantPreviewed.Raise(info); }
    void UnlockItem(const ItemUnlockInfo& info) const { ItemUnlocked.Raise(info); }
    void UnlockItemForRewardedVideo(const ItemUnlockForRewardedVideoInfo& info) const {
        ItemUnlockedForRewardedVideo.Raise(info);
    }
    void ClickContinue() const { ContinueClicked.Raise(); }
    void ClickClose() const { CloseClicked.Raise(); }
    void BeginTouch() const { TouchBegan.Raise(); }
    void EndTouch() const { TouchEnded.Raise(); }
    void PrepareHide() const { HidePreparing.Raise(); }
    void FinishNewUnlockShow() const { NewUnlockShowFinished.Raise(); }
    void Exit() const { OnExit.Raise(); }
    void ZoomCameraIn() const { CameraZoomedIn.Raise(); }
    void ZoomCameraOut() const { CameraZoomedOut.Raise(); }
    void AppearTrophy() const { TrophyAppeared.Raise(); }
    void RequestFreeLookTutorial(Transform* target) const { FreeLookTutorialRequested.Raise(target); }
};

/// The decor list's notices.
class BuilderDecorEvents final : public Object {
public:
    // The pointers are borrowed, so a listener that keeps the objects past the call should hold
    // them by Ref.
    Event<const std::vector<DecorObject*>&> OnUpdateDecorObjects;
    Event<> DecorScrollRequest;
    Event<DecorObject*> ItemOpened;
    Event<DecorCell*> PreviewOpened;
    Event<const RewardedVideoSucceededInfo&> RewardedVideoSucceeded;

    void UpdateDecorObjects(const std::vector<DecorObject*>& objects) const { OnUpdateDecorObjects.Raise(objects); }
    void RequestDecorScroll() const { DecorScrollRequest.Raise(); }
    void OpenItem(DecorObject* object) const { ItemOpened.Raise(object); }
    void PreviewOpen(DecorCell* cell) const { PreviewOpened.Raise(cell); }
    void SucceedRewardedVideo(const RewardedVideoSucceededInfo& info) const { RewardedVideoSucceeded.Raise(info); }
};

}  // namespace Inkvale::UiKit

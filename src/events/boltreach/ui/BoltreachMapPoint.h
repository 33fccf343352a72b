#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/ui/UiBehaviour.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class BlendImage;
class BoltreachProposeController;
class Image;
class Sprite;
class UiText;

/// One point of the spin-off map: locked above the player's progress, active at it, passed below it. Its number
/// shows from the active point down; a boss point shows its label instead.
class BoltreachMapPoint final : public UiBehaviour, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(int index, MapPointType pointType);
    void Deinitialize() override;
    /// Active to passed.
    void PlayCompletedAnimation();
    /// Locked to active.
    void PlayUnlockedAnimation();

    void SetupText();
    void SetTextColor(bool isDisabled, bool isImmediately);
    void PlayIdleFx();
    void PlayActiveIdleFx();
    void StopIdleFx() { idleEffectHandler.ReturnToPool(); }
    void StopActiveIdleFx() { idleActiveEffectHandler.ReturnToPool(); }

    int Index() const { return index; }
    MapPointType Type() const { return type; }

private:
    BoltreachVisualSettings& Settings() const;
    int Counter() const;
    void ShowSprite(Sprite* sprite);
    /// Logs when either is missing.
    bool LoadTextures(Sprite* first, Sprite* second);
    void Bounce();
    void OnBounced();

    Ref<Image> shadowIcon;
    bool forestPosition = false;
    Ref<BlendImage> icon;
    Ref<Transform> idleFxRoot;
    Ref<UiText> textInfo;
    Ref<SceneObject> bossActiveTextRoot;
    Ref<SceneObject> bossCompletedTextRoot;

    Ref<BoltreachProposeController> controller;
    int index = 0;
    MapPointType type = MapPointType::Level;
    HeldEffect idleEffectHandler;
    HeldEffect idleActiveEffectHandler;
    VectorAnimation activePointBounceAnimation;
};

}  // namespace Inkvale

#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Image;
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// The names of a marker's three looks; the map picks templates and keeps none of these.
INKVALE_ENUM(ProgressMapItemState, None = 0, Incomplete = 1, Current = 2, Complete = 3);

/// The markers of one kind of level; any may be absent.
struct ProgressMapData {
    void Fields(FieldVisitor& visit);

    std::string StateAlias = "New State";
    Ref<Sprite> StateIcon;
    Ref<SceneObject> IncompleteState;
    Ref<SceneObject> CurrentState;
    Ref<SceneObject> CompleteState;
};

/// What a progress map shows. Its implementation is an `Object`, which the map refers to.
class IProgressMapDelegate {
public:
    virtual ~IProgressMapDelegate() = default;
    virtual int StartLevelIndex() const = 0;
    /// From 0.
    virtual int CurrentLevelIndex() const = 0;
    virtual int GetKindByLevelIndex(int levelIndex) const = 0;
    virtual const ProgressMapData& GetMapDataByKind(int kind) const = 0;
};

/// A data source authored as a settings asset: kinds repeat in a loop.
class ProgressMapDataDelegate final : public Asset, public IProgressMapDelegate {
public:
    void Fields(FieldVisitor& visit) override;

    int StartLevelIndex() const override { return startLevelIndex; }
    /// The statistics' level number less one, or 0 without statistics.
    int CurrentLevelIndex() const override;
    /// Throws std::out_of_range for an empty loop.
    int GetKindByLevelIndex(int levelIndex) const override;
    /// Throws std::out_of_range for a kind without data.
    const ProgressMapData& GetMapDataByKind(int kind) const override;

    std::vector<int> levelKindsLoop;
    std::vector<ProgressMapData> levelKindsData;
    int startLevelIndex = 0;
};

/// A page of level markers around the player's level, each drawn by its level's kind and by whether it is done,
/// current or to come.
class ProgressMap final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void Init(IProgressMapDelegate* source) { dataDelegate = source; }
    /// The asset when it is set, else the one given.
    IProgressMapDelegate* Delegate() const;
    /// Starts again from an empty container.
    void Play();
    Transform* Container() const { return container; }

private:
    void Start() override;
    void OnDestroy() override;
    void BuildPage();
    void AddMarker(IProgressMapDelegate& source, int level, int current, float delay);

    Ref<SceneObject> background;
    Ref<Transform> container;
    int visibleItemsCount = 10;
    float itemAppearDelay = 0.025f;
    Ref<ProgressMapDataDelegate> dataDelegateAsset;
    bool isAutoplayOn = true;
    Ref<IProgressMapDelegate> dataDelegate;
};

/// Put on each marker's template.
class ProgressMapItem final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize(Sprite* icon, float animationDelay);

private:
    void OnDestroy() override;

    Ref<Image> iconImage;
};

}  // namespace Inkvale::UiKit

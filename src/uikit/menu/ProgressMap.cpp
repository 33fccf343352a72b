/*
 * Builds a page of level markers and animates it in. Play clears the container, runs the
 * background's intro if there is one, and then BuildPage picks the range of levels. AddMarker asks
 * the delegate for each level's kind and data, clones the template that fits the level's state,
 * and lets its ProgressMapItem run its own delayed entrance. Tweens carry the owner's transform as
 * id, so that they can be stopped with it.
 */
#include "uikit/menu/ProgressMap.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/services/Services.h"

namespace Inkvale::UiKit {

void ProgressMapData::Fields(FieldVisitor& visit) {
    visit("StateAlias", StateAlias);
    visit("StateIcon", StateIcon);
    visit("IncompleteState", IncompleteState);
    visit("CurrentState", CurrentState);
    visit("CompleteState", CompleteState);
}

void ProgressMapDataDelegate::Fields(FieldVisitor& visit) {
    Asset::Fields(visit);
    visit("levelKindsLoop", levelKindsLoop);
    visit("levelKindsData", levelKindsData);
    visit("startLevelIndex", startLevelIndex);
}

int ProgressMapDataDelegate::CurrentLevelIndex() const {
    const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
    // Level numbers start at 1 and map indexes at 0, so number 7 is index 6.
    return statistics ? statistics->CurrentLevelNumber() - 1 : 0;
}

int ProgressMapDataDelegate::GetKindByLevelIndex(int levelIndex) const {
    if (levelKindsLoop.empty()) throw std::out_of_range("The progress map's kind loop is empty");
    // The remainder takes the sign of the index, so a negative one is out of range too.
    const int count = static_cast<int>(levelKindsLoop.size());
    const int index = levelIndex % count;
    if (index < 0) throw std::out_of_range(fmt::format("Level {} is before the progress map", levelIndex));
    // With the loop {0, 0, 1}, level 5 gives 5 % 3 = 2 and so kind 1.
    return levelKindsLoop[static_cast<std::size_t>(index)];
}

const ProgressMapData& ProgressMapDataDelegate::GetMapDataByKind(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(levelKindsData.size()))
        throw std::out_of_range(fmt::format("The progress map has no data for kind {}", kind));
    return levelKindsData[static_cast<std::size_t>(kind)];
}

void ProgressMap::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("background", background);
    visit("container", container);
    visit("visibleItemsCount", visibleItemsCount);
    visit("itemAppearDelay", itemAppearDelay);
    visit("dataDelegateAsset", dataDelegateAsset);
    visit("isAutoplayOn", isAutoplayOn);
}

IProgressMapDelegate* ProgressMap::Delegate() const {
    // The authored asset wins, so a source passed to Init counts only when the asset is unset.
    if (dataDelegateAsset) return dataDelegateAsset.Get();
    return dataDelegate;
}

void ProgressMap::Start() {
    if (isAutoplayOn && Delegate() != nullptr) Play();
}

void ProgressMap::OnDestroy() {
    Tweens::Kill(transform);
}

void ProgressMap::Play() {
    // Inactive markers are included, or they would stay behind in the container.
    for (ProgressMapItem* item : container->GetComponentsInChildren<ProgressMapItem>(Inactive::Include))
        Destroy(item->sceneObject);
    // Stops an intro still running, whose completion would build a second page.
    Tweens::Kill(transform);
    // Without a background there is no intro to wait for, and the markers come at once.
    if (!background) return BuildPage();

    Transform* back = background->transform;
    const Ref<Image> image = background->GetComponent<Image>();
    // Read before the alpha is zeroed below, since it is the colour the tint returns to.
    const Color authored = image ? image->color : Color::White();
    back->SetLocalScale({2, 2, 1});
    if (image) image->color.a = 0;
    Sequence sequence = Tweens::NewSequence().SetId(transform);
    sequence.Append(Tweens::Scale(back, Vector3(1, 1, 1), 0.156f));
    if (image) sequence.Join(Tweens::Tint(image, authored, 0.156f));
    sequence.Append(Tweens::Scale(back, Vector3(0.9f, 0.9f, 0.9f), 0.052f));
    sequence.Append(Tweens::Scale(back, Vector3(1, 1, 1), 0.13f));
    // The markers wait for the whole intro: 0.156 + 0.052 + 0.13 = 0.338 seconds.
    sequence.OnComplete({this, &ProgressMap::BuildPage});
}

void ProgressMap::BuildPage() {
    IProgressMapDelegate* source = Delegate();
    if (source == nullptr) return;
    const int current = source->CurrentLevelIndex();
    const int count = visibleItemsCount;
    // Integer division finds the page start: level 13 with 10 items gives 10, so the page covers
    // 10 to 19. The test for 0 guards the division.
    int first = count != 0 ? (current / count) * count : 0;
    // A start level inside the page shifts it rather than shortening it: with start 12, the page
    // above covers 12 to 21.
    first = std::max(first, source->StartLevelIndex());
    for (int i = 0; i < count; ++i) AddMarker(*source, first + i, current, itemAppearDelay * static_cast<float>(i));
}

void ProgressMap::AddMarker(IProgressMapDelegate& source, int level, int current, float delay) {
    const ProgressMapData& data = source.GetMapDataByKind(source.GetKindByLevelIndex(level));
    SceneObject* original = level == current  ? data.CurrentState.Get()
                            : level > current ? data.IncompleteState.Get()
                                              : data.CompleteState.Get();
    // A state without a template leaves its level out; the later markers keep their delays.
    if (original == nullptr) return;
    SceneObject* marker = Instantiate(original, container);
    if (const Ref<ProgressMapItem> item = marker->GetComponentInChildren<ProgressMapItem>(Inactive::Include))
        item->Initialize(data.StateIcon, delay);
}

void ProgressMapItem::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("iconImage", iconImage);
}

void ProgressMapItem::Initialize(Sprite* icon, float animationDelay) {
    if (iconImage) iconImage->sprite = icon;
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // The fade needs a CanvasGroup, so a template without one is given it here.
    if (!group) group = sceneObject->AddComponent<CanvasGroup>();
    const Vector3 scale = transform->LocalScale();
    transform->SetLocalScale({scale.x, 0.8f, scale.z});
    group->alpha = 0;
    Tweens::Kill(transform);
    Sequence sequence = Tweens::NewSequence().SetId(transform);
    // The marker stays invisible for its delay. At index 3 with a step of 0.025 it waits 0.075
    // seconds, then stretches from 0.8 to 1.2 while fading in, and settles at 1.
    sequence.AppendInterval(animationDelay);
    sequence.Append(Tweens::ScaleY(transform, 1.2f, 0.05f));
    sequence.Join(Tweens::Fade(group, 1, 0.05f));
    sequence.Append(Tweens::ScaleY(transform, 1, 0.025f));
}

void ProgressMapItem::OnDestroy() {
    // The tweens act on this transform and must not outlive it.
    Tweens::Kill(transform);
}

}  // namespace Inkvale::UiKit

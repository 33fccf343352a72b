/*
 * Keeps the pause and quit flags of a run in class-wide state and raises the events around them. A
 * run goes from `Start` to `Quit`; `Reset` then clears the flags along with the rest of that
 * state.
 */
#include "engine/scene/AppLifecycle.h"

#include "engine/base/ClassWide.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Scene.h"

namespace Inkvale {
namespace {

struct RunState {
    bool isPaused = false;
    bool isQuitRequested = false;
};

}  // namespace

void AppLifecycle::Start(std::string_view firstScene) {
    OnBeforeFirstScene.Raise();
    Scene::Get().Load(firstScene);
}

void AppLifecycle::SetPaused(bool isPaused) {
    // The new value is stored before the event, so listeners that ask `IsPaused` already get it.
    if (std::exchange(ClassWide<RunState>().isPaused, isPaused) != isPaused) OnPause.Raise(isPaused);
}

bool AppLifecycle::IsPaused() {
    return ClassWide<RunState>().isPaused;
}

void AppLifecycle::RequestQuit() {
    ClassWide<RunState>().isQuitRequested = true;
}

bool AppLifecycle::IsQuitRequested() {
    return ClassWide<RunState>().isQuitRequested;
}

void AppLifecycle::Quit() {
    OnQuit.Raise();
    // Comes after the event, so that listeners still find their objects.
    Scene::Get().Clear();
    Object::FreeDropped();
}

void AppLifecycle::Reset() {
    Scene::Get().Clear();
    MainThread::DropPosted();
    ResetClassWideState();
    // Drops again, since work posted during the reset would reach into the next run.
    MainThread::DropPosted();
}

}  // namespace Inkvale

#include "sheet/SheetStudio.h"

#include <iostream>

#include "app/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {
namespace {

void Boot() {
    AppLifecycle::Reset();
    Assets::SetRoot(Assets::BesideProgram());
    RegisterEngineTypes();
    RegisterTypes();
}

}  // namespace

SheetStudio::SheetStudio(int width, int height) : context((Boot(), width), height) {
    Screen::SetSize(width, height);
    // The pale lilac of a level's sky behind its figures, so that the ink outlines and the colours read as they do
    // there. The pale lilac of a level's sky behind its figures, so that the ink outlines and the colours read as they
    // do there.
    camera = Spawn(Json::Parse(fmt::format(
        R"({{"position": [0, 0, -10], "Camera": {{"isMain": true, "orthographicSize": {}, "clearsColor": true,
             "backgroundColor": "{}", "cullingMask": ["Default", "Enemy", "Shooter", "Ragdoll", "Monolith", "LevelObject",
             "LevelObjectPhysics", "Rope", "Acid", "Pet", "Projectile", "ProjectilePhysics"]}}}})",
        height * UnitsPerPixel / 2, fmt::format("#{:02x}{:02x}{:02x}", Backdrop.r, Backdrop.g, Backdrop.b))));
    spawned.clear();
}

SheetStudio::~SheetStudio() {
    AppLifecycle::Reset();
}

Ref<SceneObject> SheetStudio::Spawn(const Json& json) {
    const std::string path = fmt::format("sheet/Spawned{}", ++spawnCount);
    Assets::AddDocument(path, json);
    Ref<SceneObject> object = Instantiate(path);
    spawned.push_back(object);
    return object;
}

void SheetStudio::RunSeconds(double seconds) {
    constexpr int FramesPerSecond = 60;
    for (long frame = std::lround(seconds * FramesPerSecond); frame > 0; --frame)
        FrameLoop::RunFrame(1.0 / FramesPerSecond);
}

Pixels SheetStudio::Capture() {
    graphics.DrawFrame();
    return graphics.ReadFrame();
}

int SheetStudio::Coverage(const Pixels& picture) {
    return int(std::ranges::count_if(picture.data, [](const Pixels::Pixel& pixel) {
        return glm::distance(Vector3(pixel), Vector3(Backdrop)) > 12;
    }));
}

void SheetStudio::Keep(const Pixels& picture, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    picture.SavePng(file);
    std::cout << file.filename().string() << std::endl;
    for (const Ref<SceneObject>& object : spawned) Destroy(object.operator->());
    spawned.clear();
    FrameLoop::RunFrame(0);
}

}  // namespace Inkvale

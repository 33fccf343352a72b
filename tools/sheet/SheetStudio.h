#pragma once

#include <filesystem>

#include "engine/base/Json.h"
#include "engine/render/Graphics.h"
#include "engine/render/Pixels.h"
#include "engine/scene/SceneObject.h"
#include "platform/desktop/OffscreenContext.h"

namespace Inkvale {

/// Draws one picture at a time of things put into an empty scene with the game's real content, for the contact
/// sheets. A picture is in world units at the scale of a level on a 540 x 960 screen.
class SheetStudio {
public:
    /// Pictures of `width` x `height` pixels on a flat backdrop.
    SheetStudio(int width, int height);
    ~SheetStudio();
    SheetStudio(const SheetStudio&) = delete;
    SheetStudio& operator=(const SheetStudio&) = delete;

    /// Instantiates a template given as text at the middle of the picture, which is the world's origin.
    Ref<SceneObject> Spawn(const Json& json);
    static void RunSeconds(double seconds);
    /// What the camera sees now.
    Pixels Capture();
    /// How many pixels of a picture are not the backdrop.
    static int Coverage(const Pixels& picture);
    /// Writes the picture, names the file on standard output, and clears the scene for the next one.
    void Keep(const Pixels& picture, const std::filesystem::path& file);
    void Shoot(const std::filesystem::path& file) { Keep(Capture(), file); }

    static constexpr Pixels::Pixel Backdrop{0xe6, 0xdc, 0xf0, 0xff};
    /// World units to a pixel in a level.
    static constexpr float UnitsPerPixel = 224.f / 960.f;

private:
    OffscreenContext context;
    Graphics graphics;
    Ref<SceneObject> camera;
    std::vector<Ref<SceneObject>> spawned;
    int spawnCount = 0;
};

}  // namespace Inkvale

/*
 * Runs Dear ImGui inside the engine: handlers of one event build the GUI, and its output goes into
 * a mesh batch as clipped triangles. Each draw feeds in the current input, raises the event and
 * converts the resulting lists. ImGui counts y down from the top while the engine counts up from
 * the bottom, so pointer, vertices and clip rectangles are all flipped.
 */
#include "engine/render/ImmediateGui.h"

#include <imgui.h>

#include "engine/base/ClassWide.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Pixels.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace Inkvale {

namespace {

/// The built-in font is drawn for desktops, and doubled to suit a finger.
constexpr float FontPixels = 26;
// The font scale is the screen's dpi over this, so at 160 dpi the 26 pixel font shows at 13.
constexpr float DpiAtFullSize = 320;

constexpr std::pair<ImGuiKey, KeyCode> Keys[] = {
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow}, {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_Enter, KeyCode::Return},        {ImGuiKey_Escape, KeyCode::Escape},
};

struct GuiEvents {
    Event<> onGui;
};

class GuiPass {
public:
    GuiPass() {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from saving window settings to a file.
        io.IniFilename = nullptr;
        // Maps each key to itself, so that `FeedInput` can index `KeysDown` by the ImGui key.
        for (const auto& [key, code] : Keys) io.KeyMap[key] = key;
        ImGui::GetStyle().ScaleAllSizes(2);

        ImFontConfig config;
        config.SizePixels = FontPixels;
        io.Fonts->AddFontDefault(&config);
        unsigned char* alphas = nullptr;
        Pixels glyphs;
        io.Fonts->GetTexDataAsAlpha8(&alphas, &glyphs.width, &glyphs.height);
        for (int i = 0; i < glyphs.width * glyphs.height; ++i) glyphs.data.emplace_back(alphas[i]);
        font.emplace(glyphs, Texture::Sampling{});
    }

    // The order matters: ImGui takes its input at `NewFrame`, widgets may be made just between
    // that and `Render`, and the draw data is ready after it.
    void Run(MeshBatch& batch) {
        FeedInput();
        ImGui::NewFrame();
        ImmediateGui::OnGui().Raise();
        ImGui::Render();
        const bool wantsText = ImGui::GetIO().WantTextInput;
        // Switches text input on a change alone, not in every frame.
        if (std::exchange(wantedText, wantsText) != wantsText) Input::SetTextInputActive(wantsText);

        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) Add(*list, batch);
    }

private:
    static void FeedInput() {
        ImGuiIO& io = ImGui::GetIO();
        const Vector2 size = Screen::Size(), pointer = Input::PointerPosition();
        io.DisplaySize = {size.x, size.y};
        io.FontGlobalScale = Screen::Dpi() / DpiAtFullSize;
        // ImGui needs time to move forward, so a frame of no length counts as a millisecond.
        io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 0.001f);
        io.MousePos = {pointer.x, size.y - pointer.y};
        io.MouseDown[0] = std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
            return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        });
        io.MouseWheel = Input::WheelDelta().y;
        // The second test also catches a press that is no longer held when this runs.
        for (const auto& [key, code] : Keys) io.KeysDown[key] = Input::GetKey(code) || Input::GetKeyDown(code);
        io.AddInputCharactersUTF8(Input::TypedText().c_str());
    }

    // The vertices are converted once per list, as its commands all index into them.
    void Add(const ImDrawList& list, MeshBatch& batch) {
        const float height = Screen::Size().y;
        vertices.clear();
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices.push_back({{vertex.pos.x, height - vertex.pos.y},
                                {vertex.uv.x, vertex.uv.y},
                                {color.x, color.y, color.z, color.w}});
        }
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // Flipping swaps the edges: in a height of 600, a clip from 100 to 300 down becomes
            // 300 to 500 up.
            batch.PushClip(Rect::FromMinMax({clip.x, height - clip.w}, {clip.z, height - clip.y}));
            batch.AddTriangles(&*font, vertices, {list.IdxBuffer.Data + command.IdxOffset, command.ElemCount});
            batch.PopClip();
        }
    }

    // Declared first, so the context exists before the constructor's body uses it and is destroyed
    // after the other members.
    const std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context{ImGui::CreateContext(),
                                                                                  ImGui::DestroyContext};
    std::optional<Texture> font;
    std::vector<MeshVertex> vertices;
    bool wantedText = false;
};

}  // namespace

Event<>& ImmediateGui::OnGui() {
    return ClassWide<GuiEvents>().onGui;
}

// Asks just for handlers, so a game without any never reaches the GUI pass through `DrawFrame`.
bool ImmediateGui::IsInUse() {
    return OnGui().HasHandlers();
}

void ImmediateGui::Draw(MeshBatch& batch) {
    ClassWide<GuiPass>().Run(batch);
}

}  // namespace Inkvale

/*
 * Checks which leading runs of a draw list a Backdrop keeps from frame to frame, and when its copy
 * of them must be drawn anew. Plan compares each list with what it saw before and returns the
 * number of runs kept; IsStale then tells whether the copy has to be redrawn. Both depend on the
 * earlier calls, so the tests feed whole sequences of frames.
 */
#include "engine/render/Texture.h"
#include "engine/render/gpu/Backdrop.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using Stencil = DrawList::Stencil;

struct Square {
    float size;
    float x = 0;
    Stencil stencil = Stencil::Ignore;
};

/// A view of 100 by 100, and for each run a square of that size with its corner at (x, 0).
DrawList ListOf(std::initializer_list<Square> squares, const Texture& texture) {
    DrawList list;
    list.Reset({{0, 0}, {100, 100}});
    for (const Square& square : squares) {
        const auto corner = [&](float x, float y) {
            return DrawList::Vertex{{square.x + x, y, 0}, {}, {255, 255, 255, 255}, {}};
        };
        const std::array vertices{corner(0, 0), corner(square.size, 0), corner(square.size, square.size),
                                  corner(0, square.size)};
        list.Add({.texture = &texture, .program = DrawList::Program::Textured, .stencil = square.stencil}, vertices,
                 std::array<uint16_t, 6>{0, 1, 2, 0, 2, 3});
        // Ends the run, so each square counts as one.
        list.Mark();
    }
    return list;
}

// For each frame, the runs kept and whether they were drawn anew (*).
TEST(BackdropTest, KeepsTheRunsThatStayTheSameOnceTheyCoverMoreThanTheView) {
    const Texture texture(1, 1, TextureFormat::Color);
    const Backdrop::Key key{{100, 100}, glm::mat4(1), {}};
    const auto list = [&](std::initializer_list<Square> squares) { return ListOf(squares, texture); };
    struct Case {
        const char* what;
        std::vector<DrawList> frames;
        std::string kept;
    };
    // The view has an area of 10000. Squares of 100 and 20 cover 10400 and are worth a copy, the
    // 100 alone only equals the view, and 90 with 9 covers 8181. A first frame has nothing to be
    // compared with, so it always gives 0; the second draws the copy (2*) and the third reuses it
    // (2). Once the 20 moves, only the 100 is unchanged, which is too little and gives 0. A run
    // that raises the stencil ends the kept ones even if it stays still.
    const Case cases[] = {
        {"a still scene", {list({{100}, {20}}), list({{100}, {20}}), list({{100}, {20}})}, "0 2* 2"},
        {"too little to be worth a copy",
         {list({{100}}), list({{100}}), list({{90}, {9}}), list({{90}, {9}})},
         "0 0 0 0"},
        {"up to what moves",
         {list({{100}, {20}, {10, 0}}), list({{100}, {20}, {10, 5}}), list({{100}, {20}, {10, 9}})},
         "0 2* 2"},
        {"up to a mask",
         {list({{100}, {20}, {20, 0, Stencil::Raise}}), list({{100}, {20}, {20, 0, Stencil::Raise}})},
         "0 2*"},
        {"anew once what changed is still",
         {list({{100}, {20}}), list({{100}, {20}}), list({{100}, {20, 5}}), list({{100}, {20, 5}}),
          list({{100}, {20, 5}})},
         "0 2* 0 2* 2"},
        {"more once more is still",
         {list({{100}, {20}, {10, 0}}), list({{100}, {20}, {10, 5}}), list({{100}, {20}, {10, 5}}),
          list({{100}, {20}, {10, 5}})},
         "0 2* 3* 3"},
    };
    for (const Case& test : cases) {
        // A new one for each case, since it remembers the frames it has seen.
        Backdrop backdrop;
        std::string kept;
        for (const DrawList& frame : test.frames) {
            kept += fmt::format("{}{}{}", kept.empty() ? "" : " ", backdrop.Plan(frame, key),
                                backdrop.IsStale() ? "*" : "");
        }
        EXPECT_EQ(kept, test.kept) << test.what;
    }
}

TEST(BackdropTest, StartsAgainForAnotherViewAndAfterAChangeToATexture) {
    Texture texture(1, 1, TextureFormat::Color);
    Backdrop backdrop;
    const DrawList still = ListOf({{100}, {20}}, texture);
    const Backdrop::Key key{{100, 100}, glm::mat4(1), {}}, moved{{100, 100}, glm::mat4(2), {}};
    for (size_t expected : {0, 2, 2}) EXPECT_EQ(backdrop.Plan(still, key), expected);
    // The list is the same but the view is not, so the count starts over.
    EXPECT_EQ(backdrop.Plan(still, moved), 0);
    for (size_t expected : {2, 2}) EXPECT_EQ(backdrop.Plan(still, moved), expected);

    // The runs still match, so two are kept, but the copy shows the old texels and has to be
    // redrawn.
    texture.Write(0, 0, 1, 1, std::array<uint8_t, 4>{1, 2, 3, 4});
    EXPECT_EQ(backdrop.Plan(still, moved), 2);
    EXPECT_TRUE(backdrop.IsStale());
    // The copy is given up but the comparison is not: the very next plan keeps two runs again,
    // without a frame of 0 between.
    backdrop.Forget();
    EXPECT_EQ(backdrop.Plan(still, moved), 2);
    EXPECT_TRUE(backdrop.IsStale());
}

}  // namespace
}  // namespace Inkvale

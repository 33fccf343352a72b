/*
 * Reads a font through two libraries: FreeType for character lookup and outlines, HarfBuzz for
 * shaping. Shape turns a run of characters into glyph indices with advances and offsets in ems.
 * Draw takes such an index, flattens the glyph's curves into straight edges and hands them to
 * DistanceField. Both libraries number glyphs as the font file does, which lets an index pass from
 * one to the other. Calls to Shape on one face share a buffer, although they are const, so they
 * must not run at the same time.
 */
#include "engine/text/font/FontFace.h"

#include <algorithm>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>
#include <hb.h>

namespace Inkvale {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// FreeType gives outline points in 1/64 of a pixel once a pixel size is set.
constexpr float SubpixelsPerPixel = 64;

/// Turns an outline's curves into straight edges.
class Flattener {
public:
    static std::vector<DistanceField::Edge> Flatten(FT_Outline& outline) {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            .move_to = [](Point to, void* self) { return Of(self).MoveTo(Pixels(to)); },
            .line_to = [](Point to, void* self) { return Of(self).LineTo(Pixels(to)); },
            .conic_to =
                [](Point control, Point to, void* self) {
                    // A quadratic curve equals the cubic whose control points lie two thirds of
                    // the way from each end to its single control point, so CurveTo need only
                    // handle cubics.
                    constexpr float Raise = 2.0f / 3;
                    return Of(self).CurveTo(glm::mix(Of(self).pen, Pixels(control), Raise),
                                            glm::mix(Pixels(to), Pixels(control), Raise), Pixels(to));
                },
            .cubic_to = [](Point first, Point second, Point to,
                           void* self) { return Of(self).CurveTo(Pixels(first), Pixels(second), Pixels(to)); },
        };
        Flattener flattener;
        // FreeType ends each contour with a line back to its start, which gives the closed
        // contours that FromOutline expects.
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.edges);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vector2 Pixels(const FT_Vector* point) { return Vector2(point->x, point->y) / SubpixelsPerPixel; }

    // Zero tells FreeType to go on; any other result would end the walk.
    int MoveTo(Vector2 to) {
        pen = to;
        return 0;
    }

    int LineTo(Vector2 to) {
        if (to != pen) edges.push_back({pen, to});
        return MoveTo(to);
    }

    int CurveTo(Vector2 first, Vector2 second, Vector2 to) {
        // Enough pieces to stay within about a tenth of a pixel of the curve.
        const Vector2 from = pen;
        // Measures how far the control points are from even spacing along a straight line. A bend
        // of 0 gives one piece, and a bend of 4 gives 1 + 5 = 6, as the root of 28 is about 5.3.
        const float bend = std::max(glm::length(from - 2.0f * first + second), glm::length(first - 2.0f * second + to));
        const int pieces = 1 + static_cast<int>(std::sqrt(bend * 7));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            const float u = 1 - t;
            LineTo(u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to);
        }
        return LineTo(to);
    }

    Vector2 pen;
    std::vector<DistanceField::Edge> edges;
};

}  // namespace

// Members are destroyed from last to first, so the FreeType face goes before its library, which
// would otherwise free the face itself and leave a dangling handle.
struct FontFace::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};

    // HarfBuzz works in font units unless a scale is set: with 2048 units to the em, 1024 becomes
    // 0.5.
    float Ems(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

FontFace::FontFace(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    const bool isOpen = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &outlines) == 0;
    // Both handles get their owners before the throw, so a failed open leaks nothing.
    handles->library.reset(library);
    handles->outlines.reset(outlines);
    if (!isOpen) throw std::runtime_error("Cannot read the font " + file.string());
    FT_Set_Pixel_Sizes(outlines, 0, DistanceField::PixelsPerEm);

    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    // The font keeps its own references to the face and the bytes, so the local ones may go at the
    // end of the constructor.
    handles->shaper.reset(hb_font_create(tables.get()));
}

FontFace::~FontFace() = default;

uint32_t FontFace::ScriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ? 0 : script;
}

bool FontFace::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(handles->outlines.get(), character) != 0;
}

float FontFace::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(handles->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return handles->Ems(height);
}

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view text, const Run& run) const {
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Passing the whole text with a range lets HarfBuzz see the neighbours, and makes its cluster
    // values positions in the whole text.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), run.start, run.length);
    hb_buffer_set_direction(buffer, run.isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script ? static_cast<hb_script_t>(run.script) : HB_SCRIPT_COMMON);
    hb_shape(handles->shaper.get(), buffer, nullptr, 0);
    // HarfBuzz returns right-to-left glyphs from left to right, so characters 0, 1, 2 arrive as 2,
    // 1, 0 and are turned back here.
    if (run.isRightToLeft) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, handles->Ems(positions[i].x_advance),
                     Vector2(handles->Ems(positions[i].x_offset), handles->Ems(positions[i].y_offset))};
    }
    return glyphs;
}

DistanceField FontFace::Draw(uint32_t glyph) const {
    FT_Face face = handles->outlines.get();
    // A glyph that cannot be loaded gives an empty field, as a blank one.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    return DistanceField::FromOutline(Flattener::Flatten(face->glyph->outline));
}

}  // namespace Inkvale

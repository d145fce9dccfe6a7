#pragma once

// DefineMorphShape and DefineMorphShape2: a start and an end shape whose
// edges pair up one to one, with fill and line styles given as start and end
// pairs. The start shape carries the moves and the style selections (indexes
// into the morph's own style arrays); the end shape carries moves and edges
// only, in the same order and count as the start's edges.

#include "SwfShape.h"

#include <cstdint>
#include <vector>

namespace swfwriter {

class Movie;

struct MorphFillStyle {
    FillKind kind = FillKind::Solid;
    Rgba startColor, endColor;
    uint16_t bitmapId = 0;
    // Bitmap fills: bitmap pixels to shape twips; gradient fills: the
    // gradient square (as FillStyle::matrix).
    Matrix startMatrix, endMatrix;
    // Gradient fills: (ratio, colour) at the start and at the end, entry by entry.
    struct Entry {
        uint8_t startRatio = 0;
        Rgba startColor;
        uint8_t endRatio = 0;
        Rgba endColor;
    };
    std::vector<Entry> gradient;

    static MorphFillStyle solid(const Rgba& start, const Rgba& end)
    {
        MorphFillStyle f;
        f.startColor = start;
        f.endColor = end;
        return f;
    }
    static MorphFillStyle bitmap(uint16_t id, const Matrix& start, const Matrix& end, bool clipped = true)
    {
        MorphFillStyle f;
        f.kind = clipped ? FillKind::ClippedBitmap : FillKind::RepeatingBitmap;
        f.bitmapId = id;
        f.startMatrix = start;
        f.endMatrix = end;
        return f;
    }
};

struct MorphLineStyle {
    uint16_t startWidth = 20, endWidth = 20; // twips
    Rgba startColor, endColor;
};

class MorphShape {
public:
    // 1-based indexes as the start shape's records use them.
    uint16_t addFill(const MorphFillStyle& f);
    uint16_t addLine(const MorphLineStyle& l);

    // Edges, moves and style selections of the start; moves and edges of
    // the end.
    Shape start;
    Shape end;

    // DefineMorphShape2 fields.
    bool usesNonScalingStrokes = false;
    bool usesScalingStrokes = true;

    // The tag payload after the character id: bounds, the offset of the end
    // edges, the style arrays and both edge records. version 1 writes
    // DefineMorphShape, 2 DefineMorphShape2 (edge bounds, stroke flags,
    // LINESTYLE2 pairs).
    std::vector<uint8_t> payload(int version) const;

private:
    std::vector<MorphFillStyle> fills_;
    std::vector<MorphLineStyle> lines_;
};

// Adds DefineMorphShape (version 1) or DefineMorphShape2 (2) to the movie's
// root timeline; returns the new character id.
uint16_t defineMorphShape(Movie& movie, const MorphShape& shape, int version = 1);

} // namespace swfwriter

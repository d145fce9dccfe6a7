#pragma once

// The SWF writer's builder: a movie's header, its definitions and its root
// timeline, written as an uncompressed ("FWS") or zlib-compressed ("CWS")
// file. Definitions get character ids from 1 up in the order they are made;
// every tag goes into the root timeline in call order, so a definition must
// be made before the frame that places it. The same calls give the same bytes.

#include "SwfImage.h"
#include "SwfShape.h"
#include "SwfTimeline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace swfwriter {

// FileAttributes flags (first byte of the 32-bit field).
enum FileAttributeFlags : uint32_t {
    kUseNetwork = 0x01,
    kActionScript3 = 0x08,
    kHasMetadata = 0x10,
    kUseGpu = 0x20,
    kUseDirectBlit = 0x40,
};

// DefineSound's header fields and sample data, as stored.
struct Sound {
    uint8_t format = 3;   // 0 raw native, 1 ADPCM, 2 MP3, 3 raw little-endian, 6 Nellymoser
    uint8_t rate = 3;     // 0 5.5 kHz, 1 11 kHz, 2 22 kHz, 3 44 kHz
    bool sixteenBit = true;
    bool stereo = false;
    uint32_t sampleCount = 0;
    std::vector<uint8_t> data;
};

// (character id, name) pairs of ExportAssets, ImportAssets and SymbolClass.
using NamedIds = std::vector<std::pair<uint16_t, std::string>>;

// Damage to the finished file, for tests of readers; nothing by default.
struct Damage {
    std::optional<size_t> cutAfter;          // keep only the first N bytes of the file (as written: compressed for CWS)
    std::optional<size_t> cutMovieAfter;     // keep the first N bytes of the uncompressed movie (header counted), then
                                             // compress: a complete zlib stream of a movie that ends early
    std::optional<uint32_t> fileLength;      // header file length instead of the real one
    std::optional<uint16_t> frameCount;      // header frame count instead of the ShowFrames written
    std::string signature;                   // three bytes instead of "FWS"/"CWS"
    bool omitEnd = false;                    // no End tag after the root timeline
};

// Declared counts that differ from the entries written (damage on purpose).
struct CountOverride {
    std::optional<uint32_t> count;
};

class Movie : public Timeline {
public:
    explicit Movie(uint8_t version = 10);

    // Header: frame rectangle (twips), frames per second (8.8 fixed point),
    // compression.
    void setFrameSize(const Rect& r) { frameSize_ = r; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    void setCompressed(bool compressed) { compressed_ = compressed; }
    const Rect& frameSize() const { return frameSize_; }

    // The next free character id (taken by the caller for a raw definition).
    uint16_t takeId() { return nextId_++; }

    // Control tags.
    void fileAttributes(uint32_t flags);
    void setBackgroundColor(const Rgba& c);
    void exportAssets(const NamedIds& entries, CountOverride declared = {});
    void importAssets(const std::string& url, const NamedIds& entries, CountOverride declared = {});
    void symbolClass(const NamedIds& entries, CountOverride declared = {});
    // DoABC: flags (1 = lazy initialise), name, ABC bytes as given.
    void doAbc(const std::vector<uint8_t>& abc, uint32_t flags = 1, const std::string& name = std::string());

    // Definitions; each returns the new character id.
    // DefineShape (version 1), DefineShape2 (2), DefineShape3 (3) or
    // DefineShape4 (4: edge bounds, winding and stroke flags, LINESTYLE2).
    uint16_t defineShape(const Shape& shape, int version = 3);
    // DefineBitsLossless (no alpha) or DefineBitsLossless2 (alpha).
    uint16_t defineBitsLossless(const Image& image, LosslessFormat format, CountOverride tableSize = {});
    uint16_t defineBitsLossless2(const Image& image, LosslessFormat format, CountOverride tableSize = {});
    // DefineBits with the movie's JPEGTables, written before the first one.
    uint16_t defineBits(const Image& image, int quality = 85);
    // DefineBitsJPEG2: a complete JPEG stream; legacyHeader puts the
    // erroneous FF D9 FF D8 before it, as old authoring tools did.
    uint16_t defineBitsJpeg2(const Image& image, int quality = 85, bool legacyHeader = false);
    // DefineBitsJPEG3: a complete JPEG stream and the zlib-compressed alpha plane.
    uint16_t defineBitsJpeg3(const Image& image, int quality = 85);
    // DefineSprite of a timeline; declared overrides the frame count.
    uint16_t defineSprite(const Timeline& sprite, CountOverride declared = {});
    uint16_t defineSound(const Sound& sound);

    // A solid rectangle (DefineShape3) and a sprite holding one character
    // at depth 1: the building blocks of simple symbols.
    uint16_t defineRectangle(const Rect& r, const Rgba& c);
    uint16_t defineBitmapRectangle(const Rect& r, uint16_t bitmapId, int32_t bitmapWidth, int32_t bitmapHeight);
    uint16_t defineSpriteOf(uint16_t characterId, const Matrix& m = Matrix());

    // The file: header, root tags, End. compressed() decides the signature.
    std::vector<uint8_t> bytes(const Damage& damage = Damage()) const;
    // Writes bytes() to a path (folders are made); false on failure.
    bool write(const std::string& path, const Damage& damage = Damage()) const;

private:
    uint8_t version_;
    Rect frameSize_ = Rect::pixels(0, 0, 550, 400);
    double frameRate_ = 24.0;
    bool compressed_ = false;
    uint16_t nextId_ = 1;
    std::optional<int> jpegTablesQuality_;
};

// Writes bytes to a path, making its folders; false on failure.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace swfwriter

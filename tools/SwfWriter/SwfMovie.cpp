#include "SwfMovie.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sys/stat.h>

namespace swfwriter {

Movie::Movie(uint8_t version) : version_(version) {}

void Movie::fileAttributes(uint32_t flags)
{
    ByteWriter w;
    w.u32(flags);
    tag(kFileAttributes, w.take());
}

void Movie::setBackgroundColor(const Rgba& c)
{
    ByteWriter w;
    w.rgb(c);
    tag(kSetBackgroundColor, w.take());
}

namespace {

void writeNamedIds(ByteWriter& w, const NamedIds& entries, CountOverride declared)
{
    w.u16(declared.count ? *declared.count : static_cast<uint32_t>(entries.size()));
    for (const auto& e : entries) {
        w.u16(e.first);
        w.string(e.second);
    }
}

} // namespace

void Movie::exportAssets(const NamedIds& entries, CountOverride declared)
{
    ByteWriter w;
    writeNamedIds(w, entries, declared);
    tag(kExportAssets, w.take());
}

void Movie::importAssets(const std::string& url, const NamedIds& entries, CountOverride declared)
{
    ByteWriter w;
    w.string(url);
    writeNamedIds(w, entries, declared);
    tag(kImportAssets, w.take());
}

void Movie::symbolClass(const NamedIds& entries, CountOverride declared)
{
    ByteWriter w;
    writeNamedIds(w, entries, declared);
    tag(kSymbolClass, w.take());
}

void Movie::doAbc(const std::vector<uint8_t>& abc, uint32_t flags, const std::string& name)
{
    ByteWriter w;
    w.u32(flags);
    w.string(name);
    w.bytes(abc);
    tag(kDoAbc, w.take());
}

uint16_t Movie::defineShape(const Shape& shape, int version)
{
    version = std::max(1, std::min(4, version));
    const uint16_t id = takeId();
    ByteWriter w;
    w.u16(id);
    w.rect(shape.bounds());
    if (version == 4) {
        w.rect(shape.edgeBounds());
        w.ub(0, 5); // reserved
        w.ub(shape.fillWindingRule() ? 1 : 0, 1);
        w.ub(shape.usesNonScalingStrokes() ? 1 : 0, 1);
        w.ub(shape.usesScalingStrokes() ? 1 : 0, 1);
    }
    w.bytes(shape.shapeWithStyle(version));
    static const TagCode codes[] = {kDefineShape, kDefineShape2, kDefineShape3, kDefineShape4};
    tag(codes[version - 1], w.take());
    return id;
}

namespace {

std::vector<uint8_t> losslessPayload(uint16_t id, const Image& image, LosslessFormat format, bool alpha,
                                     CountOverride tableSize)
{
    int colours = 0;
    const std::vector<uint8_t> pixels = losslessPixelData(image, format, alpha, &colours);
    ByteWriter w;
    w.u16(id);
    w.u8(static_cast<uint8_t>(format));
    w.u16(static_cast<uint32_t>(image.width));
    w.u16(static_cast<uint32_t>(image.height));
    if (format == LosslessFormat::ColorMapped8)
        w.u8(tableSize.count ? *tableSize.count : static_cast<uint32_t>(std::max(colours, 1) - 1));
    w.bytes(zlibCompress(pixels));
    return w.take();
}

} // namespace

uint16_t Movie::defineBitsLossless(const Image& image, LosslessFormat format, CountOverride tableSize)
{
    const uint16_t id = takeId();
    tag(kDefineBitsLossless, losslessPayload(id, image, format, false, tableSize));
    return id;
}

uint16_t Movie::defineBitsLossless2(const Image& image, LosslessFormat format, CountOverride tableSize)
{
    const uint16_t id = takeId();
    tag(kDefineBitsLossless2, losslessPayload(id, image, format, true, tableSize));
    return id;
}

uint16_t Movie::defineBits(const Image& image, int quality)
{
    if (!jpegTablesQuality_) {
        jpegTablesQuality_ = quality;
        tag(kJpegTables, encodeJpegTables(quality));
    }
    // One JPEGTables tag serves every DefineBits of the movie: the image is
    // coded with the tables written first.
    const uint16_t id = takeId();
    ByteWriter w;
    w.u16(id);
    w.bytes(encodeJpegAbbreviated(image, *jpegTablesQuality_));
    tag(kDefineBits, w.take());
    return id;
}

uint16_t Movie::defineBitsJpeg2(const Image& image, int quality, bool legacyHeader)
{
    const uint16_t id = takeId();
    ByteWriter w;
    w.u16(id);
    if (legacyHeader)
        w.bytes({0xFF, 0xD9, 0xFF, 0xD8});
    w.bytes(encodeJpeg(image, quality));
    tag(kDefineBitsJpeg2, w.take());
    return id;
}

uint16_t Movie::defineBitsJpeg3(const Image& image, int quality)
{
    const uint16_t id = takeId();
    const std::vector<uint8_t> jpeg = encodeJpeg(image, quality);
    std::vector<uint8_t> alpha;
    alpha.reserve(image.pixels.size());
    for (const Rgba& c : image.pixels)
        alpha.push_back(c.a);
    ByteWriter w;
    w.u16(id);
    w.u32(static_cast<uint32_t>(jpeg.size()));
    w.bytes(jpeg);
    w.bytes(zlibCompress(alpha));
    tag(kDefineBitsJpeg3, w.take());
    return id;
}

uint16_t Movie::defineSprite(const Timeline& sprite, CountOverride declared)
{
    const uint16_t id = takeId();
    ByteWriter w;
    w.u16(id);
    w.u16(declared.count ? *declared.count : sprite.frameCount());
    for (const Tag& t : sprite.tags())
        writeTag(w, t);
    writeTag(w, Tag{kEnd, {}, 0, false});
    tag(kDefineSprite, w.take());
    return id;
}

uint16_t Movie::defineSound(const Sound& sound)
{
    const uint16_t id = takeId();
    ByteWriter w;
    w.u16(id);
    w.ub(sound.format, 4);
    w.ub(sound.rate, 2);
    w.ub(sound.sixteenBit ? 1 : 0, 1);
    w.ub(sound.stereo ? 1 : 0, 1);
    w.u32(sound.sampleCount);
    w.bytes(sound.data);
    tag(kDefineSound, w.take());
    return id;
}

uint16_t Movie::defineRectangle(const Rect& r, const Rgba& c)
{
    Shape s;
    s.rectangle(r, s.addFill(FillStyle::solid(c)));
    return defineShape(s, 3);
}

uint16_t Movie::defineBitmapRectangle(const Rect& r, uint16_t bitmapId, int32_t bitmapWidth, int32_t bitmapHeight)
{
    // The bitmap stretched over the rectangle: one bitmap pixel covers
    // (width / bitmap width) twips.
    const double sx = bitmapWidth > 0 ? double(r.xMax - r.xMin) / bitmapWidth : 20.0;
    const double sy = bitmapHeight > 0 ? double(r.yMax - r.yMin) / bitmapHeight : 20.0;
    Shape s;
    s.rectangle(r, s.addFill(FillStyle::bitmap(bitmapId, Matrix::scale(sx, sy, r.xMin, r.yMin))));
    return defineShape(s, 2);
}

uint16_t Movie::defineSpriteOf(uint16_t characterId, const Matrix& m)
{
    Timeline t;
    Placement p;
    p.characterId = characterId;
    if (m.scaleX != 1.0 || m.scaleY != 1.0 || m.rotateSkew0 != 0.0 || m.rotateSkew1 != 0.0 || m.translateX != 0 ||
        m.translateY != 0)
        p.matrix = m;
    t.placeObject2(p);
    t.showFrame();
    return defineSprite(t);
}

std::vector<uint8_t> Movie::bytes(const Damage& damage) const
{
    ByteWriter body;
    body.rect(frameSize_);
    const double rate = std::isfinite(frameRate_) ? std::max(0.0, std::min(255.99609375, frameRate_)) : 0.0;
    body.u16(static_cast<uint32_t>(std::lround(rate * 256.0)));
    body.u16(damage.frameCount ? *damage.frameCount : frameCount());
    for (const Tag& t : tags())
        writeTag(body, t);
    if (!damage.omitEnd)
        writeTag(body, Tag{kEnd, {}, 0, false});
    std::vector<uint8_t> b = body.take();
    // The header keeps the whole movie's length when the movie is cut.
    const uint32_t fullLength = static_cast<uint32_t>(8 + b.size());
    if (damage.cutMovieAfter)
        b.resize(std::min(b.size(), *damage.cutMovieAfter > 8 ? *damage.cutMovieAfter - 8 : 0));

    std::vector<uint8_t> out;
    const std::string sig = damage.signature.size() == 3 ? damage.signature : compressed_ ? "CWS" : "FWS";
    out.insert(out.end(), sig.begin(), sig.end());
    out.push_back(version_);
    const uint32_t length = damage.fileLength ? *damage.fileLength : fullLength;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(length >> (8 * i)));
    if (compressed_) {
        const std::vector<uint8_t> z = zlibCompress(b);
        out.insert(out.end(), z.begin(), z.end());
    } else {
        out.insert(out.end(), b.begin(), b.end());
    }
    if (damage.cutAfter && *damage.cutAfter < out.size())
        out.resize(*damage.cutAfter);
    return out;
}

bool Movie::write(const std::string& path, const Damage& damage) const
{
    return writeFile(path, bytes(damage));
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), 0755);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace swfwriter

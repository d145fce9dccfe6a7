// Writes the pictures the tests decode and the stand-in pictures of the
// bundle, all drawn from formulas so that the tests can state the expected
// pixels. Usage: ImageFixtures <fixtures folder> <bundle root>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "PvrWrite.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The colour pattern of the PNG fixtures (9 x 7 pixels); the tests compute
// the same values.
const int kW = 9, kH = 7;
uint8_t patR(int x, int y) { return uint8_t(x == 0 && y == 0 ? 255 : (x * 50 + y * 7) & 255); }
uint8_t patG(int x, int y) { return uint8_t(x == 0 && y == 0 ? 0 : (x * 13 + y * 60 + 20) & 255); }
uint8_t patB(int x, int y) { return uint8_t(x == 0 && y == 0 ? 0 : (255 - x * 20 - y * 9) & 255); }
uint8_t patA(int x, int y) { return uint8_t(x == 0 && y == 0 ? 128 : (x * 60 + y * 30 + 5) & 255); }
uint8_t patGrey(int x, int y) { return uint8_t((x * 50 + y * 20) & 255); }

void makeDirs(const std::string& path)
{
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), 0777);
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void pngWriteData(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void pngFlush(png_structp) {}

struct PngSpec {
    int width = kW, height = kH;
    int colorType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    bool interlace = false;
    std::vector<png_color> palette;
    std::vector<uint8_t> trnsAlpha; // palette tRNS
    bool trnsColor = false;
    png_color_16 trans{};
};

// rows: already packed per the PNG layout (big-endian 16-bit samples,
// packed low-depth samples).
Bytes encodePng(const PngSpec& spec, const std::vector<Bytes>& rows)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "png write failed\n");
        std::exit(1);
    }
    png_set_write_fn(png, &out, pngWriteData, pngFlush);
    png_set_IHDR(png, info, png_uint_32(spec.width), png_uint_32(spec.height), spec.depth, spec.colorType,
                 spec.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty())
        png_set_PLTE(png, info, spec.palette.data(), int(spec.palette.size()));
    if (!spec.trnsAlpha.empty())
        png_set_tRNS(png, info, spec.trnsAlpha.data(), int(spec.trnsAlpha.size()), nullptr);
    if (spec.trnsColor) {
        png_color_16 t = spec.trans;
        png_set_tRNS(png, info, nullptr, 0, &t);
    }
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (const auto& r : rows)
        pointers.push_back(const_cast<png_bytep>(r.data()));
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// 8-bit samples per pixel, widened to 16 bits (high byte = the sample, low
// byte noise that must be stripped) when depth is 16.
std::vector<Bytes> packRows(int channels, int depth, uint8_t (*sample)(int, int, int))
{
    std::vector<Bytes> rows;
    for (int y = 0; y < kH; ++y) {
        Bytes row;
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < channels; ++c) {
                const uint8_t v = sample(x, y, c);
                row.push_back(v);
                if (depth == 16)
                    row.push_back(uint8_t(v ^ 0x5A));
            }
        rows.push_back(row);
    }
    return rows;
}

uint8_t rgbaSample(int x, int y, int c)
{
    return c == 0 ? patR(x, y) : c == 1 ? patG(x, y) : c == 2 ? patB(x, y) : patA(x, y);
}
uint8_t greySample(int x, int y, int c) { return c == 0 ? patGrey(x, y) : patA(x, y); }

// Low-depth rows: value(x, y) packed MSB first.
std::vector<Bytes> packBits(int depth, int (*value)(int, int))
{
    std::vector<Bytes> rows;
    for (int y = 0; y < kH; ++y) {
        Bytes row(size_t((kW * depth + 7) / 8), 0);
        for (int x = 0; x < kW; ++x) {
            const int bit = x * depth;
            row[size_t(bit / 8)] |= uint8_t(value(x, y) << (8 - depth - bit % 8));
        }
        rows.push_back(row);
    }
    return rows;
}

int checker(int x, int y) { return (x + y) & 1; }
int ramp4(int x, int y) { return (x + y) % 4; }
int ramp16(int x, int y) { return (x + 2 * y) % 16; }

void writePngFixtures(const std::string& dir)
{
    PngSpec s;
    s.colorType = PNG_COLOR_TYPE_RGB;
    writeFile(dir + "/rgb8.png", encodePng(s, packRows(3, 8, rgbaSample)));
    s.depth = 16;
    writeFile(dir + "/rgb16.png", encodePng(s, packRows(3, 16, rgbaSample)));
    s = PngSpec();
    s.colorType = PNG_COLOR_TYPE_RGBA;
    const Bytes rgba8 = encodePng(s, packRows(4, 8, rgbaSample));
    writeFile(dir + "/rgba8.png", rgba8);
    s.interlace = true;
    writeFile(dir + "/rgba8_interlaced.png", encodePng(s, packRows(4, 8, rgbaSample)));
    s.interlace = false;
    s.depth = 16;
    writeFile(dir + "/rgba16.png", encodePng(s, packRows(4, 16, rgbaSample)));

    s = PngSpec();
    s.colorType = PNG_COLOR_TYPE_GRAY;
    writeFile(dir + "/grey8.png", encodePng(s, packRows(1, 8, greySample)));
    s.depth = 16;
    writeFile(dir + "/grey16.png", encodePng(s, packRows(1, 16, greySample)));
    s.depth = 1;
    writeFile(dir + "/grey1.png", encodePng(s, packBits(1, checker)));
    s.depth = 2;
    writeFile(dir + "/grey2.png", encodePng(s, packBits(2, ramp4)));
    s.depth = 8;
    s.trnsColor = true;
    s.trans.gray = patGrey(1, 0); // 50
    writeFile(dir + "/grey8_trns.png", encodePng(s, packRows(1, 8, greySample)));

    s = PngSpec();
    s.colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
    writeFile(dir + "/greyalpha8.png", encodePng(s, packRows(2, 8, greySample)));
    s.depth = 16;
    writeFile(dir + "/greyalpha16.png", encodePng(s, packRows(2, 16, greySample)));

    s = PngSpec();
    s.colorType = PNG_COLOR_TYPE_RGB;
    s.trnsColor = true;
    s.trans.red = patR(1, 0);
    s.trans.green = patG(1, 0);
    s.trans.blue = patB(1, 0);
    writeFile(dir + "/rgb8_trns.png", encodePng(s, packRows(3, 8, rgbaSample)));

    // Palettes: entry i of 16 is (i * 16, 255 - i * 16, i * 7).
    s = PngSpec();
    s.colorType = PNG_COLOR_TYPE_PALETTE;
    for (int i = 0; i < 16; ++i)
        s.palette.push_back(png_color{uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i * 7)});
    s.depth = 8;
    auto index8 = [] {
        std::vector<Bytes> rows;
        for (int y = 0; y < kH; ++y) {
            Bytes row;
            for (int x = 0; x < kW; ++x)
                row.push_back(uint8_t(ramp16(x, y)));
            rows.push_back(row);
        }
        return rows;
    };
    writeFile(dir + "/palette8.png", encodePng(s, index8()));
    s.depth = 4;
    writeFile(dir + "/palette4.png", encodePng(s, packBits(4, ramp16)));
    // tRNS shorter than the palette: entries past it are opaque.
    s.depth = 8;
    s.trnsAlpha = {0, 100, 200};
    writeFile(dir + "/palette8_trns.png", encodePng(s, index8()));

    // Damaged files.
    writeFile(dir + "/truncated.png", Bytes(rgba8.begin(), rgba8.begin() + long(rgba8.size() - 30)));
    Bytes bad = rgba8;
    bad[bad.size() - 20] ^= 0x40; // inside IDAT: the CRC no longer matches
    writeFile(dir + "/badcrc.png", bad);
}

void putBE32(Bytes& b, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        b.push_back(uint8_t(v >> (8 * i)));
}

void chunk(Bytes& out, const char* type, const Bytes& data)
{
    putBE32(out, uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBE32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

// A valid-looking header for an enormous picture with almost no data: the
// decoder must refuse it before allocating anything.
Bytes hostilePng(uint32_t width, uint32_t height)
{
    Bytes out = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    putBE32(ihdr, width);
    putBE32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    const uint8_t zeros[64] = {};
    Bytes idat(compressBound(64));
    uLongf n = uLongf(idat.size());
    compress(idat.data(), &n, zeros, 64);
    idat.resize(n);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

Bytes encodeJpeg(int width, int height, int components, J_COLOR_SPACE in, J_COLOR_SPACE stored,
                 uint8_t (*sample)(int, int, int), int quality)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = components;
    c.in_color_space = in;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, stored);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    Bytes row(size_t(width * components));
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < components; ++k)
                row[size_t(x * components + k)] = sample(x, y, k);
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

// Four solid 16 x 16 quadrants: red, green, blue, white.
uint8_t quadrants(int x, int y, int c)
{
    static const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    return colours[(y / 16) * 2 + x / 16][c];
}
uint8_t greyRamp(int x, int y, int) { return uint8_t(x * 8 + y * 4); }
uint8_t cmykSample(int x, int, int c) { return uint8_t(c * 60 + x); }

void writeJpegFixtures(const std::string& dir)
{
    const Bytes ycc = encodeJpeg(32, 32, 3, JCS_RGB, JCS_YCbCr, quadrants, 100);
    writeFile(dir + "/ycbcr.jpg", ycc);
    writeFile(dir + "/grey.jpg", encodeJpeg(32, 32, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, greyRamp, 100));
    writeFile(dir + "/rgb.jpg", encodeJpeg(32, 32, 3, JCS_RGB, JCS_RGB, quadrants, 100));
    writeFile(dir + "/cmyk.jpg", encodeJpeg(16, 16, 4, JCS_CMYK, JCS_CMYK, cmykSample, 90));
    writeFile(dir + "/truncated.jpg", Bytes(ycc.begin(), ycc.begin() + long(ycc.size() / 2)));
}

// The bytes of a full mip chain as the format lays it out, each level sized
// for at least 2 x 2 pixels, filled with a pattern.
Bytes mipChain(uint32_t width, uint32_t height, uint32_t bytesPerPixel, uint32_t levels)
{
    Bytes out;
    uint32_t w = width, h = height;
    for (uint32_t l = 0; l < levels; ++l) {
        const uint32_t n = (w < 2 ? 2 : w) * (h < 2 ? 2 : h) * bytesPerPixel;
        for (uint32_t i = 0; i < n; ++i)
            out.push_back(uint8_t(l * 31 + i * 7));
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    return out;
}

void writeGzip(const std::string& path, const Bytes& data)
{
    gzFile f = gzopen(path.c_str(), "wb9");
    gzwrite(f, data.data(), unsigned(data.size()));
    gzclose(f);
}

void writePvrFixtures(const std::string& dir)
{
    // 256 x 128 RGBA 4444 with the whole chain: 87382 bytes, 8 levels.
    Bytes chain4444 = mipChain(256, 128, 2, 9);
    chain4444.resize(87382);
    writeFile(dir + "/rgba4444_mips.pvr", encodePvrV2(256, 128, 0x10, 16, 0xF, chain4444));
    // 4 x 4 RGBA 8888 with 84 bytes: levels of 64, 16 and 4 bytes.
    Bytes chain8888 = mipChain(4, 4, 4, 3);
    chain8888.resize(84);
    const Bytes rgba8888 = encodePvrV2(4, 4, 0x12, 32, 0xFF, chain8888);
    writeFile(dir + "/rgba8888_4x4.pvr", rgba8888);
    // 2 x 2 single levels of the other layouts, with known pixels.
    writeFile(dir + "/rgba5551_2x2.pvr", encodePvrV2(2, 2, 0x11, 16, 1, {0x01, 0xF8, 0xC1, 0x07, 0x3E, 0x00, 0xFF, 0xFF}));
    writeFile(dir + "/rgb565_2x2.pvr", encodePvrV2(2, 2, 0x13, 16, 0, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF}));
    writeFile(dir + "/a8_2x2.pvr", encodePvrV2(2, 2, 0x1B, 8, 0xFF, {0, 85, 170, 255}));
    writeFile(dir + "/empty.pvr", encodePvrV2(64, 32, 0x12, 32, 0xFF, {}));
    writeFile(dir + "/npot.pvr", encodePvrV2(100, 64, 0x12, 32, 0xFF, Bytes(100 * 64 * 4, 0x80)));
    writeFile(dir + "/pvrtc4.pvr", encodePvrV2(8, 8, 0x19, 4, 0xFF, Bytes(32, 0)));

    for (uint16_t v = 0; v <= 3; ++v)
        writeFile(dir + "/rgba8888_4x4_v" + std::to_string(v) + ".pvr.ccz", wrapCcz(rgba8888, 0, v));
    writeFile(dir + "/rgba8888_4x4_type1.pvr.ccz", wrapCcz(rgba8888, 1, 0));
    writeFile(dir + "/plain.pvr.ccz", rgba8888); // not actually wrapped
    writeGzip(dir + "/rgba8888_4x4.pvr.gz", rgba8888);
    // Over 512 KiB once expanded: 512 x 512 RGBA 8888 with its chain.
    writeGzip(dir + "/big.pvr.gz", encodePvrV2(512, 512, 0x12, 32, 0xFF, mipChain(512, 512, 4, 10)));
}


// Property-list atlas descriptions in the four frame formats, each with two
// frames of a 64 x 64 atlas ("a" at (2, 4), 10 x 20; "b" at (20, 30),
// 8 x 6 and stored rotated where the format can say so).
void writePlistFixtures(const std::string& dir)
{
    const char* head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                       "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    auto tail = [](int format) {
        return "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key>\n<integer>" + std::to_string(format) +
               "</integer>\n<key>textureFileName</key>\n<string>atlas.png</string>\n</dict>\n</dict>\n</plist>\n";
    };
    auto str = [](const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><string>" + value + "</string>\n";
    };
    auto real = [](const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><real>" + value + "</real>\n";
    };
    auto integer = [](const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><integer>" + value + "</integer>\n";
    };
    auto frame = [](const std::string& name, const std::string& body) {
        return "<key>" + name + "</key>\n<dict>\n" + body + "</dict>\n";
    };
    auto save = [&](const std::string& file, const std::string& text) {
        writeFile(dir + "/" + file, Bytes(text.begin(), text.end()));
    };
    save("atlas_format0.plist",
         head +
             frame("a.png", real("x", "2") + real("y", "4") + real("width", "10") + real("height", "20") +
                                real("offsetX", "1") + real("offsetY", "-1") + integer("originalWidth", "-12") +
                                integer("originalHeight", "22")) +
             frame("b.png", real("x", "20") + real("y", "30") + real("width", "8") + real("height", "6") +
                                integer("originalWidth", "8") + integer("originalHeight", "6")) +
             tail(0));
    save("atlas_format1.plist",
         head +
             frame("a.png", str("frame", "{{2,4},{10,20}}") + str("offset", "{1,-1}") + str("sourceSize", "{12,22}")) +
             frame("b.png", str("frame", "{{20,30},{8,6}}") + str("offset", "{0,0}") + str("sourceSize", "{8,6}")) +
             tail(1));
    save("atlas_format2.plist",
         head +
             frame("a.png", str("frame", "{{2,4},{10,20}}") + str("offset", "{1,-1}") + str("sourceSize", "{12,22}") +
                                "<key>rotated</key><false/>\n") +
             frame("b.png", str("frame", "{{20,30},{8,6}}") + str("offset", "{0,0}") + str("sourceSize", "{8,6}") +
                                "<key>rotated</key><true/>\n") +
             tail(2));
    save("atlas_format3.plist",
         head +
             frame("a.png", str("textureRect", "{{2,4},{99,99}}") + str("spriteSize", "{10,20}") +
                                str("spriteOffset", "{1,-1}") + str("spriteSourceSize", "{12,22}") +
                                "<key>textureRotated</key><false/>\n<key>aliases</key><array><string>x</string></array>\n") +
             frame("b.png", str("textureRect", "{{20,30},{8,6}}") + str("spriteSize", "{8,6}") +
                                str("spriteOffset", "{0,0}") + str("spriteSourceSize", "{8,6}") +
                                "<key>textureRotated</key><true/>\n") +
             tail(3));
}

// The GUI tileset fixture: a 256 x 128 atlas with three nine-piece sets whose
// edges run 4, 20 and 30 pixels ("e4_", "e20_", "e30_"; 10 x 10 corners,
// centres 4 x 4, 16 x 16, 16 x 16), one flat colour per piece index, and a
// second 16 x 16 texture with one frame. Frames are untrimmed, unrotated and
// two pixels apart.
const uint8_t kTilesetPieceColors[9][3] = {
    {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 0}, {255, 0, 255},
    {0, 255, 255}, {255, 128, 0}, {128, 0, 255}, {255, 255, 255},
};

void writeTilesetFixture(const std::string& dir)
{
    const int W = 256, H = 128;
    Bytes pixels(size_t(W * H * 4), 0);
    std::string frames;
    auto put = [&](const std::string& name, int x, int y, int w, int h, int piece) {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx) {
                uint8_t* p = &pixels[size_t((yy * W + xx) * 4)];
                p[0] = kTilesetPieceColors[piece - 1][0];
                p[1] = kTilesetPieceColors[piece - 1][1];
                p[2] = kTilesetPieceColors[piece - 1][2];
                p[3] = 255;
            }
        const std::string size = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
        frames += "<key>static/data/gui/tilesets/test/" + name + "</key>\n<dict>\n<key>frame</key><string>{{" +
                  std::to_string(x) + "," + std::to_string(y) + "}," + size + "}</string>\n" +
                  "<key>offset</key><string>{0,0}</string>\n<key>sourceSize</key><string>" + size +
                  "</string>\n<key>rotated</key><false/>\n</dict>\n";
    };
    const int runs[3] = {4, 20, 30};
    const int centres[3] = {4, 16, 16};
    for (int k = 0; k < 3; ++k) {
        const int x0 = k * 84;
        const int L = runs[k], c = centres[k];
        const std::string pre = "e" + std::to_string(L) + "_";
        put(pre + "BL.png", x0, 0, 10, 10, 1);
        put(pre + "BR.png", x0 + 12, 0, 10, 10, 3);
        put(pre + "TL.png", x0 + 24, 0, 10, 10, 7);
        put(pre + "TR.png", x0 + 36, 0, 10, 10, 9);
        put(pre + "B.png", x0, 12, L, 10, 2);
        put(pre + "T.png", x0 + L + 2, 12, L, 10, 8);
        put(pre + "L.png", x0, 24, 10, L, 4);
        put(pre + "R.png", x0 + 12, 24, 10, L, 6);
        put(pre + "C.png", x0 + 24, 24, c, c, 5);
    }
    PngSpec s;
    s.width = W;
    s.height = H;
    s.colorType = PNG_COLOR_TYPE_RGBA;
    std::vector<Bytes> rows;
    for (int y = 0; y < H; ++y)
        rows.emplace_back(pixels.begin() + y * W * 4, pixels.begin() + (y + 1) * W * 4);
    writeFile(dir + "/tileset_atlas.png", encodePng(s, rows));
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                             "<key>frames</key>\n<dict>\n";
    auto tail = [](const std::string& texture) {
        return "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key>\n<integer>2</integer>\n"
               "<key>textureFileName</key>\n<string>" + texture + "</string>\n</dict>\n</dict>\n</plist>\n";
    };
    const std::string atlas = head + frames + tail("tileset_atlas.png");
    writeFile(dir + "/tileset_atlas.plist", Bytes(atlas.begin(), atlas.end()));

    PngSpec f;
    f.width = 16;
    f.height = 16;
    f.colorType = PNG_COLOR_TYPE_RGBA;
    std::vector<Bytes> grey(16, Bytes(16 * 4, 128));
    writeFile(dir + "/tileset_foreign.png", encodePng(f, grey));
    const std::string foreign = head +
                                "<key>static/data/gui/tilesets/test/foreign.png</key>\n<dict>\n<key>frame</key>"
                                "<string>{{0,0},{16,16}}</string>\n<key>offset</key><string>{0,0}</string>\n"
                                "<key>sourceSize</key><string>{16,16}</string>\n<key>rotated</key><false/>\n"
                                "</dict>\n" +
                                tail("tileset_foreign.png");
    writeFile(dir + "/tileset_foreign.plist", Bytes(foreign.begin(), foreign.end()));
}

void writeHostile(const std::string& dir)
{
    writeFile(dir + "/wide.png", hostilePng(40000, 1));
    writeFile(dir + "/huge.png", hostilePng(30000, 30000));
}

// Stand-ins for the bundle's pictures: the cursors (32 x 32, tip at the top
// left) and three login splashes.
uint8_t arrowSample(int x, int y, int c)
{
    const bool inside = x <= y && x + y / 2 < 24 && y < 26;
    const bool edge = inside && (x == 0 || x == y || x + y / 2 >= 22 || y >= 24);
    if (c == 3)
        return inside ? 255 : 0;
    return inside && !edge ? 255 : 0;
}
uint8_t handSample(int x, int y, int c)
{
    const bool finger = x >= 10 && x < 15 && y < 14;
    const bool palm = x >= 6 && x < 24 && y >= 12 && y < 28;
    const bool inside = finger || palm;
    if (c == 3)
        return inside ? 255 : 0;
    const bool edge = inside && (x == 6 || x == 23 || y == 27 || (finger && (x == 10 || x == 14 || y == 0)));
    return inside && !edge ? uint8_t(c == 2 ? 200 : 240) : 0;
}
int splashIndex = 0;
// One solid colour per splash, so that a test tells the pictures apart by
// any pixel.
uint8_t splashSample(int, int, int c)
{
    const int base[3][3] = {{40, 70, 110}, {90, 60, 30}, {30, 90, 60}};
    return uint8_t(base[splashIndex][c]);
}

Bytes rgbaPng(int width, int height, uint8_t (*sample)(int, int, int))
{
    PngSpec s;
    s.width = width;
    s.height = height;
    s.colorType = PNG_COLOR_TYPE_RGBA;
    std::vector<Bytes> rows;
    for (int y = 0; y < height; ++y) {
        Bytes row;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                row.push_back(sample(x, y, c));
        rows.push_back(row);
    }
    return encodePng(s, rows);
}

void writeBundle(const std::string& root)
{
    makeDirs(root + "/static/data/cursor");
    writeFile(root + "/static/data/cursor/cursorArrow_medium.png", rgbaPng(32, 32, arrowSample));
    writeFile(root + "/static/data/cursor/cursorHand_medium.png", rgbaPng(32, 32, handSample));
}

// The numbered login pictures of one solid colour each are test fixtures:
// the program tests place them in a bundle of their own, so that a built
// client never shows one (the bundle's own come from the GUI bundle tool).
void writeSplashes(const std::string& dir)
{
    makeDirs(dir + "/login");
    for (splashIndex = 0; splashIndex < 3; ++splashIndex)
        writeFile(dir + "/login/screen" + std::to_string(splashIndex) + ".jpg",
                  encodeJpeg(1024, 768, 3, JCS_RGB, JCS_YCbCr, splashSample, 85));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ImageFixtures <fixtures folder> <bundle root>\n");
        return 2;
    }
    const std::string dir = argv[1];
    makeDirs(dir);
    writePngFixtures(dir);
    writeJpegFixtures(dir);
    writePvrFixtures(dir);
    writePlistFixtures(dir);
    writeHostile(dir);
    writeTilesetFixture(dir);
    writeBundle(argv[2]);
    writeSplashes(dir);
    return 0;
}

// Writes the bundle's bitmap fonts: for every family (small, normal, large,
// huge) a regular, a bold and an outlined face, and the faces outside the
// families (area, invert, the two gold gradients, the three login faces), each
// a text BMFont description "<name>.fnt" with one atlas PNG beside it. Glyphs
// are rendered with FreeType from the DejaVu fonts of Debian. Labels draw
// bitmap text at 1.1 x the GUI scale, which is 0.27 at the default 896 x 819
// window with the default screen scale of 75 %: a face of n pixels stands
// about 0.3 n pixels on screen there. The body faces (small, normal) are
// rendered at 39-40 px, so that a line of body text (a capital's top to a
// descender's foot) is at least 11 px high on screen; the larger families
// grow alike. The login faces keep their sizes.
// Labels are drawn scaled down with linear filtering, which blurs about a
// pixel of ink into every gap: the space is 0.4 em wide (DejaVu's own is
// 0.32 em), so that words stay apart on screen.
// Usage: FontGenerator <output folder> <regular .ttf> <bold .ttf>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

enum class Style { Regular, Bold, Outlined };
enum class Fill { White, Colour, Gradient };

struct Face {
    const char* name;
    int pixelSize;
    Style style;
    Fill fill = Fill::White;
    uint8_t colour[3] = {255, 255, 255};
};

const Face kFaces[] = {
    {"small", 39, Style::Regular},
    {"small_bold", 39, Style::Bold},
    {"small_outlined", 39, Style::Outlined},
    {"small_gradient", 39, Style::Bold, Fill::Gradient},
    {"normal", 40, Style::Regular},
    {"normal_bold", 40, Style::Bold},
    {"normal_outlined", 40, Style::Outlined},
    {"normal_gradient", 40, Style::Bold, Fill::Gradient},
    {"large", 45, Style::Regular},
    {"large_bold", 45, Style::Bold},
    {"large_outlined", 45, Style::Outlined},
    {"huge", 62, Style::Regular},
    {"huge_bold", 62, Style::Bold},
    {"huge_outlined", 62, Style::Outlined},
    {"area", 39, Style::Outlined},
    {"invert", 45, Style::Bold, Fill::Colour, {92, 64, 51}},
    {"login_large", 73, Style::Bold, Fill::Colour, {244, 188, 87}},
    {"login_normal", 45, Style::Regular},
    {"login_small", 33, Style::Regular},
};

// The gold ramp of the gradient faces, light at the top of the line and deep
// at its bottom (t from 0 to 1).
void goldRamp(float t, uint8_t* rgb)
{
    t = std::clamp(t, 0.0f, 1.0f);
    rgb[0] = uint8_t(255.0f - 10.0f * t);
    rgb[1] = uint8_t(246.0f - 110.0f * t);
    rgb[2] = uint8_t(150.0f - 140.0f * t);
}

std::vector<uint32_t> characterSet()
{
    std::vector<uint32_t> codes;
    for (uint32_t c = 0x20; c <= 0x7E; ++c) // ASCII, "?" included
        codes.push_back(c);
    for (uint32_t c = 0xA0; c <= 0xFF; ++c) // Latin-1
        codes.push_back(c);
    for (uint32_t c = 0x400; c <= 0x45F; ++c) // Cyrillic
        codes.push_back(c);
    // Punctuation of Russian texts: dashes, quotes, numero sign, ellipsis.
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x201Eu, 0x2116u, 0x2026u})
        codes.push_back(c);
    return codes;
}

void fail(const std::string& message)
{
    std::fprintf(stderr, "FontGenerator: %s\n", message.c_str());
    std::exit(1);
}

void makeDirs(const std::string& path)
{
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), 0777);
}

// One rendered glyph: RGBA pixels, white fill, with a black rim when outlined.
struct Glyph {
    uint32_t code = 0;
    int width = 0, height = 0;
    int left = 0, top = 0; // bitmap origin relative to pen and baseline
    int advance = 0;
    std::vector<uint8_t> rgba;
    int x = 0, y = 0; // place in the atlas
};

std::vector<uint8_t> coverage(const FT_Bitmap& bm)
{
    std::vector<uint8_t> out(size_t(bm.width) * bm.rows);
    for (unsigned r = 0; r < bm.rows; ++r)
        for (unsigned c = 0; c < bm.width; ++c)
            out[size_t(r) * bm.width + c] = bm.buffer[ptrdiff_t(r) * bm.pitch + c];
    return out;
}

FT_BitmapGlyph renderGlyph(FT_Face face, uint32_t code, FT_Stroker stroker)
{
    if (FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0)
        return nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return nullptr;
    if (stroker && glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_LIGHT, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    return reinterpret_cast<FT_BitmapGlyph>(glyph);
}

Glyph makeGlyph(FT_Face face, uint32_t code, FT_Stroker stroker, int outline)
{
    Glyph g;
    g.code = code;
    FT_BitmapGlyph fill = renderGlyph(face, code, nullptr);
    if (!fill)
        fail("cannot render character " + std::to_string(code));
    g.advance = int((face->glyph->advance.x + 32) >> 6) + outline;
    if (code == 0x20 || code == 0xA0)
        g.advance = std::max(g.advance, int(std::lround(0.4 * double(face->size->metrics.x_ppem))) + outline);
    if (!stroker) {
        g.width = int(fill->bitmap.width);
        g.height = int(fill->bitmap.rows);
        g.left = fill->left;
        g.top = fill->top;
        std::vector<uint8_t> a = coverage(fill->bitmap);
        g.rgba.resize(a.size() * 4);
        for (size_t i = 0; i < a.size(); ++i) {
            g.rgba[i * 4 + 0] = g.rgba[i * 4 + 1] = g.rgba[i * 4 + 2] = 255;
            g.rgba[i * 4 + 3] = a[i];
        }
        FT_Done_Glyph(reinterpret_cast<FT_Glyph>(fill));
        return g;
    }
    FT_BitmapGlyph rim = renderGlyph(face, code, stroker);
    if (!rim)
        fail("cannot stroke character " + std::to_string(code));
    // The rim's bitmap encloses the fill's; the fill is laid over it.
    g.width = int(rim->bitmap.width);
    g.height = int(rim->bitmap.rows);
    g.left = rim->left + outline;
    g.top = rim->top;
    std::vector<uint8_t> ra = coverage(rim->bitmap);
    std::vector<uint8_t> fa = coverage(fill->bitmap);
    const int dx = fill->left - rim->left, dy = rim->top - fill->top;
    g.rgba.assign(ra.size() * 4, 0);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            const size_t i = size_t(y) * g.width + x;
            const int fx = x - dx, fy = y - dy;
            int f = 0;
            if (fx >= 0 && fy >= 0 && fx < int(fill->bitmap.width) && fy < int(fill->bitmap.rows))
                f = fa[size_t(fy) * fill->bitmap.width + fx];
            const int r = ra[i];
            // White fill over black rim: colour is the fill's share.
            const int alpha = std::max(f, r);
            const int grey = alpha ? f * 255 / alpha : 0;
            g.rgba[i * 4 + 0] = g.rgba[i * 4 + 1] = g.rgba[i * 4 + 2] = uint8_t(grey);
            g.rgba[i * 4 + 3] = uint8_t(alpha);
        }
    }
    FT_Done_Glyph(reinterpret_cast<FT_Glyph>(fill));
    FT_Done_Glyph(reinterpret_cast<FT_Glyph>(rim));
    return g;
}

void pngWriteData(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void pngFlush(png_structp) {}

void writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba)
{
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        fail("cannot encode " + path);
    png_set_write_fn(png, &out, pngWriteData, pngFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgba.data() + size_t(y) * width * 4);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size())
        fail("cannot write " + path);
    std::fclose(f);
}

// Shelf packing, tallest glyphs first; one pixel of air around each glyph so
// filtering never picks up a neighbour.
int pack(std::vector<Glyph>& glyphs, int atlasWidth)
{
    std::vector<Glyph*> order;
    for (auto& g : glyphs)
        order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    int x = 1, y = 1, shelf = 0;
    for (Glyph* g : order) {
        if (x + g->width + 1 > atlasWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + 1;
        shelf = std::max(shelf, g->height);
    }
    int height = 1;
    while (height < y + shelf + 1)
        height *= 2;
    return height;
}

void writeFont(FT_Library library, const std::string& outDir, const std::string& ttf, const Face& family)
{
    const Style style = family.style;
    FT_Face face = nullptr;
    if (FT_New_Face(library, ttf.c_str(), 0, &face) != 0)
        fail("cannot open " + ttf);
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(family.pixelSize)) != 0)
        fail("cannot size " + ttf);

    const int outline = style == Style::Outlined ? 2 : 0;
    FT_Stroker stroker = nullptr;
    if (outline) {
        FT_Stroker_New(library, &stroker);
        FT_Stroker_Set(stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }

    const std::vector<uint32_t> codes = characterSet();
    std::vector<Glyph> glyphs;
    for (uint32_t code : codes)
        if (FT_Get_Char_Index(face, code) != 0)
            glyphs.push_back(makeGlyph(face, code, stroker, outline));
    if (stroker)
        FT_Stroker_Done(stroker);

    const int ascender = int((face->size->metrics.ascender + 63) >> 6) + outline;
    const int lineHeight = int((face->size->metrics.height + 63) >> 6) + 2 * outline;

    // Fill colours other than white are baked into the glyphs.
    for (Glyph& g : glyphs) {
        if (family.fill == Fill::White)
            continue;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                uint8_t* p = &g.rgba[(size_t(y) * size_t(g.width) + size_t(x)) * 4];
                uint8_t rgb[3] = {family.colour[0], family.colour[1], family.colour[2]};
                if (family.fill == Fill::Gradient)
                    goldRamp(float(ascender - g.top + y) / float(std::max(1, lineHeight)), rgb);
                for (int k = 0; k < 3; ++k)
                    p[k] = uint8_t(p[k] * rgb[k] / 255);
            }
    }

    const int atlasWidth = family.pixelSize >= 40 ? 1024 : 512;
    const int atlasHeight = pack(glyphs, atlasWidth);
    std::vector<uint8_t> atlas(size_t(atlasWidth) * atlasHeight * 4, 0);
    for (const Glyph& g : glyphs)
        for (int y = 0; y < g.height; ++y)
            std::copy_n(g.rgba.data() + size_t(y) * g.width * 4, size_t(g.width) * 4,
                        atlas.data() + (size_t(g.y + y) * atlasWidth + g.x) * 4);

    const std::string base = family.name;
    writePng(outDir + "/" + base + ".png", atlasWidth, atlasHeight, atlas);

    // The pairs of the face's "kern" table, unhinted and
    // rounded to whole pixels.
    std::vector<std::string> kernings;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& a : glyphs) {
            const FT_UInt ia = FT_Get_Char_Index(face, a.code);
            for (const Glyph& b : glyphs) {
                FT_Vector k{0, 0};
                if (FT_Get_Kerning(face, ia, FT_Get_Char_Index(face, b.code), FT_KERNING_UNFITTED, &k) != 0)
                    continue;
                const int amount = int(std::lround(double(k.x) / 64.0));
                if (amount != 0)
                    kernings.push_back("kerning first=" + std::to_string(a.code) + " second=" +
                                       std::to_string(b.code) + " amount=" + std::to_string(amount));
            }
        }
    }

    const std::string fnt = outDir + "/" + base + ".fnt";
    FILE* f = std::fopen(fnt.c_str(), "w");
    if (!f)
        fail("cannot write " + fnt);
    std::fprintf(f,
                 "info face=\"%s\" size=%d bold=%d italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
                 "padding=0,0,0,0 spacing=1,1 outline=%d\n",
                 face->family_name, family.pixelSize, style == Style::Bold ? 1 : 0, outline);
    std::fprintf(f, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight, ascender,
                 atlasWidth, atlasHeight);
    std::fprintf(f, "page id=0 file=\"%s.png\"\n", base.c_str());
    std::fprintf(f, "chars count=%zu\n", glyphs.size());
    for (const Glyph& g : glyphs)
        std::fprintf(f, "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
                     g.code, g.x, g.y, g.width, g.height, g.left, ascender - g.top, g.advance);
    std::fprintf(f, "kernings count=%zu\n", kernings.size());
    for (const auto& k : kernings)
        std::fprintf(f, "%s\n", k.c_str());
    if (std::fclose(f) != 0)
        fail("cannot write " + fnt);
    FT_Done_Face(face);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: FontGenerator <output folder> <regular .ttf> <bold .ttf>\n");
        return 2;
    }
    const std::string outDir = argv[1];
    makeDirs(outDir);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        fail("cannot start FreeType");
    for (const Face& face : kFaces)
        writeFont(library, outDir, face.style == Style::Bold ? argv[3] : argv[2], face);
    FT_Done_FreeType(library);
    return 0;
}

// Draws the GUI bundle from the manifest files of this folder: the GUI atlas
// ("static/data/atlas_gui.png" + ".plist", frame format 2) with every picture
// and nine-slice piece the code names, one locale atlas per client language,
// the loose pictures that static data names, and the sounds
// ("sounds/<name>.ogg"). The output depends only on the manifest and the font
// files: the same input gives the same bytes.
//
// Usage: GuiBundle <manifest folder> <bundle folder> <Latin .ttf> <CJK .ttc>
//
// Manifest lines: "name kind size look [caption=TEXT] [dest=atlas|loose|locale]"
//   picture    name WxH look          one picture of that size in atlas pixels
//   nine:C,E,WxH prefix ... look      nine pieces prefix + "TL.png" ... "C.png":
//                                     C x C corners, edges E long, a W x H centre
// Options: top=N makes the top row of pieces N high (a header band), air=N
// leaves the lowest N rows of the bottom pieces transparent (what lies under
// the frame's lower edge shows through), count=N writes N pictures, "%i" in
// the name standing for 0 ... N-1.
//   sound      name                   a short tone
//   movie      name                   the SWF writer's movie for that path
//                                     (tools/SwfWriter: the dice movie's
//                                     symbols, else one class-linked panel)
#include <ft2build.h>
#include FT_FREETYPE_H

#include <jpeglib.h>

#include "../common/PngEncode.h"
#include "SwfWriter/SwfStandIns.h"
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

void fail(const std::string& message)
{
    std::fprintf(stderr, "GuiBundle: %s\n", message.c_str());
    std::exit(1);
}

void makeDirs(const std::string& path)
{
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), 0777);
}

void makeParentDirs(const std::string& file)
{
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos)
        makeDirs(file.substr(0, slash));
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    makeParentDirs(path);
    // Unchanged files keep their time stamps, so the build does not redo
    // what depends on them.
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes)
                return;
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        fail("cannot write " + path);
    if (std::fclose(f) != 0)
        fail("cannot write " + path);
}

void writeText(const std::string& path, const std::string& text)
{
    writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

uint32_t hashOf(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// --- Pictures ----------------------------------------------------------------

struct Rgb {
    int r, g, b;
};

Rgb shade(Rgb c, float f)
{
    auto ch = [f](int v) { return std::clamp(int(std::lround(float(v) * f)), 0, 255); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

Rgb lighten(Rgb c, float f)
{
    auto ch = [f](int v) { return std::clamp(int(std::lround(float(v) + (255.0f - float(v)) * f)), 0, 255); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int width, int height) : w(width), h(height), rgba(size_t(width) * size_t(height) * 4, 0) {}

    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
    void set(int x, int y, Rgb c, int a = 255)
    {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        uint8_t* p = at(x, y);
        p[0] = uint8_t(c.r);
        p[1] = uint8_t(c.g);
        p[2] = uint8_t(c.b);
        p[3] = uint8_t(a);
    }
    // Source-over blending of a straight-alpha colour.
    void blend(int x, int y, Rgb c, int a)
    {
        if (x < 0 || y < 0 || x >= w || y >= h || a <= 0)
            return;
        uint8_t* p = at(x, y);
        const int da = p[3];
        const int oa = a + da * (255 - a) / 255;
        if (oa == 0)
            return;
        auto mix = [&](int s, int d) { return (s * a + d * da * (255 - a) / 255) / oa; };
        p[0] = uint8_t(mix(c.r, p[0]));
        p[1] = uint8_t(mix(c.g, p[1]));
        p[2] = uint8_t(mix(c.b, p[2]));
        p[3] = uint8_t(oa);
    }
    Image crop(int x0, int y0, int cw, int ch) const
    {
        Image out(cw, ch);
        for (int y = 0; y < ch; ++y)
            std::memcpy(&out.rgba[size_t(y) * size_t(cw) * 4], &rgba[(size_t(y0 + y) * size_t(w) + size_t(x0)) * 4],
                        size_t(cw) * 4);
        return out;
    }
};

// A framed plate: 2-px rim, 2-px bevel (light on the top and left, dark on
// the bottom and right), flat fill. Every row and column has the same cross
// section away from the corners, so cut pieces join without seams.
void drawPlate(Image& img, Rgb fill, Rgb rim, bool roundCorners)
{
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const int dl = x, dr = img.w - 1 - x, dt = y, db = img.h - 1 - y;
            const int d = std::min(std::min(dl, dr), std::min(dt, db));
            if (roundCorners && std::min(dl, dr) + std::min(dt, db) < 2)
                continue;
            Rgb c = fill;
            if (d < 2)
                c = rim;
            else if (d < 4)
                c = (dt == d || dl == d) ? lighten(fill, 0.45f) : shade(fill, 0.7f);
            img.set(x, y, c);
        }
}

void drawDisc(Image& img, Rgb fill, Rgb rim)
{
    const float cx = float(img.w) / 2.0f, cy = float(img.h) / 2.0f;
    const float r = std::min(cx, cy) - 0.5f;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > r + 0.5f)
                continue;
            const int a = d > r - 0.5f ? int((r + 0.5f - d) * 255.0f) : 255;
            Rgb c = d > r - 2.0f ? rim : (dy < -r * 0.3f ? lighten(fill, 0.3f) : fill);
            img.blend(x, y, c, a);
        }
}

void drawTriangle(Image& img, const std::string& dir, Rgb fill)
{
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float u = (float(x) + 0.5f) / float(img.w), v = (float(y) + 0.5f) / float(img.h);
            // Map to "pointing right": u along the arrow, v across it.
            if (dir == "left")
                u = 1.0f - u;
            else if (dir == "up") {
                const float t = u;
                u = 1.0f - v;
                v = t;
            } else if (dir == "down") {
                const float t = u;
                u = v;
                v = t;
            }
            const float half = 0.5f * (1.0f - u) * 0.9f;
            if (u > 0.1f && u < 0.95f && std::fabs(v - 0.5f) < half)
                img.set(x, y, std::fabs(v - 0.5f) > half - 0.08f ? shade(fill, 0.5f) : fill);
        }
}

void drawThickLine(Image& img, float x0, float y0, float x1, float y1, float width, Rgb c)
{
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float vx = x1 - x0, vy = y1 - y0;
            const float len2 = vx * vx + vy * vy;
            float t = len2 > 0.0f ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float dx = px - (x0 + t * vx), dy = py - (y0 + t * vy);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < width / 2.0f + 0.5f)
                img.blend(x, y, c, d < width / 2.0f - 0.5f ? 255 : int((width / 2.0f + 0.5f - d) * 255.0f));
        }
}

// --- Text ----------------------------------------------------------------------

std::vector<uint32_t> decodeUtf8(const std::string& s)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}

class TextPainter {
public:
    TextPainter(FT_Library lib, const std::string& path)
    {
        if (FT_New_Face(lib, path.c_str(), 0, &face_) != 0)
            fail("cannot open " + path);
    }
    ~TextPainter() { FT_Done_Face(face_); }

    int width(const std::vector<uint32_t>& text, int px)
    {
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(px));
        int w = 0;
        for (uint32_t c : text)
            if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) == 0)
                w += int((face_->glyph->advance.x + 32) >> 6);
        return w;
    }

    // Draws the text centred in the image, shrunk until it fits the width.
    void drawCentered(Image& img, const std::string& utf8, int px, Rgb color, int centerY)
    {
        const auto text = decodeUtf8(utf8);
        while (px > 6 && width(text, px) > img.w - 4)
            --px;
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(px));
        const int total = width(text, px);
        int penX = std::max(2, (img.w - total) / 2);
        const int ascender = int(face_->size->metrics.ascender >> 6);
        const int descender = int(-(face_->size->metrics.descender >> 6));
        const int baseline = centerY + (ascender - descender) / 2;
        for (uint32_t c : text) {
            if (FT_Load_Char(face_, c, FT_LOAD_RENDER) != 0)
                continue;
            const FT_GlyphSlot g = face_->glyph;
            for (unsigned r = 0; r < g->bitmap.rows; ++r)
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    const int a = g->bitmap.buffer[ptrdiff_t(r) * g->bitmap.pitch + ptrdiff_t(col)];
                    const int x = penX + g->bitmap_left + int(col);
                    const int y = baseline - g->bitmap_top + int(r);
                    img.blend(x, y, color, a);
                }
            penX += int((g->advance.x + 32) >> 6);
        }
    }

private:
    FT_Face face_ = nullptr;
};

// --- Manifest --------------------------------------------------------------------

struct Entry {
    std::string name;
    std::string kind; // picture, nine, sound, movie
    std::string look;
    std::string caption;
    std::string dest = "atlas";
    int w = 0, h = 0;
    int corner = 0, edge = 0, centreW = 0, centreH = 0;
    int top = 0, air = 0, count = 0;
    int index = 0; // of a numbered picture
};

bool parseSize(const std::string& s, int& w, int& h)
{
    return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 2048 && h <= 2048;
}

std::vector<Entry> readManifest(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        fail("cannot read " + path);
    std::vector<Entry> out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Entry e;
        std::string token;
        fields >> e.name >> e.kind;
        const std::string where = path + ":" + std::to_string(number);
        if (e.kind == "sound" || e.kind == "movie") {
            out.push_back(e);
            continue;
        }
        if (e.kind == "picture") {
            fields >> token;
            if (!parseSize(token, e.w, e.h))
                fail(where + ": bad size");
        } else if (e.kind.rfind("nine:", 0) == 0) {
            if (std::sscanf(e.kind.c_str(), "nine:%d,%d,%dx%d", &e.corner, &e.edge, &e.centreW, &e.centreH) != 4 ||
                e.corner <= 0 || e.edge <= 0 || e.centreW <= 0 || e.centreH <= 0 || e.centreW > 2048 ||
                e.centreH > 2048 || e.corner > 256 || e.edge > 256)
                fail(where + ": bad nine-slice sizes");
            e.kind = "nine";
        } else {
            fail(where + ": unknown kind " + e.kind);
        }
        fields >> e.look;
        // Options: caption=TEXT (the rest of the line when it holds spaces) and dest=.
        std::string rest;
        std::getline(fields, rest);
        std::istringstream opts(rest);
        while (opts >> token) {
            if (token.rfind("dest=", 0) == 0)
                e.dest = token.substr(5);
            else if (token.rfind("top=", 0) == 0)
                e.top = std::atoi(token.c_str() + 4);
            else if (token.rfind("air=", 0) == 0)
                e.air = std::atoi(token.c_str() + 4);
            else if (token.rfind("count=", 0) == 0)
                e.count = std::atoi(token.c_str() + 6);
            else if (token.rfind("caption=", 0) == 0)
                e.caption = token.substr(8);
        }
        if (e.top < 0 || e.top > 512 || e.air < 0 || (e.kind == "nine" && e.air >= e.corner) || e.count < 0 ||
            e.count > 10)
            fail(where + ": bad top, air or count");
        if (e.count > 0) {
            const size_t at = e.name.find("%i");
            if (at == std::string::npos)
                fail(where + ": count= needs %i in the name");
            for (int i = 0; i < e.count; ++i) {
                Entry one = e;
                one.name.replace(at, 2, std::to_string(i));
                one.index = i;
                out.push_back(one);
            }
            continue;
        }
        out.push_back(e);
    }
    return out;
}

// --- Looks -------------------------------------------------------------------------

Rgb hueOf(const std::string& word)
{
    static const std::map<std::string, Rgb> hues = {
        {"yellow", {236, 188, 58}}, {"green", {96, 176, 72}},    {"darkgreen", {44, 112, 60}},
        {"red", {204, 64, 52}},     {"blue", {72, 124, 206}},    {"parchment", {232, 212, 166}},
        {"panel", {70, 58, 50}},    {"edit", {250, 250, 244}},   {"title", {160, 108, 54}},
        {"tab", {206, 164, 92}},    {"rail", {84, 72, 62}},      {"slider", {208, 176, 104}},
        {"white", {250, 250, 250}}, {"gold", {240, 200, 64}},    {"silver", {204, 204, 214}},
        {"bronze", {192, 122, 62}}, {"real", {84, 184, 232}},    {"banner", {226, 176, 66}},
        {"lightyellow", {246, 232, 184}}, {"lightgreen", {204, 236, 170}}, {"darkyellow", {214, 178, 104}},
        {"dark", {74, 52, 36}},
    };
    auto it = hues.find(word);
    if (it != hues.end())
        return it->second;
    // A hue per family of pictures, from the family's name.
    const uint32_t h = hashOf(word);
    return {70 + int(h % 150), 70 + int((h >> 8) % 150), 70 + int((h >> 16) % 150)};
}

Rgb rimOf(const std::string& look)
{
    if (look == "parchment")
        return {110, 70, 40};
    if (look == "panel" || look == "rail")
        return {28, 22, 18};
    if (look == "edit")
        return {120, 110, 100};
    if (look == "lightgreen")
        return {46, 112, 40};
    if (look == "dark")
        return {30, 20, 12};
    return {60, 40, 24};
}

std::string folderOf(const std::string& name)
{
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? "" : name.substr(0, slash);
}

std::string shortName(const std::string& name)
{
    std::string s = name.substr(name.rfind('/') + 1);
    const size_t dot = s.rfind('.');
    return dot == std::string::npos ? s : s.substr(0, dot);
}

// The fill of a bar piece: its colour follows the words of its name.
Rgb barHue(const std::string& name)
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find("white") != std::string::npos)
        return hueOf("white");
    if (lower.find("green") != std::string::npos)
        return hueOf("green");
    if (lower.find("blue") != std::string::npos || lower.find("mana") != std::string::npos)
        return hueOf("blue");
    if (lower.find("red") != std::string::npos || lower.find("hp") != std::string::npos ||
        lower.find("health") != std::string::npos)
        return hueOf("red");
    return hueOf("gold");
}

// The login panel: parchment under a dark header band that fills the top row
// of pieces (the logo and the light page title stand on it), a gold line
// between them.
void drawHeaderPanel(Image& img, int headerHeight)
{
    drawPlate(img, hueOf("parchment"), rimOf("parchment"), false);
    const Rgb header{62, 42, 28}, line{196, 150, 72};
    for (int y = 4; y < headerHeight && y < img.h - 4; ++y)
        for (int x = 4; x < img.w - 4; ++x)
            img.set(x, y, y >= headerHeight - 3 ? line : header);
}

void drawNineWhole(Image& img, const Entry& e)
{
    const std::string& look = e.look;
    if (look == "login-panel") {
        drawHeaderPanel(img, e.top > 0 ? e.top : e.corner);
        return;
    }
    if (look.rfind("button-", 0) == 0) {
        drawPlate(img, hueOf(look.substr(7)), {60, 40, 24}, true);
        return;
    }
    if (look == "bar-back") {
        drawPlate(img, {40, 34, 30}, {20, 16, 12}, true);
        return;
    }
    if (look == "bar-fill") {
        drawPlate(img, barHue(e.name), shade(barHue(e.name), 0.5f), true);
        return;
    }
    drawPlate(img, hueOf(look), rimOf(look), look != "parchment");
}

// The game's emblem: a gold disc with a dark letter in the middle of a
// transparent picture. Its top rows stay empty (the logo row reaches above
// its frame) and so do its lowest (the page title overlaps the logo).
void drawLogo(Image& img, TextPainter& text)
{
    const int top = img.h / 10, bottom = img.h / 6;
    const int emblem = std::min(img.w, img.h - top - bottom);
    Image disc(emblem, emblem);
    drawDisc(disc, hueOf("banner"), {72, 44, 20});
    text.drawCentered(disc, "T", emblem * 3 / 5, {72, 44, 20}, emblem / 2);
    const int x0 = (img.w - emblem) / 2, y0 = top;
    for (int y = 0; y < emblem; ++y)
        for (int x = 0; x < emblem; ++x) {
            const uint8_t* p = disc.at(x, y);
            img.blend(x0 + x, y0 + y, {p[0], p[1], p[2]}, p[3]);
        }
}

// Gold letters with a dark rim on a transparent picture.
void drawWordmark(Image& img, TextPainter& text, const std::string& word)
{
    const int px = img.h * 2 / 3;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            Image shifted(img.w, img.h);
            text.drawCentered(shifted, word, px, {48, 28, 12}, img.h / 2);
            for (int y = 0; y < img.h; ++y)
                for (int x = 0; x < img.w; ++x) {
                    const uint8_t* p = shifted.at(x, y);
                    img.blend(x + dx, y + dy, {p[0], p[1], p[2]}, p[3]);
                }
        }
    text.drawCentered(img, word, px, hueOf("banner"), img.h / 2);
}

// A login picture: a sky of one colour per number over darker hills, so that
// each number is told apart at the picture's left middle.
void drawSplash(Image& img, int index)
{
    static const Rgb kSky[3] = {{40, 70, 110}, {90, 60, 30}, {30, 90, 60}};
    const Rgb sky = kSky[index % 3];
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const float u = float(x) / float(img.w);
            const float far = 0.72f + 0.05f * std::sin(u * 7.0f + float(index)) + 0.02f * std::sin(u * 23.0f);
            const float near = 0.84f + 0.04f * std::sin(u * 4.0f + 2.0f * float(index));
            const float v = float(y) / float(img.h);
            img.set(x, y, v > near ? shade(sky, 0.35f) : v > far ? shade(sky, 0.6f) : sky);
        }
}

Image drawPicture(const Entry& e, TextPainter& text, const std::string& captionExtra)
{
    Image img(e.w, e.h);
    const std::string& look = e.look;
    if (look == "logo") {
        drawLogo(img, text);
        return img;
    }
    if (look == "wordmark") {
        drawWordmark(img, text, e.caption.empty() ? "TARVENOR" : e.caption);
        return img;
    }
    if (look == "splash") {
        drawSplash(img, e.index);
        return img;
    }
    const std::string family = folderOf(e.name);
    bool lightText = false;
    if (look == "plate" || look == "banner") {
        const Rgb fill = look == "banner" ? hueOf("banner") : hueOf(family);
        drawPlate(img, fill, shade(fill, 0.4f), true);
        lightText = fill.r + fill.g + fill.b < 330;
    } else if (look == "icon" || look.rfind("disc-", 0) == 0) {
        const Rgb fill = look == "icon" ? hueOf(family) : hueOf(look.substr(5));
        drawDisc(img, fill, shade(fill, 0.45f));
        lightText = fill.r + fill.g + fill.b < 330;
    } else if (look.rfind("coin-", 0) == 0) {
        const Rgb fill = hueOf(look.substr(5));
        drawDisc(img, fill, shade(fill, 0.6f));
    } else if (look.rfind("arrow-", 0) == 0) {
        drawTriangle(img, look.substr(6), {236, 188, 58});
    } else if (look == "check") {
        const float w = float(e.w), h = float(e.h);
        drawThickLine(img, w * 0.15f, h * 0.55f, w * 0.42f, h * 0.8f, std::max(2.0f, w / 8.0f), {60, 170, 60});
        drawThickLine(img, w * 0.42f, h * 0.8f, w * 0.85f, h * 0.2f, std::max(2.0f, w / 8.0f), {60, 170, 60});
    } else if (look == "cross") {
        drawDisc(img, {196, 60, 48}, {90, 24, 20});
        const float w = float(e.w), h = float(e.h);
        drawThickLine(img, w * 0.3f, h * 0.3f, w * 0.7f, h * 0.7f, std::max(2.0f, w / 10.0f), {255, 255, 255});
        drawThickLine(img, w * 0.7f, h * 0.3f, w * 0.3f, h * 0.7f, std::max(2.0f, w / 10.0f), {255, 255, 255});
    } else if (look.rfind("selected-", 0) == 0) {
        // A chosen picture: its hue inside a bright rim.
        drawPlate(img, hueOf(look.substr(9)), {255, 244, 150}, true);
    } else if (look.rfind("flat-", 0) == 0 && look.size() == 11) {
        // A bevelled plate of one colour of its own, so that a screenshot
        // tells the picture apart by its middle.
        const unsigned long v = std::strtoul(look.substr(5).c_str(), nullptr, 16);
        const Rgb fill{int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
        drawPlate(img, fill, {40, 26, 16}, true);
        return img;
    } else if (look.rfind("shadow-", 0) == 0) {
        // Black, strongest at the named side, fading to nothing.
        const std::string side = look.substr(7);
        for (int y = 0; y < e.h; ++y)
            for (int x = 0; x < e.w; ++x) {
                float t = side == "top" ? float(y) / float(e.h) : side == "bottom" ? float(e.h - 1 - y) / float(e.h)
                          : side == "left" ? float(x) / float(e.w) : float(e.w - 1 - x) / float(e.w);
                img.set(x, y, {0, 0, 0}, int((1.0f - t) * 160.0f));
            }
    } else {
        drawPlate(img, hueOf(look), rimOf(look), true);
    }
    if (e.h >= 24 && look.rfind("shadow-", 0) != 0) {
        std::string caption = e.caption.empty() ? shortName(e.name) : e.caption;
        if (!captionExtra.empty()) {
            const int half = e.h / 4;
            text.drawCentered(img, caption, std::clamp(e.h / 4, 8, 12), lightText ? Rgb{255, 255, 255} : Rgb{20, 16, 12},
                              e.h / 2 - half / 2 - 1);
            text.drawCentered(img, captionExtra, std::clamp(e.h / 4, 8, 12),
                              lightText ? Rgb{255, 255, 255} : Rgb{20, 16, 12}, e.h / 2 + half);
        } else {
            text.drawCentered(img, caption, std::clamp(e.h / 4, 8, 11), lightText ? Rgb{255, 255, 255} : Rgb{20, 16, 12},
                              e.h / 2);
        }
    }
    return img;
}

// --- PNG, JPEG --------------------------------------------------------------------

std::vector<uint8_t> encodePng(const Image& img)
{
    std::vector<uint8_t> out = encodeRgbaPng(img.w, img.h, img.rgba.data(), 6);
    if (out.empty())
        fail("cannot encode a PNG");
    return out;
}

std::vector<uint8_t> encodeJpeg(const Image& img)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = JDIMENSION(img.w);
    cinfo.image_height = JDIMENSION(img.h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 88, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t(img.w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < img.w; ++x) {
            const uint8_t* p = &img.rgba[(size_t(y) * size_t(img.w) + size_t(x)) * 4];
            // Transparent corners become black on an opaque picture.
            for (int k = 0; k < 3; ++k)
                row[size_t(x) * 3 + size_t(k)] = uint8_t(p[k] * p[3] / 255);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

// --- Atlas -------------------------------------------------------------------------

struct Frame {
    std::string name;
    Image image;
    int x = 0, y = 0;
};

// Shelf packing of cells one pixel larger than the frame on every side (the
// two-pixel gutters between frames hold the frames' extruded edges). Returns
// the used height, or -1 when a frame is wider than the page.
int packShelves(std::vector<Frame*>& order, int width)
{
    int x = 0, y = 0, shelf = 0;
    for (Frame* f : order) {
        const int cw = f->image.w + 2, ch = f->image.h + 2;
        if (cw > width)
            return -1;
        if (x + cw > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        f->x = x + 1;
        f->y = y + 1;
        x += cw;
        shelf = std::max(shelf, ch);
    }
    return y + shelf;
}

int nextPow2(int v)
{
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

void writeAtlas(std::vector<Frame>& frames, const std::string& bundleDir, const std::string& base)
{
    std::vector<Frame*> order;
    for (auto& f : frames)
        order.push_back(&f);
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) {
        if (a->image.h != b->image.h)
            return a->image.h > b->image.h;
        return a->name < b->name;
    });
    // The smallest power-of-two page that holds everything.
    int bestW = 0, bestH = 0;
    for (int w = 64; w <= 4096; w *= 2) {
        const int used = packShelves(order, w);
        if (used < 0)
            continue;
        const int h = nextPow2(std::max(used, 1));
        if (h > 4096)
            continue;
        if (bestW == 0 || int64_t(w) * h < int64_t(bestW) * bestH ||
            (int64_t(w) * h == int64_t(bestW) * bestH && std::abs(w - h) < std::abs(bestW - bestH))) {
            bestW = w;
            bestH = h;
        }
    }
    if (bestW == 0)
        fail(base + ": the pictures do not fit one 4096 x 4096 page");
    packShelves(order, bestW);
    Image page(bestW, bestH);
    for (Frame* f : order) {
        const Image& im = f->image;
        for (int y = -1; y <= im.h; ++y)
            for (int x = -1; x <= im.w; ++x) {
                const int sx = std::clamp(x, 0, im.w - 1), sy = std::clamp(y, 0, im.h - 1);
                std::memcpy(page.at(f->x + x, f->y + y), &im.rgba[(size_t(sy) * size_t(im.w) + size_t(sx)) * 4], 4);
            }
    }
    std::vector<const Frame*> byName(order.begin(), order.end());
    std::sort(byName.begin(), byName.end(), [](const Frame* a, const Frame* b) { return a->name < b->name; });
    for (size_t i = 1; i < byName.size(); ++i)
        if (byName[i]->name == byName[i - 1]->name)
            fail(base + ": two pictures named " + byName[i]->name + " (a picture and a tileset piece?)");
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const Frame* f : byName) {
        const std::string size = "{" + std::to_string(f->image.w) + "," + std::to_string(f->image.h) + "}";
        plist += "<key>" + f->name + "</key>\n<dict>\n<key>frame</key>\n<string>{{" + std::to_string(f->x) + "," +
                 std::to_string(f->y) + "}," + size + "}</string>\n<key>offset</key>\n<string>{0,0}</string>\n" +
                 "<key>rotated</key>\n<false/>\n<key>sourceColorRect</key>\n<string>{{0,0}," + size +
                 "}</string>\n<key>sourceSize</key>\n<string>" + size + "</string>\n</dict>\n";
    }
    const std::string file = base.substr(base.rfind('/') + 1) + ".png";
    plist += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key>\n<integer>2</integer>\n"
             "<key>realTextureFileName</key>\n<string>" + file + "</string>\n<key>size</key>\n<string>{" +
             std::to_string(bestW) + "," + std::to_string(bestH) + "}</string>\n<key>textureFileName</key>\n<string>" +
             file + "</string>\n</dict>\n</dict>\n</plist>\n";
    writeBytes(bundleDir + "/" + base + ".png", encodePng(page));
    writeText(bundleDir + "/" + base + ".plist", plist);
}

// The nine pieces of a tileset cut from one drawn whole.
void addNinePieces(const Entry& e, std::vector<Frame>& frames)
{
    const int c = e.corner;
    const int t = e.top > 0 ? e.top : c; // the top row's height
    const int W = 2 * c + std::max(e.edge, e.centreW), H = t + c + std::max(e.edge, e.centreH);
    // The frame is drawn above the transparent rows of its lower edge.
    Image drawn(W, H - e.air);
    drawNineWhole(drawn, e);
    Image whole(W, H);
    std::copy(drawn.rgba.begin(), drawn.rgba.end(), whole.rgba.begin());
    struct Cut {
        const char* suffix;
        int x, y, w, h;
    };
    const Cut cuts[] = {
        {"TL.png", 0, 0, c, t},         {"TR.png", W - c, 0, c, t},     {"BL.png", 0, H - c, c, c},
        {"BR.png", W - c, H - c, c, c}, {"T.png", c, 0, e.edge, t},     {"B.png", c, H - c, e.edge, c},
        {"L.png", 0, t, c, e.edge},     {"R.png", W - c, t, c, e.edge}, {"C.png", c, t, e.centreW, e.centreH},
    };
    for (const Cut& cut : cuts)
        frames.push_back({e.name + cut.suffix, whole.crop(cut.x, cut.y, cut.w, cut.h)});
}

// --- Sounds ---------------------------------------------------------------------------

std::vector<uint8_t> encodeTone(const std::string& name)
{
    const uint32_t h = hashOf(name);
    const int rate = 22050;
    const float freq = 330.0f + float(h % 48) * 20.0f; // a pitch per name
    const int ms = 80 + int((h >> 8) % 121);             // 80..200 ms
    const int samples = rate * ms / 1000;

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.2f) != 0)
        fail("cannot start the Vorbis encoder");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, int(h & 0x7FFFFFFF));
    std::vector<uint8_t> out;
    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0)
        append(page);

    float** buffer = vorbis_analysis_buffer(&vd, samples);
    for (int i = 0; i < samples; ++i) {
        const float t = float(i) / float(rate);
        const float attack = std::min(1.0f, float(i) / (rate * 0.005f));
        const float release = std::min(1.0f, float(samples - i) / (rate * 0.03f));
        buffer[0][i] = 0.5f * attack * release * std::sin(2.0f * 3.14159265f * freq * t);
    }
    vorbis_analysis_wrote(&vd, samples);
    vorbis_analysis_wrote(&vd, 0);
    bool eos = false;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                append(page);
                eos = ogg_page_eos(&page) != 0;
            }
        }
    }
    while (ogg_stream_flush(&os, &page) != 0)
        append(page);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

struct Language {
    const char* code;
    const char* name; // in its own language
};

const Language kLanguages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"ru", "Русский"}, {"ja", "日本語"}, {"ko", "한국어"},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: GuiBundle <manifest folder> <bundle folder> <Latin .ttf> <CJK .ttc>\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string manifestDir = argv[1], bundleDir = argv[2];

    std::vector<std::string> manifests;
    if (DIR* d = ::opendir(manifestDir.c_str())) {
        while (dirent* ent = ::readdir(d)) {
            const std::string n = ent->d_name;
            if (n.size() > 9 && n.compare(n.size() - 9, 9, ".manifest") == 0)
                manifests.push_back(manifestDir + "/" + n);
        }
        ::closedir(d);
    }
    std::sort(manifests.begin(), manifests.end());
    if (manifests.empty())
        fail("no manifest in " + manifestDir);

    std::vector<Entry> entries;
    for (const auto& m : manifests)
        for (auto& e : readManifest(m))
            entries.push_back(std::move(e));

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        fail("cannot start FreeType");
    {
        TextPainter latin(library, argv[3]);
        TextPainter cjk(library, argv[4]);

        std::vector<Frame> gui;
        std::map<std::string, bool> seen;
        std::map<std::string, std::vector<Frame>> locale;
        for (const Entry& e : entries) {
            if (seen[e.kind + " " + e.name])
                continue;
            seen[e.kind + " " + e.name] = true;
            if (e.kind == "sound") {
                writeBytes(bundleDir + "/sounds/" + e.name + ".ogg", encodeTone(e.name));
            } else if (e.kind == "movie") {
                writeBytes(bundleDir + "/" + e.name, swfwriter::bundleMovie(e.name));
            } else if (e.kind == "nine") {
                addNinePieces(e, gui);
            } else if (e.dest == "locale") {
                for (const Language& lang : kLanguages) {
                    const std::string path = std::string("static/data/locale_") + lang.code + "/" + e.name;
                    locale[lang.code].push_back({path, drawPicture(e, cjk, lang.name)});
                }
            } else if (e.dest == "loose") {
                const Image img = drawPicture(e, latin, "");
                const bool jpeg = e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".jpg") == 0;
                writeBytes(bundleDir + "/" + e.name, jpeg ? encodeJpeg(img) : encodePng(img));
            } else {
                gui.push_back({e.name, drawPicture(e, latin, "")});
            }
        }
        writeAtlas(gui, bundleDir, "static/data/atlas_gui");
        for (auto& entry : locale)
            writeAtlas(entry.second, bundleDir, "static/data/atlas_locale_" + entry.first);
        std::printf("GuiBundle: %zu atlas frames, %zu locale atlases in %.0f ms\n", gui.size(), locale.size(),
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    FT_Done_FreeType(library);
    return 0;
}

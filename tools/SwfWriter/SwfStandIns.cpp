#include "SwfStandIns.h"

#include "SwfMovie.h"

#include <algorithm>
#include <map>

namespace swfwriter {

namespace {

// One flat colour per symbol, keyed "kind/symbol path".
const std::vector<std::pair<std::string, Rgba>> kColours = {
    {"area_back/Loc.back", {58, 110, 165, 255}},
    {"sub_area/Loc.back", {120, 160, 60, 255}},
    {"area_front/Loc.maps.part1.back", {230, 126, 34, 200}},
    {"area_front/Loc.maps.part2.back", {155, 89, 182, 200}},
    {"area_front/Loc.maps.part3.back", {26, 188, 156, 200}},
    {"area_front/Loc.maps.part1.flag", {192, 57, 43, 255}},
    {"area_front/Loc.maps.part2.flag", {243, 156, 18, 255}},
    {"area_front/Loc.maps.part3.flag", {39, 174, 96, 255}},
    {"area_front/Loc.objects.object1", {52, 73, 94, 255}},
    {"area_front/Loc.objects.object2", {127, 140, 141, 255}},
    {"area_front/Loc.objects.object3", {211, 84, 0, 255}},
    {"area_front/Loc.objects.object4", {142, 68, 173, 255}},
    {"area_object/object.selector", {255, 0, 255, 255}},
    {"area_object/object.empty.obj", {121, 85, 72, 255}},
    {"area_object/object.net.obj", {96, 125, 139, 255}},
    {"area_object/object.grow.obj", {139, 195, 74, 255}},
    {"area_object/object.grow1.obj", {76, 175, 80, 255}},
    {"area_object/object.ready.obj", {255, 235, 59, 255}},
    {"area_object/object.dead.obj", {66, 66, 66, 255}},
    {"area_object/object.fight.obj", {244, 67, 54, 255}},
    {"area_object/object.oppGrow.obj", {0, 150, 136, 255}},
    {"area_object/object.ready_dead.obj", {255, 152, 0, 255}},
    {"area_object/object.ready_oppGrow.obj", {205, 220, 57, 255}},
    {"area_object/object.ridge1", {93, 64, 55, 255}},
    {"area_object/object.ridge2", {109, 76, 65, 255}},
    {"area_object/object.ridge3", {141, 110, 99, 255}},
    {"area_object/object.ridge4", {161, 136, 127, 255}},
    {"area_object/object.ridge5", {188, 170, 164, 255}},
    {"area_object/object.ridge6", {62, 39, 35, 255}},
    {"bot/Bot.selector", {0, 255, 255, 255}},
    {"bot/Bot.idledown", {200, 30, 30, 255}},
    {"bot/Bot.idleup", {30, 200, 30, 255}},
    {"bot/Bot.moveup", {30, 30, 200, 255}},
    {"bot/Bot.movedown", {200, 200, 30, 255}},
    {"area_preloader/object", {150, 90, 40, 255}},
    {"dice/object.bg", {20, 80, 40, 255}},
    {"dice/object.d.v1.obj", {255, 255, 255, 255}},
    {"dice/object.d.v2.obj", {255, 205, 210, 255}},
    {"dice/object.d.v3.obj", {200, 230, 201, 255}},
    {"dice/object.d.v4.obj", {187, 222, 251, 255}},
    {"dice/object.d.v5.obj", {255, 249, 196, 255}},
    {"dice/object.d.v6.obj", {225, 190, 231, 255}},
    {"panel/main", {100, 100, 100, 255}},
    {"panel/bank", {212, 175, 55, 255}},
    {"panel/store", {70, 130, 180, 255}},
    {"panel/arena", {178, 34, 34, 255}},
};

Rgba colourOf(const std::string& key)
{
    for (const auto& c : kColours)
        if (c.first == key)
            return c.second;
    // Panels of other names: a colour from the name, the same on every run.
    uint32_t h = 2166136261u;
    for (unsigned char ch : key)
        h = (h ^ ch) * 16777619u;
    return Rgba{uint8_t(64 + (h & 0x7F)), uint8_t(64 + ((h >> 8) & 0x7F)), uint8_t(64 + ((h >> 16) & 0x7F)), 255};
}

const std::vector<std::string> kParts = {"part1", "part2", "part3"};
const int kFrontObjects = 4;
const std::vector<std::string> kObjectLabels = {"empty", "net",     "grow",       "grow1",        "ready",
                                                "dead",  "fight",   "oppGrow",    "ready_dead",   "ready_oppGrow"};
const int kRidges = 6;
const std::vector<std::string> kBotChildren = {"selector", "idledown", "idleup", "moveup", "movedown"};

Movie startMovie(int32_t width, int32_t height, bool compressed)
{
    Movie m(10);
    m.setFrameSize(Rect::pixels(0, 0, width, height));
    m.setFrameRate(24.0);
    m.setCompressed(compressed);
    m.fileAttributes(kActionScript3);
    m.setBackgroundColor(Rgba{0, 0, 0, 255});
    return m;
}

// The class-linked symbols exported and bound, then the root's one frame.
std::vector<uint8_t> finishMovie(Movie& m, const NamedIds& classes)
{
    if (!classes.empty()) {
        m.exportAssets(classes);
        m.symbolClass(classes);
    }
    m.showFrame();
    return m.bytes();
}

Placement placed(uint16_t id, uint16_t depth, const std::string& name, int32_t xPx = 0, int32_t yPx = 0)
{
    Placement p;
    p.characterId = id;
    p.depth = depth;
    p.name = name;
    if (xPx != 0 || yPx != 0)
        p.matrix = Matrix::translate(xPx * 20, yPx * 20);
    return p;
}

// A sprite whose first display-list entry is a shape filled with a flat
// bitmap: the pictures the location reads through their bitmap. Each kind is
// one the player gives an engine texture of its own (DefineBitsLossless goes
// through the render handler and has none, so no picture is written so).
enum class BitmapKind { Lossless2Rgb32, Lossless2Mapped, Jpeg2 };

uint16_t bitmapSprite(Movie& m, const Rgba& colour, BitmapKind kind, int32_t bw, int32_t bh, int32_t wPx, int32_t hPx)
{
    const Image img = Image::filled(bw, bh, colour);
    uint16_t bitmap = 0;
    switch (kind) {
    case BitmapKind::Lossless2Rgb32:
        bitmap = m.defineBitsLossless2(img, LosslessFormat::Rgb32);
        break;
    case BitmapKind::Lossless2Mapped:
        bitmap = m.defineBitsLossless2(img, LosslessFormat::ColorMapped8);
        break;
    case BitmapKind::Jpeg2:
        bitmap = m.defineBitsJpeg2(img, 90);
        break;
    }
    const uint16_t shape = m.defineBitmapRectangle(Rect::pixels(0, 0, wPx, hPx), bitmap, bw, bh);
    return m.defineSpriteOf(shape);
}

uint16_t boxSprite(Movie& m, const Rgba& colour, const Rect& r)
{
    return m.defineSpriteOf(m.defineRectangle(r, colour));
}

// "Loc" > "back": the background picture of a location or sub-location.
std::vector<uint8_t> locBackMovie(const std::string& kind, int32_t w, int32_t h, BitmapKind bitmap, bool compressed)
{
    Movie m = startMovie(w, h, compressed);
    const uint16_t back = bitmapSprite(m, colourOf(kind + "/Loc.back"), bitmap, 64, 40, w, h);
    Timeline loc;
    loc.placeObject2(placed(back, 1, "back"));
    loc.showFrame();
    const uint16_t locId = m.defineSprite(loc);
    return finishMovie(m, {{locId, "Loc"}});
}

std::vector<uint8_t> areaFrontMovie()
{
    Movie m = startMovie(1024, 640, true);
    Timeline maps;
    for (size_t i = 0; i < kParts.size(); ++i) {
        const std::string base = "area_front/Loc.maps." + kParts[i];
        const uint16_t back = bitmapSprite(m, colourOf(base + ".back"), BitmapKind::Lossless2Rgb32, 32, 20, 256, 160);
        const uint16_t flag = boxSprite(m, colourOf(base + ".flag"), Rect::pixels(-12, -40, 24, 40));
        Timeline part;
        // The first part's overlay is placed with the overlay blend mode
        // (13), the others plainly.
        Placement backPlace = placed(back, 1, "back", 10, 10);
        if (i == 0) {
            backPlace.blendMode = 13;
            part.placeObject3(backPlace);
        } else {
            part.placeObject2(backPlace);
        }
        part.placeObject2(placed(flag, 2, "flag", 120, 60));
        part.showFrame();
        const uint16_t partId = m.defineSprite(part);
        maps.placeObject2(placed(partId, uint16_t(i + 1), kParts[i], 40 + int32_t(i) * 320, 60));
    }
    maps.showFrame();
    const uint16_t mapsId = m.defineSprite(maps);

    Timeline objects;
    for (int k = 1; k <= kFrontObjects; ++k) {
        const std::string name = "object" + std::to_string(k);
        const uint16_t obj = boxSprite(m, colourOf("area_front/Loc.objects." + name), Rect::pixels(0, 0, 80, 60));
        objects.placeObject2(placed(obj, uint16_t(k), name, 100 + (k - 1) * 200, 440));
    }
    objects.showFrame();
    const uint16_t objectsId = m.defineSprite(objects);

    Timeline loc;
    loc.placeObject2(placed(mapsId, 1, "maps"));
    loc.placeObject2(placed(objectsId, 2, "objects"));
    loc.showFrame();
    const uint16_t locId = m.defineSprite(loc);
    return finishMovie(m, {{locId, "Loc"}});
}

// A sprite of `frames` frames showing one flat rectangle that moves up by
// two pixels a frame, so that its animation shows.
uint16_t bobbingSprite(Movie& m, const Rgba& colour, const Rect& r, int frames)
{
    const uint16_t shape = m.defineRectangle(r, colour);
    Timeline t;
    for (int f = 0; f < frames; ++f) {
        Placement p;
        p.depth = 1;
        if (f == 0) {
            p.characterId = shape;
        } else {
            p.move = true;
            p.matrix = Matrix::translate(0, -f * 40);
        }
        t.placeObject2(p);
        t.showFrame();
    }
    return m.defineSprite(t);
}

std::vector<uint8_t> areaObjectMovie()
{
    Movie m = startMovie(200, 200, false);
    const Rect body = Rect::pixels(-50, -90, 100, 90);
    const uint16_t selector = boxSprite(m, colourOf("area_object/object.selector"), body);
    std::vector<uint16_t> objs;
    for (const std::string& label : kObjectLabels)
        objs.push_back(bobbingSprite(m, colourOf("area_object/object." + label + ".obj"), body, 3));
    // The beds of a farm point group, "ridge" and the point's place, in a
    // row under the object; placed in the first frame, they stay in all.
    std::vector<uint16_t> ridges;
    for (int k = 1; k <= kRidges; ++k)
        ridges.push_back(
            boxSprite(m, colourOf("area_object/object.ridge" + std::to_string(k)), Rect::pixels(0, 0, 40, 24)));
    Timeline object;
    for (size_t i = 0; i < kObjectLabels.size(); ++i) {
        object.frameLabel(kObjectLabels[i]);
        if (i == 0) {
            object.placeObject2(placed(selector, 2, "selector"));
            for (int k = 1; k <= kRidges; ++k)
                object.placeObject2(placed(ridges[size_t(k - 1)], uint16_t(10 + k), "ridge" + std::to_string(k),
                                           -140 + (k - 1) * 48, 10));
        } else
            object.removeObject2(1);
        object.placeObject2(placed(objs[i], 1, "obj"));
        object.showFrame();
    }
    const uint16_t objectId = m.defineSprite(object);
    return finishMovie(m, {{objectId, "object"}});
}

std::vector<uint8_t> botMovie()
{
    Movie m = startMovie(200, 200, true);
    const Rect body = Rect::pixels(-24, -72, 48, 72);
    Timeline bot;
    for (size_t i = 0; i < kBotChildren.size(); ++i) {
        const Rgba colour = colourOf("bot/Bot." + kBotChildren[i]);
        const uint16_t child = kBotChildren[i] == "selector" ? boxSprite(m, colour, body) : bobbingSprite(m, colour, body, 4);
        bot.placeObject2(placed(child, uint16_t(i + 1), kBotChildren[i]));
    }
    bot.showFrame();
    const uint16_t botId = m.defineSprite(bot);
    return finishMovie(m, {{botId, "Bot"}});
}

std::vector<uint8_t> areaPreloaderMovie()
{
    Movie m = startMovie(800, 600, false);
    const uint16_t picture = bitmapSprite(m, colourOf("area_preloader/object"), BitmapKind::Jpeg2, 40, 25, 320, 200);
    m.frameLabel("object");
    m.placeObject2(placed(picture, 1, "object", 240, 200));
    return finishMovie(m, {{picture, "object"}});
}

std::vector<uint8_t> diceMovie()
{
    Movie m = startMovie(600, 400, false);
    const uint16_t bg = boxSprite(m, colourOf("dice/object.bg"), Rect::pixels(0, 0, 480, 320));
    Timeline die;
    for (int v = 1; v <= 6; ++v) {
        const std::string value = "v" + std::to_string(v);
        const uint16_t face = boxSprite(m, colourOf("dice/object.d." + value + ".obj"), Rect::pixels(0, 0, 56, 56));
        die.frameLabel(value);
        if (v > 1)
            die.removeObject2(1);
        die.placeObject2(placed(face, 1, "obj"));
        die.showFrame();
    }
    const uint16_t dieId = m.defineSprite(die);
    Timeline object;
    object.placeObject2(placed(bg, 1, "bg"));
    for (int n = 1; n <= 6; ++n)
        object.placeObject2(placed(dieId, uint16_t(1 + n), "d" + std::to_string(n), 24 + (n - 1) * 76, 132));
    object.showFrame();
    const uint16_t objectId = m.defineSprite(object);
    return finishMovie(m, {{objectId, "object"}});
}

} // namespace

const std::vector<std::string>& standInKinds()
{
    static const std::vector<std::string> kinds = {"area_back", "area_front",     "area_object", "bot",
                                                   "area_preloader", "sub_area", "dice"};
    return kinds;
}

std::vector<uint8_t> standInMovie(const std::string& kind)
{
    if (kind == "area_back")
        return locBackMovie(kind, 1024, 640, BitmapKind::Lossless2Rgb32, true);
    if (kind == "sub_area")
        return locBackMovie(kind, 640, 400, BitmapKind::Lossless2Mapped, false);
    if (kind == "area_front")
        return areaFrontMovie();
    if (kind == "area_object")
        return areaObjectMovie();
    if (kind == "bot")
        return botMovie();
    if (kind == "area_preloader")
        return areaPreloaderMovie();
    if (kind == "dice")
        return diceMovie();
    return {};
}

std::vector<uint8_t> panelMovie(const std::string& className)
{
    Movie m = startMovie(400, 300, false);
    const uint16_t panel = boxSprite(m, colourOf("panel/" + className), Rect::pixels(0, 0, 200, 120));
    return finishMovie(m, {{panel, className}});
}

const std::vector<WorldMovie>& worldMovies()
{
    static const std::vector<WorldMovie> movies = {
        {"area_back", "location/area_back.swf"},       {"area_front", "location/area_front.swf"},
        {"area_object", "location/area_object.swf"},   {"bot", "location/bot.swf"},
        {"area_preloader", "location/area_preloader.swf"}, {"sub_area", "location/sub_area.swf"},
    };
    return movies;
}

std::string worldMoviePath(const std::string& kind)
{
    for (const WorldMovie& w : worldMovies())
        if (w.kind == kind)
            return w.path;
    return std::string();
}

const std::vector<std::string>& areaFrontParts()
{
    return kParts;
}

int areaFrontObjectCount()
{
    return kFrontObjects;
}

const std::vector<std::string>& areaObjectLabels()
{
    return kObjectLabels;
}

int areaObjectRidgeCount()
{
    return kRidges;
}

std::vector<uint8_t> bundleMovie(const std::string& path)
{
    if (path == "modules/graphics/dice_graphics.swf")
        return diceMovie();
    std::string stem = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".swf") == 0)
        stem.resize(stem.size() - 4);
    return panelMovie(stem);
}

const std::vector<std::pair<std::string, Rgba>>& standInColours()
{
    return kColours;
}

} // namespace swfwriter

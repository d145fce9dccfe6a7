#include "engine/CCSpriteFrameCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Dict = PlistDictionary;
using DictPtr = PlistDictionaryPtr;

DictPtr dict(std::initializer_list<std::pair<const std::string, boost::any>> entries)
{
    return std::make_shared<Dict>(entries);
}

DictPtr atlas(const std::string& format, DictPtr frames)
{
    auto d = std::make_shared<Dict>();
    if (!format.empty())
        (*d)["metadata"] = dict({{"format", std::string(format)}, {"textureFileName", std::string("a.png")}});
    (*d)["frames"] = frames;
    return d;
}

} // namespace

TEST(SpriteFrameCache, FormatsZeroToThree)
{
    cocos2d::CCSpriteFrameCache cache;
    auto texture = std::make_shared<cocos2d::CCTexture2D>();
    cache.addSpriteFramesWithDictionary(
        atlas("", dict({{"f0", dict({{"x", std::string("1.5")}, {"y", std::string("2")},
                                     {"width", std::string("30")}, {"height", std::string("40")},
                                     {"offsetX", std::string("-3")}, {"offsetY", std::string("4.25")},
                                     {"originalWidth", std::string("-30")}, {"originalHeight", std::string("44")}})}})),
        texture);
    cache.addSpriteFramesWithDictionary(
        atlas("1", dict({{"f1", dict({{"frame", std::string("{{1,2},{3,4}}")}, {"offset", std::string("{5,6}")},
                                      {"sourceSize", std::string("{7,8}")}, {"rotated", std::string("1")}})}})),
        texture);
    cache.addSpriteFramesWithDictionary(
        atlas("2", dict({{"rot", dict({{"frame", std::string("{{0,0},{8,8}}")}, {"rotated", std::string("1")}})},
                         {"flat", dict({{"frame", std::string("{{0,0},{8,8}}")}, {"rotated", std::string("0")}})},
                         {"none", dict({{"frame", std::string("{{0,0},{8,8}}")}})},
                         {"broken", dict({{"frame", std::string("{{0,0},{8}}")}, {"offset", std::string("x")}})},
                         {"notADict", std::string("text")}})),
        texture);
    auto aliases = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"alias1", "alias2"});
    cache.addSpriteFramesWithDictionary(
        atlas("3", dict({{"f3", dict({{"textureRect", std::string("{{10,20},{99,99}}")},
                                      {"spriteSize", std::string("{30,40}")},
                                      {"spriteOffset", std::string("{1,-1}")},
                                      {"spriteSourceSize", std::string("{32,42}")},
                                      {"textureRotated", std::string("1")},
                                      {"aliases", aliases}})}})),
        texture);

    struct Case {
        const char* name;
        cocos2d::CCRectangle rect;
        bool rotated;
        cocos2d::CCPoint offset;
        cocos2d::CCSize original;
    };
    const Case cases[] = {
        {"f0", {1.5f, 2, 30, 40}, false, {-3, 4.25f}, {30, 44}},
        {"f1", {1, 2, 3, 4}, false, {5, 6}, {7, 8}}, // format 1 never rotates
        {"rot", {0, 0, 8, 8}, true, {}, {}},
        {"flat", {0, 0, 8, 8}, false, {}, {}},
        {"none", {0, 0, 8, 8}, false, {}, {}},
        {"broken", {}, false, {}, {}}, // malformed values read as zeros
        {"f3", {10, 20, 30, 40}, true, {1, -1}, {32, 42}},
        {"alias2", {10, 20, 30, 40}, true, {1, -1}, {32, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frame = cache.spriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
        EXPECT_EQ(frame->getTexture(), texture);
    }
    EXPECT_EQ(cache.spriteFrameByName("notADict"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("nobody"), nullptr);
}

TEST(SpriteFrameCache, ReplacementUnknownFormatsAndRemoval)
{
    cocos2d::CCSpriteFrameCache cache;
    auto first = std::make_shared<cocos2d::CCTexture2D>();
    auto second = std::make_shared<cocos2d::CCTexture2D>();
    auto frames = dict({{"a", dict({{"frame", std::string("{{0,0},{1,1}}")}})},
                        {"b", dict({{"frame", std::string("{{0,0},{2,2}}")}})}});
    cache.addSpriteFramesWithDictionary(atlas("1", frames), first);
    cache.addSpriteFramesWithDictionary(atlas("1", frames), second);
    EXPECT_EQ(cache.frameCount(), 2u);
    EXPECT_EQ(cache.spriteFrameByName("a")->getTexture(), second);

    // An alias outlives its frame but finds nothing once the frame is gone.
    auto aliases = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"other"});
    cache.addSpriteFramesWithDictionary(
        atlas("3", dict({{"c", dict({{"spriteSize", std::string("{3,3}")}, {"aliases", aliases}})}})), first);
    ASSERT_NE(cache.spriteFrameByName("other"), nullptr);
    cache.removeSpriteFramesFromTexture(std::make_shared<cocos2d::CCTexture2D>());
    EXPECT_EQ(cache.frameCount(), 3u);
    cache.removeSpriteFramesFromTexture(first);
    EXPECT_EQ(cache.frameCount(), 2u);
    EXPECT_EQ(cache.spriteFrameByName("other"), nullptr);

    // Format 5: every frame named is removed and none is added.
    cache.addSpriteFramesWithDictionary(atlas("5", frames), first);
    EXPECT_EQ(cache.frameCount(), 0u);
    EXPECT_EQ(cache.spriteFrameByName("a"), nullptr);
    cache.addSpriteFramesWithDictionary(atlas("-1", frames), first);
    EXPECT_EQ(cache.frameCount(), 0u);
    // Missing pieces change nothing.
    cache.addSpriteFramesWithDictionary(nullptr, first);
    cache.addSpriteFramesWithDictionary(atlas("1", frames), nullptr);
    cache.addSpriteFramesWithDictionary(std::make_shared<Dict>(), first);
    EXPECT_EQ(cache.frameCount(), 0u);
    EXPECT_EQ(cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache(),
              cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache());
}

namespace {

// A texture of a given content size without a GL object.
struct SizedTexture : cocos2d::CCTexture2D {
    cocos2d::CCSize size;
    explicit SizedTexture(cocos2d::CCSize s) : size(s) {}
    const cocos2d::CCSize& getContentSize() const override { return size; }
};

} // namespace

TEST(SpriteFrameCache, FramesOutsideTheirTextureAreRemoved)
{
    cocos2d::CCSpriteFrameCache cache;
    auto texture = std::make_shared<SizedTexture>(cocos2d::CCSize(32, 16));
    auto other = std::make_shared<SizedTexture>(cocos2d::CCSize(1, 1));
    auto frame = [](const char* rect, bool rotated) {
        return dict({{"frame", std::string(rect)}, {"rotated", std::string(rotated ? "1" : "0")}});
    };
    cache.addSpriteFramesWithDictionary(atlas("2", dict({{"whole", frame("{{0,0},{32,16}}", false)},
                                                         {"corner", frame("{{24,8},{8,8}}", false)},
                                                         {"right", frame("{{25,0},{8,8}}", false)},
                                                         {"below", frame("{{0,9},{8,8}}", false)},
                                                         {"negative", frame("{{-1,0},{4,4}}", false)},
                                                         {"turned", frame("{{0,0},{8,20}}", true)},
                                                         {"turnedOut", frame("{{0,0},{20,8}}", true)},
                                                         {"huge", frame("{{0,0},{1e30,4}}", false)}})),
                                        texture);
    cache.addSpriteFramesWithDictionary(atlas("2", dict({{"elsewhere", frame("{{0,0},{8,8}}", false)}})), other);
    EXPECT_EQ(cache.frameCountForTexture(texture), 8u);
    EXPECT_EQ(cache.removeSpriteFramesOutsideTexture(texture), 5u);
    for (const char* kept : {"whole", "corner", "turned", "elsewhere"})
        EXPECT_NE(cache.spriteFrameByName(kept), nullptr) << kept;
    for (const char* gone : {"right", "below", "negative", "turnedOut", "huge"})
        EXPECT_EQ(cache.spriteFrameByName(gone), nullptr) << gone;
    EXPECT_EQ(cache.frameCountForTexture(texture), 3u);
    EXPECT_EQ(cache.removeSpriteFramesOutsideTexture(nullptr), 0u);
}

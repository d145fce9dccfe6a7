#include "engine/CCSpriteFrameCache.h"
#include "resources/PlistDictionary.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PlistDictionaryPtr read(const std::string& text)
{
    return readPlistDictionary(cocos2d::CCData::copyOf(text.data(), text.size()));
}

std::string textAt(const PlistDictionary& d, const std::string& key)
{
    const auto* v = findAnyValue<std::string>(d, key);
    return v ? *v : "<none>";
}

} // namespace

TEST(PlistDictionary, ValuesAreTextsAndNestedDictionaries)
{
    const auto d = read("<?xml version=\"1.0\"?><plist version=\"1.0\"><DICT>"
                        "<string>no key yet</string>"
                        "<key>A</key><integer>42</integer><key>B</key><true/><key>C</key><real>1.5</real>"
                        "<key>A</key><string>second</string>"
                        "<key>E</key><string/><key>F</key><false/>"
                        "<key>arr</key><array><string>x</string></array>"
                        "<key>nested</key><dict><key>k</key><string>v</string><key>skip</key><DICT/></dict>"
                        "</DICT></plist>");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(textAt(*d, "A"), "42");
    EXPECT_EQ(textAt(*d, "B"), "1");
    EXPECT_EQ(textAt(*d, "C"), "1.5");
    EXPECT_EQ(textAt(*d, "E"), "");
    EXPECT_EQ(textAt(*d, "F"), "0");
    EXPECT_EQ(d->count("arr"), 0u);
    const auto* nested = findAnyValue<PlistDictionaryPtr>(*d, "nested");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(textAt(**nested, "k"), "v");
    EXPECT_EQ((*nested)->count("skip"), 0u); // a nested "DICT" is not a dict

    EXPECT_EQ(readPlistDictionary(nullptr), nullptr);
    for (const std::string& bad : {std::string("not xml at all"), std::string("<plist><array/></plist>"),
                                   std::string("<plist><dict><key>a</key>")}) {
        const auto empty = read(bad);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->empty()) << bad;
    }
    // Deep nesting is read to a bounded depth, never without end.
    std::string deep = "<plist><dict>";
    for (int i = 0; i < 5000; ++i)
        deep += "<key>k</key><dict>";
    for (int i = 0; i < 5000; ++i)
        deep += "</dict>";
    deep += "</dict></plist>";
    EXPECT_NE(read(deep), nullptr);
}

TEST(PlistDictionary, AtlasFixturesInAllFourFormats)
{
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE(format);
        const std::string bytes = testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/atlas_format" +
                                                        std::to_string(format) + ".plist");
        const auto dict = readPlistDictionary(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
        cocos2d::CCSpriteFrameCache cache;
        auto texture = std::make_shared<cocos2d::CCTexture2D>();
        cache.addSpriteFramesWithDictionary(dict, texture);
        ASSERT_EQ(cache.frameCount(), 2u);
        const auto a = cache.spriteFrameByName("a.png");
        const auto b = cache.spriteFrameByName("b.png");
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->getRect(), cocos2d::CCRectangle(2, 4, 10, 20));
        EXPECT_EQ(a->getOffset(), cocos2d::CCPoint(1, -1));
        EXPECT_EQ(a->getOriginalSize(), cocos2d::CCSize(12, 22));
        EXPECT_FALSE(a->isRotated());
        EXPECT_EQ(b->getRect(), cocos2d::CCRectangle(20, 30, 8, 6));
        EXPECT_EQ(b->isRotated(), format >= 2);
        // The property-list reader skips arrays, so format 3's aliases are not seen.
        EXPECT_EQ(cache.spriteFrameByName("x"), nullptr);
    }
}

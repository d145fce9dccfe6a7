#include "resources/PlistReader.h"

#include "engine/CCData.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::shared_ptr<PlistDictionary> read(const std::string& xml)
{
    return readPlistDictionary(cocos2d::CCData::copyOf(xml.data(), xml.size()));
}

std::string text(const PlistDictionary& d, const std::string& key)
{
    return getAnyValue(d, key, std::string("<missing>"));
}

std::shared_ptr<PlistDictionary> nested(const PlistDictionary& d, const std::string& key)
{
    return getAnyValue(d, key, std::shared_ptr<PlistDictionary>());
}

const char* const atlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>hero_01.png</key>
    <dict>
      <key>frame</key><string>{{2,2},{60,40}}</string>
      <key>rotated</key><false/>
      <key>aliases</key><array><string>a</string></array>
    </dict>
  </dict>
  <key>A</key><integer>42</integer>
  <key>B</key><true/>
  <key>C</key><real>1.5</real>
  <key>A</key><string>second</string>
  <key>empty</key><string></string>
  <key>list</key><array><dict><key>x</key><string>y</string></dict></array>
  <key>when</key><date>2020-01-01T00:00:00Z</date>
  <key>amp</key><string>a &amp; b</string>
</dict>
</plist>
)";

TEST(PlistReader, AtlasShape)
{
    auto d = read(atlas);
    ASSERT_TRUE(d);
    EXPECT_EQ(text(*d, "A"), "42") << "values stay texts; a repeated key keeps its first value";
    EXPECT_EQ(text(*d, "B"), "1");
    EXPECT_EQ(text(*d, "C"), "1.5");
    EXPECT_EQ(text(*d, "empty"), "");
    EXPECT_EQ(text(*d, "amp"), "a & b");
    EXPECT_EQ(d->count("list"), 0u);
    EXPECT_EQ(d->count("when"), 0u);
    EXPECT_EQ(d->count("x"), 0u) << "an array is skipped with its contents";

    auto frames = nested(*d, "frames");
    ASSERT_TRUE(frames);
    auto frame = nested(*frames, "hero_01.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(text(*frame, "frame"), "{{2,2},{60,40}}");
    EXPECT_EQ(text(*frame, "rotated"), "0");
    EXPECT_EQ(frame->count("aliases"), 0u);
}

TEST(PlistReader, TagSpellingAndKeylessValues)
{
    auto upper = read("<plist><DICT><key>k</key><string>v</string><key>n</key><DICT/></DICT></plist>");
    EXPECT_EQ(text(*upper, "k"), "v") << "the top-level dict in any letter case";
    EXPECT_EQ(upper->count("n"), 0u) << "a nested DICT is not a dict";

    auto keyless = read("<plist><dict><string>lost</string><key>k</key><string>a</string>"
                        "<string>b</string><key/><string>c</string></dict></plist>");
    EXPECT_EQ(keyless->size(), 1u);
    EXPECT_EQ(text(*keyless, "k"), "a");
}

TEST(PlistReader, BadInput)
{
    EXPECT_FALSE(readPlistDictionary(nullptr));
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><array/></plist>",
        "<plist><dict><key>a</key><string>unterminated",
        std::string("\0\0\0\0\0\0", 6),
        "<other><dict><key>a</key><string>b</string></dict></other>",
    };
    for (const auto& c : cases) {
        auto d = read(c);
        ASSERT_TRUE(d) << c;
        EXPECT_LE(d->size(), 1u) << c;
    }
    EXPECT_TRUE(read("not xml")->empty());
    EXPECT_TRUE(read("<plist><array/></plist>")->empty());

    // Deep nesting ends without exhausting the stack.
    std::string deep = "<plist><dict>";
    for (int i = 0; i < 5000; ++i)
        deep += "<key>k</key><dict>";
    for (int i = 0; i < 5000; ++i)
        deep += "</dict>";
    deep += "</dict></plist>";
    EXPECT_TRUE(read(deep));
}

// The reader runs on the background-task thread while others parse.
TEST(PlistReader, ParallelReadersShareNothing)
{
    std::vector<std::thread> threads;
    std::vector<int> ok(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &ok] {
            for (int i = 0; i < 200; ++i) {
                auto d = read(i % 2 ? atlas : "broken <");
                if (i % 2 && text(*d, "A") == "42")
                    ++ok[t];
            }
        });
    }
    for (auto& th : threads)
        th.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(ok[t], 100);
}

} // namespace

#include "FigurePackages.h"

#include "support/TestSupport.h"

#include "core/Amf.h"
#include "core/PlistValues.h"
#include "core/Updater.h"
#include "engine/CCData.h"
#include "engine/CompressedData.h"
#include "media/SkeletonAnimation.h"
#include "resources/PlistReader.h"
#include "resources/TarIndex.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace figure_packages_test {

namespace fs = std::filesystem;

std::shared_ptr<cocos2d::CCData> dataOf(const figures::Bytes& b) { return cocos2d::CCData::copyOf(b.data(), b.size()); }

figures::Bytes member(const TarIndex& index, const std::string& name)
{
    const auto entry = index.find(name);
    if (!entry)
        return {};
    return figures::Bytes(entry->data, entry->data + entry->size);
}

// The RGBA pixels of a generated "….pvr.ccz" (version 2 PVR, 8-bit RGBA).
figures::Bytes pvrCczPixels(const figures::Bytes& ccz, int& width, int& height)
{
    unsigned char* out = nullptr;
    const int32_t n = cocos2d::inflateCCZ(ccz.data(), int32_t(ccz.size()), &out);
    figures::Bytes pvr(out, out + (n > 0 ? n : 0));
    std::free(out);
    if (pvr.size() < 52)
        return {};
    const auto le32 = [&](size_t at) {
        return uint32_t(pvr[at]) | uint32_t(pvr[at + 1]) << 8 | uint32_t(pvr[at + 2]) << 16 | uint32_t(pvr[at + 3]) << 24;
    };
    height = int(le32(4));
    width = int(le32(8));
    EXPECT_EQ(le32(16) & 0xFF, 0x12u);
    return figures::Bytes(pvr.begin() + 52, pvr.end());
}

uint32_t pixelAt(const figures::Bytes& rgba, int width, int x, int y)
{
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// Every frame of the atlas description lies in the texture and shows its
// picture's colour inside a dark edge.
void expectAtlasMatches(const figures::Bytes& ccz, const figures::Bytes& plist, const figures::Atlas& expected)
{
    int width = 0, height = 0;
    const figures::Bytes rgba = pvrCczPixels(ccz, width, height);
    ASSERT_EQ(rgba.size(), size_t(width) * size_t(height) * 4);
    const auto dict = readPlistDictionary(dataOf(plist));
    ASSERT_TRUE(dict);
    const auto frames = plistGetDictionary(*dict, "frames", nullptr);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->size(), expected.frames.size());
    for (const figures::AtlasFrame& f : expected.frames) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(frames->count(f.name));
        ASSERT_LE(f.x + f.width, width);
        ASSERT_LE(f.y + f.height, height);
        EXPECT_EQ(pixelAt(rgba, width, f.x + f.width / 2, f.y + f.height / 2), f.rgb);
        EXPECT_EQ(pixelAt(rgba, width, f.x, f.y), figures::edgeColour(f.rgb));
        EXPECT_NE(figures::edgeColour(f.rgb), f.rgb);
    }
}

TEST(FigurePackages, SkeletonPackagesHoldTheAnimationAndTheSkin)
{
    for (const auto kind : {figures::FigureKind::Humanoid, figures::FigureKind::Mount, figures::FigureKind::Dragonform,
                            figures::FigureKind::BotBeast, figures::FigureKind::BotGolem}) {
        SCOPED_TRACE(int(kind));
        const figures::FigureSpec spec = figures::figureSpec(kind, "fig", 5);
        const figures::Bytes package = figures::skeletonPackage(spec);
        EXPECT_EQ(package, figures::skeletonPackage(figures::figureSpec(kind, "fig", 5)));
        const TarIndex index = readTarIndex(dataOf(package));
        ASSERT_EQ(index.files.size(), 3u);
        expectAtlasMatches(member(index, "skin.pvr.ccz"), member(index, "skin.pvr.plist"), figures::figureSkin(spec));

        // Every part has a colour of its own.
        std::set<uint32_t> colours;
        for (const auto& p : spec.parts)
            colours.insert(p.rgb);
        EXPECT_EQ(colours.size(), spec.parts.size());

        // The reader takes the whole animation, with every label the fights play.
        const auto animation = SkeletonAnimation::create(dataOf(member(index, "actions.baf")));
        for (int n = 0; n < 100 && !animation->isLoaded(); ++n)
            Updater::instance()->dispatchEvent(Evt::Update, {});
        ASSERT_TRUE(animation->isLoaded());
        for (const char* label : {"enter", "idle", "escape", "attack_1", "wound_1", "wound_2", "block", "dodge", "die",
                                  "body_rest", "reserve", "reserve_loop", "stun", "stun_loop", "charge", "spell_7",
                                  "mount_die"})
            EXPECT_TRUE(animation->actionId(label)) << label;
        for (const auto& p : spec.parts) {
            EXPECT_EQ(animation->partId(p.name), p.id);
            EXPECT_EQ(animation->imageName(p.id), p.skinImage ? figures::skinFrameName(spec, p) : "");
        }
        // The marks sit on known frames.
        for (const auto& a : figures::figureActions()) {
            const auto& frames = animation->actions().at(*animation->actionId(a.name));
            EXPECT_EQ(int(frames.size()), a.frames);
            if (a.contactFrame >= 0) {
                EXPECT_EQ(animation->records()[size_t(frames.at(a.contactFrame)[0])].flags & PartRecord::ContactMark,
                          PartRecord::ContactMark);
            }
            if (a.pairFrame >= 0) {
                EXPECT_EQ(animation->records()[size_t(frames.at(a.pairFrame)[0])].flags & PartRecord::PairMark,
                          PartRecord::PairMark);
            }
        }
    }
    // The humanoid has the pair, "a_" and weapon parts the dressing binds.
    const auto humanoid = figures::figureSpec(figures::FigureKind::Humanoid, "h", 1);
    std::set<std::string> names;
    for (const auto& p : humanoid.parts)
        names.insert(p.name);
    for (const char* part : {"handl", "handr", "a_handr", "legl", "legr", "weapon1", "weapon1_0", "weapon2"})
        EXPECT_EQ(names.count(part), 1u) << part;
}

TEST(FigurePackages, DecorationPackagesNameFramesAsSkeletonsBindThem)
{
    const figures::DecorationSpec weapon = figures::weaponDecoration("sword", {"weapon1"}, 0x808080, 0xC0C0C0);
    const figures::DecorationSpec axe = figures::weaponDecoration("axe", {"weapon2"}, 0x804000, std::nullopt);
    const figures::DecorationSpec hair = figures::lookDecoration("hair", {"head"}, 0x402000);
    const figures::DecorationSpec mail = figures::slotItemDecoration("mail", 0x2040A0);
    std::set<std::string> expected = {"sword_weapon1_00.png", "sword_weapon1_01.png", "sword_fweapon1_00.png",
                                      "sword_fweapon1_01.png", "axe_weapon2_00.png", "axe_weapon2_01.png",
                                      "hair_head_00.png", "hair_head_01.png", "mail_00.png", "mail_01.png"};
    std::set<std::string> seen;
    for (const auto* d : {&weapon, &axe, &hair, &mail}) {
        const TarIndex index = readTarIndex(dataOf(figures::decorationPackage(*d)));
        ASSERT_EQ(index.files.size(), 2u);
        expectAtlasMatches(member(index, "atlas.pvr.ccz"), member(index, "atlas.pvr.plist"),
                           figures::buildAtlas(d->pictures, "atlas.pvr.ccz"));
        for (const auto& p : d->pictures)
            seen.insert(p.name);
    }
    EXPECT_EQ(seen, expected);
}

TEST(FigurePackages, PaletteColoursAreDistinctPerSeed)
{
    for (const uint32_t seed : {0u, 1u, 77u}) {
        std::set<uint32_t> colours;
        for (int i = 0; i < 96; ++i)
            colours.insert(figures::paletteColour(seed, i));
        EXPECT_EQ(colours.size(), 96u) << seed;
    }
    EXPECT_NE(figures::paletteColour(1, 0), figures::paletteColour(2, 0));
}

// Two runs write the bytes the build put in the bundle.
TEST(FigurePackages, TheToolWritesTheBundleFiles)
{
    const std::string tool = testsupport::binaryDir() + "/tools/FigurePackages/FigurePackages";
    ASSERT_TRUE(fs::is_regular_file(tool));
    testsupport::TempDir a;
    ASSERT_EQ(std::system((tool + " " + a.path()).c_str()), 0);
    const auto files = figures::skeletonBundleFiles(figures::kBundleSeed);
    std::set<std::string> paths;
    for (const auto& f : files) {
        paths.insert(f.path);
        const std::string bytes = testsupport::readFile(a.file(f.path));
        EXPECT_EQ(bytes, std::string(f.data.begin(), f.data.end())) << f.path;
        EXPECT_EQ(bytes, testsupport::readFile(testsupport::binaryDir() + "/" + f.path)) << f.path;
    }
    for (const char* path : {"static/data/arena/male_default_body.tar", "static/data/arena/female_default_body.tar",
                             "static/data/arena/ghost_man.tar", "static/data/arena/ghost_woman.tar",
                             "static/data/arena/ghost_man_mount.tar", "static/data/arena/ghost_dragonform.tar"})
        EXPECT_EQ(paths.count(path), 1u) << path;
    for (const auto& preloader : figures::fightPreloaders())
        EXPECT_EQ(paths.count("static/data/arena/ghost_" + preloader + ".tar"), 1u);
    EXPECT_NE(std::system((tool + " >/dev/null 2>&1").c_str()), 0) << "no output folder";
}

} // namespace figure_packages_test

namespace figure_packages_world_test {

namespace fs = std::filesystem;

// Every record of a generated table of the small world.
std::vector<core::Amf> smallWorldRecords(const std::string& key)
{
    const std::string bytes = testsupport::readFile(testsupport::binaryDir() + "/worlds/small/data/amf/" + key + ".amf");
    core::Amf table;
    EXPECT_EQ(table.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())),
              int32_t(bytes.size()))
        << key;
    std::vector<core::Amf> out;
    for (const auto& m : table.members())
        out.push_back(m.second);
    for (const auto& d : table.dense())
        out.push_back(d);
    return out;
}

// The packages the generated world names exist in its served tree, and every
// bot's ghost is in the bundle.
TEST(FigurePackages, TheGeneratedWorldNamesItsPackages)
{
    const std::string served = testsupport::binaryDir() + "/worlds/small";
    const auto expectServed = [&](const std::string& url) {
        ASSERT_FALSE(url.empty());
        ASSERT_EQ(url[0], '/');
        const std::string bytes = testsupport::readFile(served + url);
        ASSERT_GE(bytes.size(), 512u) << url;
        const TarIndex index = readTarIndex(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
        EXPECT_TRUE(index.find("actions.baf") || index.find("atlas.pvr.ccz")) << url;
    };
    std::set<std::pair<int, int>> skeletonKinds;
    for (core::Amf r : smallWorldRecords("skeletons")) {
        expectServed(r["fileAndroid"].toString());
        skeletonKinds.insert({r["gender"].toInt(), r["type"].toInt()});
    }
    EXPECT_GE(skeletonKinds.size(), 2u);
    size_t characterBodies = 0;
    for (core::Amf r : smallWorldRecords("botTpls")) {
        const std::string body = r["fightSwfMobile"].toString();
        if (body.empty())
            ++characterBodies;
        else
            expectServed(body);
        EXPECT_TRUE(fs::is_regular_file(testsupport::binaryDir() + "/static/data/arena/ghost_" +
                                        r["fightPreloader"].toString() + ".tar"));
    }
    EXPECT_GT(characterBodies, 0u);
    for (core::Amf r : smallWorldRecords("looks"))
        expectServed(r["swfMobile"].toString());
    for (core::Amf r : smallWorldRecords("mountTpls")) {
        expectServed(r["maleFightSwfMobile"].toString());
        expectServed(r["femaleFightSwfMobile"].toString());
    }
    for (const char* item : {"sword", "axe", "mail", "helm"})
        expectServed("/" + figures::itemPackagePath(item));
}

} // namespace figure_packages_world_test

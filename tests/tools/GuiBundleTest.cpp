#include "engine/CCData.h"
#include "resources/PlistReader.h"

#include "support/SwfTagWalker.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct AtlasFrame {
    int x = 0, y = 0, w = 0, h = 0;
};

// The frames of a format-2 atlas description: name to rectangle.
std::map<std::string, AtlasFrame> readFrames(const std::string& plistPath)
{
    std::map<std::string, AtlasFrame> out;
    const std::string text = testsupport::readFile(plistPath);
    static const std::regex entry("<key>([^<]+)</key>\\n<dict>\\n<key>frame</key>\\n<string>\\{\\{(\\d+),(\\d+)\\},\\{("
                                  "\\d+),(\\d+)\\}\\}</string>");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
        out[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
    return out;
}

const std::map<std::string, AtlasFrame>& guiFrames()
{
    static const auto frames = readFrames(testsupport::binaryDir() + "/static/data/atlas_gui.plist");
    return frames;
}

bool bundleHas(const std::string& name)
{
    return guiFrames().count(name) || fs::is_regular_file(testsupport::binaryDir() + "/" + name);
}

// Every bundle name in the code of the screens exists in the generated
// bundle: pictures as atlas frames or loose files, tileset prefixes through
// their pieces, fonts, patterns through at least one name they make, and the
// sounds that widgets and screens play.
TEST(GuiBundle, EveryNameTheCodeUsesIsInTheBundle)
{
    const std::string src = testsupport::sourceDir() + "/src";
    static const std::regex literal("\"(static/data/[^\"\\\\]*)\"");
    static const std::regex sound(
        "(?:playSound\\(|soundByEvt\\(\\)\\[[^\\]]+\\] = |setOpenSound\\(\\*this, )\"([a-z_0-9]+)\"");
    std::set<std::string> missing;
    int checked = 0;
    for (const char* area : {"gui", "screens", "features"}) {
        if (!fs::exists(src + "/" + area))
            continue;
        for (const auto& file : fs::recursive_directory_iterator(src + "/" + area)) {
            if (!file.is_regular_file())
                continue;
            const std::string text = testsupport::readFile(file.path().string());
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                const std::string name = (*it)[1];
                // Folders and the atlas names themselves are not pictures.
                if (name.back() == '/' || name.rfind("static/data/atlas_", 0) == 0 ||
                    name.rfind("static/data/locale_", 0) == 0)
                    continue;
                ++checked;
                const bool pattern = name.find('%') != std::string::npos;
                const bool picture = name.size() > 4 && (name.compare(name.size() - 4, 4, ".png") == 0 ||
                                                         name.compare(name.size() - 4, 4, ".jpg") == 0);
                bool found = false;
                if (pattern) {
                    std::string re;
                    for (size_t i = 0; i < name.size(); ++i) {
                        if (name[i] == '%' && i + 1 < name.size()) {
                            re += "[A-Za-z0-9_]+";
                            ++i;
                        } else if (std::string(".^$|()[]{}*+?\\").find(name[i]) != std::string::npos) {
                            re += std::string("\\") + name[i];
                        } else {
                            re += name[i];
                        }
                    }
                    const std::regex match(re);
                    for (const auto& f : guiFrames())
                        found = found || std::regex_match(f.first, match);
                    // Numbered loose pictures (the login screens) made with
                    // one number in place of the pattern.
                    for (char digit = '0'; !found && digit <= '9'; ++digit) {
                        std::string loose = name;
                        for (size_t at = loose.find('%'); at != std::string::npos && at + 1 < loose.size();
                             at = loose.find('%'))
                            loose.replace(at, 2, std::string(1, digit));
                        found = bundleHas(loose);
                    }
                } else if (picture || name.find(".fnt") != std::string::npos) {
                    found = bundleHas(name);
                } else {
                    // A tileset prefix, or the start of a picture name that
                    // code completes.
                    auto it2 = guiFrames().lower_bound(name);
                    found = it2 != guiFrames().end() && it2->first.compare(0, name.size(), name) == 0;
                }
                if (!found)
                    missing.insert(name + " (" + file.path().filename().string() + ")");
            }
            for (std::sregex_iterator it(text.begin(), text.end(), sound), end; it != end; ++it) {
                ++checked;
                if (!bundleHas("sounds/" + std::string((*it)[1]) + ".ogg"))
                    missing.insert("sound " + std::string((*it)[1]));
            }
        }
    }
    std::string list;
    for (const auto& m : missing)
        list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "names missing from the bundle:" << list;
    EXPECT_GT(checked, 0);
}

// Sizes that layouts depend on, read from the generated atlas.
TEST(GuiBundle, PiecesAndPicturesHaveTheirLayoutSizes)
{
    const auto& f = guiFrames();
    auto naturalHeight = [&](const std::string& prefix) {
        return f.at(prefix + "B.png").h + f.at(prefix + "T.png").h + f.at(prefix + "C.png").h;
    };
    const std::string buttons = "static/data/gui/tilesets/general/buttons/";
    EXPECT_EQ(naturalHeight(buttons + "btn_light_yellow_shadow_h34_"), 34);
    EXPECT_EQ(naturalHeight(buttons + "btn_light_green_shadow_h44_"), 44);
    EXPECT_EQ(naturalHeight(buttons + "btn_light_yellow_h64_"), 64);
    EXPECT_EQ(f.at(buttons + "btn_light_red_shadow_h34_TL.png").w, 11);
    EXPECT_EQ(f.at(buttons + "btn_light_red_shadow_h34_B.png").w, 4);
    EXPECT_EQ(f.at("static/data/gui/tilesets/windows/general_TL.png").w, 24);
    EXPECT_EQ(f.at("static/data/gui/tilesets/windows/general_C.png").w, 16);
    EXPECT_EQ(f.at("static/data/gui/tilesets/windows/big_general_C.png").w, 4);
    EXPECT_EQ(naturalHeight("static/data/gui/tilesets/general/edit_fields/edit_big_normal_"), 44);
    EXPECT_EQ(f.at("static/data/gui/windows/close_button.png").w, 40);
    EXPECT_EQ(f.at("static/data/gui/windows/help_button.png").h, 40);
    EXPECT_EQ(f.at("static/data/gui/auction/numpad_btn_large.png").w, 50);
    EXPECT_EQ(f.at("static/data/gui/auction/numpad_btn_large.png").h, 30);
    EXPECT_EQ(f.at("static/data/gui/icons/money/moneyGold.png").w, 32);
    EXPECT_EQ(f.at("static/data/gui/icons/money/moneyGoldBig.png").w, 48);
    EXPECT_EQ(f.at("static/data/gui/bottom/bottom_cell.png").w, 64);
    // Every frame lies inside the page with its gutter.
    for (const auto& e : f) {
        EXPECT_GE(e.second.x, 1) << e.first;
        EXPECT_GE(e.second.y, 1) << e.first;
    }
}

TEST(GuiBundle, LocaleAtlasesAndSoundsExist)
{
    for (const char* code : {"en", "de", "ru", "ja", "ko"}) {
        const auto frames =
            readFrames(testsupport::binaryDir() + "/static/data/atlas_locale_" + std::string(code) + ".plist");
        EXPECT_TRUE(frames.count("static/data/locale_" + std::string(code) + "/gui/levelUp.png")) << code;
        EXPECT_TRUE(fs::is_regular_file(testsupport::binaryDir() + "/static/data/atlas_locale_" + code + ".png"));
    }
    for (const char* name : {"button", "bag", "store", "auction", "vesku_level_up"}) {
        const std::string path = testsupport::binaryDir() + "/sounds/" + name + ".ogg";
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << path;
        const double seconds = ov_time_total(&vf, -1);
        EXPECT_GE(seconds, 0.079) << name;
        EXPECT_LE(seconds, 0.201) << name;
        ov_clear(&vf);
    }
}

// The bundle's movies are the SWF writer's: the dice movie holds the
// symbols the dice game shows ("object.bg", "object.d1" ... "object.d6",
// each die with the frame labels "v1" ... "v6" and a child "obj").
TEST(GuiBundle, MoviesAreTheWritersMovies)
{
    const std::string movie = testsupport::readFile(testsupport::binaryDir() + "/modules/graphics/dice_graphics.swf");
    const testsupport::SwfWalk w = testsupport::walkSwf(movie);
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.signature, "FWS");
    EXPECT_EQ(w.frameCount, 1);
    EXPECT_TRUE(testsupport::swfPath(w, "object.bg"));
    for (int n = 1; n <= 6; ++n) {
        const auto die = testsupport::swfPath(w, "object.d" + std::to_string(n));
        ASSERT_TRUE(die) << n;
        for (int v = 1; v <= 6; ++v)
            EXPECT_TRUE(testsupport::swfChild(w, *die, "obj", "v" + std::to_string(v))) << n << " " << v;
    }
}

// Two runs of the generator from the same manifest give the same bytes.
TEST(GuiBundle, GenerationIsDeterministic)
{
    const std::string tool = testsupport::binaryDir() + "/tools/GuiBundle/GuiBundle";
    ASSERT_TRUE(fs::is_regular_file(tool));
    testsupport::TempDir a, b;
    const std::string args = " " + testsupport::sourceDir() + "/tools/GuiBundle ";
    const std::string fonts =
        " /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc >/dev/null";
    ASSERT_EQ(std::system((tool + args + a.path() + fonts).c_str()), 0);
    ASSERT_EQ(std::system((tool + args + b.path() + fonts).c_str()), 0);
    int files = 0;
    for (const auto& file : fs::recursive_directory_iterator(a.path())) {
        if (!file.is_regular_file())
            continue;
        const std::string rel = fs::relative(file.path(), a.path()).string();
        ++files;
        EXPECT_EQ(testsupport::readFile(file.path().string()), testsupport::readFile(b.file(rel))) << rel;
    }
    EXPECT_GT(files, 100);
}

} // namespace

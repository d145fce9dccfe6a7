#include "../../tools/WorldGenerator/RecordFieldLists.h"

#include "support/SwfTagWalker.h"
#include "support/TestSupport.h"

#include "core/Amf.h"
#include "core/PlistValues.h"
#include "engine/CCData.h"
#include "media/VideoPackage.h"
#include "data/StaticTableList.h"
#include "data/StaticTableLoader.h"
#include "data/World.h"
#include "data/WorldData.h"
#include "core/ExpressionTree.h"
#include "player/UserVO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>

using testsupport::binaryDir;
using testsupport::readFile;
using testsupport::TempDir;

namespace worldgen_test {

namespace fs = std::filesystem;

int generate(const std::string& out, const std::string& args)
{
    const std::string cmd = binaryDir() + "/tools/WorldGenerator/WorldGenerator --quiet --out '" + out + "' " + args;
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Relative path -> bytes of every file below the folder.
std::map<std::string, std::string> filesBelow(const std::string& root)
{
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file())
            out[fs::relative(e.path(), root).string()] = readFile(e.path().string());
    }
    return out;
}

core::Amf decodeFile(const std::string& path)
{
    const std::string bytes = readFile(path);
    core::Amf v;
    EXPECT_EQ(v.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())), int32_t(bytes.size()))
        << path;
    return v;
}

std::string smallWorld() { return binaryDir() + "/worlds/small"; }

core::Amf smallTable(const std::string& key) { return decodeFile(smallWorld() + "/data/amf/" + key + ".amf"); }

// Collects the member names of a record type's field list.
struct NameCollector {
    std::vector<std::string> names;
    template <class T>
    void field(const char* key)
    {
        if (key[0])
            names.push_back(key);
    }
};

template <class T>
std::vector<std::string> fieldNames()
{
    NameCollector c;
    worldgen::RecordFields<T>::visit(c);
    return c.names;
}

// The names of a record's fields that the generated record lacks.
std::vector<std::string> missingFields(const core::Amf& record, const std::vector<std::string>& names)
{
    std::vector<std::string> missing;
    for (const std::string& n : names) {
        if (!record.hasKey(n))
            missing.push_back(n);
    }
    return missing;
}

// Every condition tree of the value binds only known functions; returns the
// number of trees seen.
size_t expectValidTrees(const core::Amf& v, const std::string& where)
{
    if (!v.isArray())
        return 0;
    size_t trees = 0;
    if (v.hasKey("func")) {
        const ExpressionTree tree(v);
        EXPECT_EQ(tree.kind, ExpressionTree::Call) << where << " " << v["func"].toString();
        return 1;
    }
    for (const auto& m : v.members())
        trees += expectValidTrees(m.second, where);
    for (const auto& e : v.dense())
        trees += expectValidTrees(e, where);
    return trees;
}

template <class Type>
void expectEveryField(const std::string& key, const std::string& kind, const core::Amf& table)
{
    if constexpr (worldgen::HasRecordFields<Type>::value) {
        const std::vector<std::string> names = fieldNames<Type>();
        if (kind == "One") {
            EXPECT_EQ(missingFields(table, names), std::vector<std::string>{}) << key;
            return;
        }
        for (const auto& m : table.members())
            ASSERT_EQ(missingFields(m.second, names), std::vector<std::string>{}) << key << " " << m.first;
    }
}


TEST(WorldGenerator, SameSeedSameBytesOtherSeedOtherBytes)
{
    TempDir dir;
    ASSERT_EQ(generate(dir.file("a"), "--seed 5 --bundle '" + dir.file("ba") + "'"), 0);
    ASSERT_EQ(generate(dir.file("b"), "--seed 5 --bundle '" + dir.file("bb") + "'"), 0);
    ASSERT_EQ(generate(dir.file("c"), "--seed 6"), 0);
    const auto a = filesBelow(dir.file("a"));
    EXPECT_GT(a.size(), 184u);
    EXPECT_TRUE(a == filesBelow(dir.file("b")));
    EXPECT_TRUE(filesBelow(dir.file("ba")) == filesBelow(dir.file("bb")));
    const auto c = filesBelow(dir.file("c"));
    EXPECT_NE(a.at("data/amf/itemTpls.amf"), c.at("data/amf/itemTpls.amf"));
    EXPECT_NE(a.at("data/amf/npcItems.amf"), c.at("data/amf/npcItems.amf"));
}

TEST(WorldGenerator, EveryKeyAndEveryFieldOfEveryRecordType)
{
    const core::Amf config = decodeFile(smallWorld() + "/data/config.amf");
    EXPECT_EQ(config["settings"]["pathAmfObjects"].toString(), "/data/amf/");
    EXPECT_TRUE(config["settings"].hasKey("timezoneOffset"));
    EXPECT_EQ(config["settings"]["langs"].denseCount(), 5u);
    EXPECT_TRUE(config["swf"]["ui"]["windows"]["bank.swf"].hasKey("mtime"));
    EXPECT_NE(config["templates"]["dataFiles"]["mtime"].toInt(), 0);
    size_t keys = 0;
#define WORLDGEN_TEST_KEY_(key, Name, Kind, Type)                                              \
    {                                                                                          \
        ++keys;                                                                                \
        EXPECT_NE(config["templates"][#key]["mtime"].toInt(), 0) << #key;                       \
        const core::Amf table = smallTable(#key);                                              \
        EXPECT_FALSE(table.members().empty()) << #key;                                         \
        expectEveryField<Type>(#key, #Kind, table);                                            \
        expectValidTrees(table, #key);                                                         \
        /* The store's own parse and store take it, and the getter shows it. */                \
        const StaticTables::Entry* entry = StaticTables::findEntry(#key);                      \
        ASSERT_NE(entry, nullptr);                                                             \
        core::Amf copy = table;                                                                \
        EXPECT_TRUE(entry->store(entry->need.converter(std::move(copy)), std::string())) << #key;  \
    }
    TARVENOR_STATIC_TABLES(WORLDGEN_TEST_KEY_)
#undef WORLDGEN_TEST_KEY_
    EXPECT_EQ(keys, 184u);
    // Conditions are trees the evaluator reads; some hold for a fresh player
    // and some do not.
    const core::Amf offers = smallTable("npcItems");
    EXPECT_GT(expectValidTrees(offers, "npcItems"), 100u);
    ExpressionContext context;
    size_t holding = 0;
    UserVO fresh;
    context.instance = &fresh;
    for (const auto& m : offers.members())
        holding += ExpressionTree(m.second["condVisible"]).holds(context) ? 1 : 0;
    EXPECT_GT(holding, 0u);
    EXPECT_LT(holding, offers.memberCount());
    // Every address is a server path and none names a bundle file.
    const core::Amf files = smallTable("dataFiles")["files"];
    EXPECT_GE(files.memberCount(), 20u);
    for (const auto& f : files.members()) {
        EXPECT_EQ(f.first.compare(0, 1, "/"), 0) << f.first;
        EXPECT_EQ(fs::file_size(smallWorld() + f.first), uintmax_t(f.second.toInt())) << f.first;
    }
    const std::string promo = smallTable("settings")["promoVideoDesktop"].toString();
    EXPECT_TRUE(fs::exists(smallWorld() + promo)) << promo;
    for (const char* lang : {"en", "ru", "de", "ja", "ko"})
        EXPECT_FALSE(fs::is_empty(binaryDir() + "/precache/shared/mob/" + lang)) << lang;
}

TEST(WorldGenerator, ReferencesResolve)
{
    struct Case {
        const char* table;
        const char* field;
        const char* target;
    };
    const Case cases[] = {
        {"npcItems", "npcId", "npcs"},           {"npcItems", "itemTplId", "itemTpls"},
        {"areaLinks", "fromId", "areas"},        {"areaLinks", "toId", "areas"},
        {"areaBots", "areaId", "areas"},         {"areaBots", "botTplId", "botTpls"},
        {"farmPoints", "farmId", "farms"},       {"farmPoints", "resourceId", "farmResources"},
        {"farmPoints", "farmPointTypeId", "farmPointTypes"}, {"farmPoints", "farmPointGroupId", "farmPointGroups"},
        {"farmPoints", "areaId", "areas"},       {"farmResources", "itemTplId", "itemTpls"},
        {"farmBots", "farmId", "farms"},         {"farmBots", "botTplId", "botTpls"},
        {"farmSeeds", "farmId", "farms"},        {"taskGoals", "taskId", "tasks"},
        {"itemTpls", "slotId", "slots"},         {"recipes", "itemTplId", "itemTpls"},
        {"recomendedItems", "itemTplId", "itemTpls"}, {"doubleHandUpgrades", "from", "itemTpls"},
        {"doubleHandUpgrades", "to", "itemTpls"}, {"itemUpgrades", "itemTplId", "itemTpls"},
    };
    for (const Case& c : cases) {
        const core::Amf table = smallTable(c.table);
        const core::Amf target = smallTable(c.target);
        for (const auto& m : table.members()) {
            const std::string id = std::to_string(m.second[c.field].toInt());
            EXPECT_TRUE(target.hasKey(id)) << c.table << " " << m.first << " " << c.field << " " << id;
        }
    }
    const core::Amf ranks = smallTable("reputationRanks");
    const core::Amf reputations = smallTable("reputations");
    for (const auto& m : ranks.members())
        EXPECT_TRUE(reputations.hasKey(std::to_string(m.second["reputationId"].toInt())));
    // Ids equal keys.
    const core::Amf templates = worldgen_test::smallTable("itemTpls");
    for (const auto& m : templates.members())
        EXPECT_EQ(std::to_string(m.second["id"].toInt()), m.first);
    const core::Amf settings = smallTable("settings");
    EXPECT_TRUE(smallTable("npcs").hasKey(std::to_string(settings["globalStoreNpc"].toInt())));
    EXPECT_GT(settings["pingTimeout"].toInt(), 0);
    // Slot masks are the "slotMask" constants.
    std::set<int32_t> masks;
    const core::Amf constants = smallTable("enum");
    for (const auto& m : constants["slotMask"].members())
        masks.insert(m.second.toInt());
    const core::Amf slots = smallTable("slots");
    for (const auto& m : slots.members())
        EXPECT_TRUE(masks.count(m.second["mask"].toInt())) << m.first;
    const core::Amf e = smallTable("enum");
    for (const auto& [group, name] : std::vector<std::pair<const char*, const char*>>{
             {"moneyType", "game"}, {"moneyType", "real"}, {"slotMask", "rightHand"}, {"slotMask", "tool"},
             {"farm", "clanWar"}, {"farm", "sidians"}, {"farm", "lighthouse"}, {"platform", "osx"},
             {"kind", "sadar"}, {"chatChannel", "user"}, {"chatChannel", "fightTeam"}})
        EXPECT_TRUE(e[group].hasKey(name)) << group << "." << name;
    EXPECT_EQ(smallTable("mobileVersions")["clientMin"].toString(), "3.8.9");
    EXPECT_FALSE(smallTable("mobileVersions")["clientURL"].toString().empty());
}

// Every movie of the configuration's SWF tree is a real SWF file (a whole
// tag stream, not noise), and the location records name movies of the tree
// that hold the symbols their users look up.
TEST(WorldGenerator, MoviesAreRealSwfNamedByTheLocationRecords)
{
    const core::Amf config = decodeFile(smallWorld() + "/data/config.amf");
    std::map<std::string, testsupport::SwfWalk> movies;
    std::function<void(const core::Amf&, const std::string&)> collect = [&](const core::Amf& node,
                                                                             const std::string& path) {
        for (const auto& m : node.members()) {
            if (m.first == "mtime") {
                EXPECT_NE(m.second.toInt(), 0) << path;
                const std::string bytes = readFile(smallWorld() + "/data/swf/" + path);
                ASSERT_GE(bytes.size(), 8u) << path;
                const std::string signature = bytes.substr(0, 3);
                EXPECT_TRUE(signature == "FWS" || signature == "CWS") << path;
                movies[path] = testsupport::walkSwf(bytes);
                EXPECT_TRUE(movies[path].ok) << path << ": " << movies[path].error;
                EXPECT_FALSE(movies[path].symbolClasses.empty()) << path;
            } else {
                collect(m.second, path.empty() ? m.first : path + "/" + m.first);
            }
        }
    };
    collect(config["swf"], "");
    EXPECT_GE(movies.size(), 10u);
    for (const char* panel : {"ui/main.swf", "ui/windows/bank.swf", "ui/windows/store.swf", "fight/arena.swf"})
        EXPECT_EQ(movies.count(panel), 1u) << panel;

    struct Case {
        const char* table;
        const char* field;
        std::vector<std::string> paths; // symbol paths the movie must hold
    };
    const std::vector<Case> cases = {
        {"areas", "areaBack", {"Loc.back"}},
        {"areas", "swf", {"Loc.back"}},
        {"areas", "areaFrontSwf", {"Loc.maps", "Loc.objects.object1"}},
        {"subareas", "areaBack", {"Loc.back"}},
        {"subareas", "swf", {"Loc.back"}},
        {"botTpls", "areaSwf", {"Bot.selector", "Bot.idledown", "Bot.idleup", "Bot.moveup", "Bot.movedown"}},
        {"botTpls", "areaSwfMobile", {"Bot.selector", "Bot.idledown"}},
        {"areaObjects", "swf", {"object.obj", "object.selector"}},
        {"areaObjects", "swfMobile", {"object.obj", "object.selector"}},
        {"areaPreloaders", "swf", {"object"}},
    };
    for (const Case& c : cases) {
        const core::Amf table = smallTable(c.table);
        ASSERT_FALSE(table.members().empty()) << c.table;
        for (const auto& r : table.members()) {
            const std::string movie = r.second[c.field].toString();
            ASSERT_EQ(movies.count(movie), 1u) << c.table << " " << r.first << " " << c.field << " " << movie;
            for (const std::string& path : c.paths)
                EXPECT_TRUE(testsupport::swfPath(movies.at(movie), path)) << movie << " " << path;
        }
    }
    // Each area's part of the front movie exists under "Loc.maps".
    const core::Amf areas = smallTable("areas");
    for (const auto& r : areas.members()) {
        const std::string front = r.second["areaFrontSwf"].toString();
        const std::string part = r.second["subAreaId"].toString();
        EXPECT_TRUE(testsupport::swfPath(movies.at(front), "Loc.maps." + part + ".back")) << r.first << " " << part;
        EXPECT_TRUE(testsupport::swfPath(movies.at(front), "Loc.maps." + part + ".flag")) << r.first << " " << part;
    }
    // A farm point's place names a "ridge" child of its group's movie.
    const std::string objectMovie = smallTable("areaObjects").members().begin()->second["swf"].toString();
    const core::Amf farmPoints = smallTable("farmPoints");
    for (const auto& r : farmPoints.members()) {
        const std::string ridge = "object.ridge" + std::to_string(r.second["place"].toInt());
        EXPECT_TRUE(testsupport::swfPath(movies.at(objectMovie), ridge)) << r.first << " " << ridge;
    }
    // The preloader's picture is the root frame labelled "object".
    const testsupport::SwfWalk& preloader = movies.at(smallTable("areaPreloaders").members().begin()->second["swf"].toString());
    ASSERT_FALSE(preloader.root.frames.empty());
    EXPECT_EQ(preloader.root.frames[0].label, "object");
}

// The fight sounds the fight screen names by title are Ogg files of the
// served tree.
TEST(WorldGenerator, FightSoundsNameOggFiles)
{
    std::set<std::string> titles;
    const core::Amf table = smallTable("fightSoundsMobile");
    for (const auto& m : table.members()) {
        const std::string file = m.second["fileDesktop"].toString();
        titles.insert(m.second["title"].toString());
        ASSERT_FALSE(file.empty()) << m.first;
        EXPECT_EQ(readFile(smallWorld() + file).substr(0, 4), "OggS") << file;
    }
    EXPECT_TRUE(titles.count("battle_bg"));
    EXPECT_TRUE(titles.count("start_fight"));
}

TEST(WorldGenerator, SecondVersionDiffersOnlyWhereItSays)
{
    TempDir dir;
    ASSERT_EQ(generate(dir.file("v1"), "--seed 9"), 0);
    ASSERT_EQ(generate(dir.file("v2"), "--seed 9 --version 2"), 0);
    const core::Amf c1 = decodeFile(dir.file("v1/data/config.amf"));
    const core::Amf c2 = decodeFile(dir.file("v2/data/config.amf"));
    size_t changed = 0;
    for (const auto& m : c1["templates"].members()) {
        const std::string f = "/data/amf/" + m.first + ".amf";
        const bool sameTime = m.second["mtime"].toInt() == c2["templates"][m.first]["mtime"].toInt();
        const bool sameBytes = readFile(dir.file("v1") + f) == readFile(dir.file("v2") + f);
        EXPECT_EQ(sameTime, sameBytes) << m.first;
        changed += sameTime ? 0 : 1;
    }
    EXPECT_GT(changed, 3u);
    EXPECT_LT(changed, 185u / 2);
    const core::Amf l1 = decodeFile(dir.file("v1/data/amf/dataFiles.amf"))["files"];
    const core::Amf l2 = decodeFile(dir.file("v2/data/amf/dataFiles.amf"))["files"];
    size_t added = 0, removed = 0, modified = 0;
    for (const auto& f : l2.members()) {
        if (!l1.hasKey(f.first))
            ++added;
        else if (readFile(dir.file("v1") + f.first) != readFile(dir.file("v2") + f.first))
            ++modified;
    }
    for (const auto& f : l1.members())
        removed += l2.hasKey(f.first) ? 0 : 1;
    EXPECT_GT(added, 0u);
    EXPECT_GT(removed, 0u);
    EXPECT_GT(modified, 0u);
}

TEST(WorldGenerator, HostileNamesVariant)
{
    TempDir dir;
    ASSERT_EQ(generate(dir.file("h"), "--hostile-names"), 0);
    const core::Amf files = decodeFile(dir.file("h/data/amf/dataFiles.amf"))["files"];
    EXPECT_TRUE(files.hasKey("/etc/passwd"));
    EXPECT_TRUE(files.hasKey("../../outside.png"));
    EXPECT_FALSE(fs::exists(dir.path() + "/outside.png"));
}

} // namespace worldgen_test

TEST(WorldGenerator, SpellEffectVideosAreTheFramePackagesTheTemplatesName)
{
    const core::Amf templates = worldgen_test::smallTable("itemTpls");
    std::set<std::string> named;
    size_t without = 0;
    for (const auto& m : templates.members()) {
        const std::string video = m.second["spellView1Desktop"].toString();
        if (video.empty())
            ++without;
        else
            named.insert(video);
        EXPECT_EQ(m.second["spellView2Desktop"].toString(), "") << m.first;
    }
    EXPECT_EQ(named.size(), 3u);
    EXPECT_GT(without, 0u);
    for (const std::string& path : named) {
        SCOPED_TRACE(path);
        const std::string bytes = readFile(worldgen_test::smallWorld() + path);
        const VideoPackage package = VideoPackage::read(cocos2d::CCData::copyOf(bytes.data(), bytes.size()), false);
        ASSERT_TRUE(package.image);
        ASSERT_TRUE(package.atlas);
        const PlistDictionaryPtr frames = plistGetDictionary(*package.atlas, "frames", nullptr);
        ASSERT_TRUE(frames);
        EXPECT_EQ(frames->size(), 8u);
        const auto base = VideoPackage::baseName(path);
        ASSERT_TRUE(base.has_value());
        EXPECT_EQ(frames->count(VideoPackage::frameName(*base, 0)), 1u);
        EXPECT_EQ(frames->count(VideoPackage::frameName(*base, 7)), 1u);
    }
}

// The figure packages of the item templates follow the slot they are worn
// in: body and head items are worn pieces, the hands' items weapons (the
// figures dress slot masks 2 and 4 as weapons); their packages exist in
// the world. The local server's worn templates sit in their slots.
TEST(WorldGenerator, ItemTemplatesNameFigurePackagesByTheirSlot)
{
    const core::Amf templates = worldgen_test::smallTable("itemTpls");
    const core::Amf slots = worldgen_test::smallTable("slots");
    const core::Amf masks = worldgen_test::smallTable("enum")["slotMask"];
    const int32_t body = masks["body"].toInt();
    const int32_t head = masks["head"].toInt();
    EXPECT_NE(body, 2);
    EXPECT_NE(body, 4);
    EXPECT_EQ(masks["rightHand"].toInt(), 2);
    EXPECT_EQ(masks["leftHand"].toInt(), 4);
    std::map<int32_t, int32_t> maskOfTemplate;
    std::set<std::string> packages;
    for (const auto& m : templates.members()) {
        SCOPED_TRACE(m.first);
        const int32_t mask = slots[std::to_string(m.second["slotId"].toInt())]["mask"].toInt();
        maskOfTemplate[m.second["id"].toInt()] = mask;
        const std::string package = m.second["packMobile"].toString();
        EXPECT_EQ(m.second["pack"].toString(), "");
        EXPECT_EQ(m.second["fPack"].toString(), "");
        const int32_t weaponType = m.second["weaponType"].toInt();
        if (mask == body) {
            EXPECT_EQ(package, "/data/figures/items/mail.tar");
        } else if (mask == head) {
            EXPECT_EQ(package, "/data/figures/items/helm.tar");
        } else if (mask == 2) {
            EXPECT_EQ(package, "/data/figures/items/sword.tar");
            EXPECT_EQ(weaponType, 1);
        } else if (mask == 4) {
            EXPECT_EQ(package, "/data/figures/items/axe.tar");
        } else {
            EXPECT_EQ(package, "");
        }
        if (mask != 2 && mask != 4)
            EXPECT_EQ(weaponType, 0);
        if (mask != head)
            EXPECT_TRUE(m.second["helmHair"].toBool());
        if (!package.empty())
            packages.insert(package);
    }
    for (const std::string& package : packages)
        EXPECT_TRUE(std::filesystem::exists(worldgen_test::smallWorld() + package)) << package;
    EXPECT_EQ(maskOfTemplate[41], body);
    EXPECT_EQ(maskOfTemplate[42], head);
    EXPECT_FALSE(templates["42"]["helmHair"].toBool());
    EXPECT_EQ(maskOfTemplate[43], 2);
    // The body and head slots dress their named figure parts.
    const core::Amf parts = worldgen_test::smallTable("enum")["partMask"];
    for (const auto& m : slots.members()) {
        const int32_t mask = m.second["mask"].toInt();
        const int32_t expected = mask == body   ? parts["body"].toInt() | parts["hand"].toInt()
                                 : mask == head ? parts["head"].toInt()
                                                : 0;
        EXPECT_EQ(m.second["parts"].toInt(), expected) << m.first;
    }
}


// The chat channels: one "chatChannels" row per "chatChannel" name, each with
// its own single bit and picture, the group and level checks on their rows;
// "msgTypes" holds the codes the fight tab keeps and the log.
TEST(WorldGenerator, ChatChannelsFollowTheirNames)
{
    const core::Amf names = worldgen_test::smallTable("enum")["chatChannel"];
    const core::Amf rows = worldgen_test::smallTable("chatChannels");
    const std::map<std::string, std::string> checks = {{"trade", "checkTrade"}, {"partySearch", "checkPartySearch"},
                                                       {"clan", "checkClan"},   {"party", "checkParty"},
                                                       {"raid", "checkRaid"}};
    std::set<int32_t> bits;
    size_t count = 0;
    for (const char* name : {"user", "area", "trade", "partySearch", "clan", "party", "raid", "fightTeam"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(names.hasKey(name));
        const int32_t channel = names[name].toInt();
        const core::Amf row = rows[std::to_string(channel)];
        EXPECT_EQ(row["channel"].toInt(), channel);
        const int32_t bit = row["bit"].toInt();
        EXPECT_TRUE(bit > 0 && (bit & (bit - 1)) == 0) << bit;
        bits.insert(bit);
        const auto check = checks.find(name);
        EXPECT_EQ(row["checkFunction"].toString(), check == checks.end() ? "" : check->second);
        EXPECT_GT(row["iconType"].toInt(), 0);
        ++count;
    }
    EXPECT_EQ(names["user"].toInt(), 1);
    EXPECT_EQ(bits.size(), count) << "every channel has a bit of its own";
    std::set<std::string> codes;
    const core::Amf msgTypes = worldgen_test::smallTable("msgTypes");
    for (const auto& m : msgTypes.members())
        codes.insert(m.second["code"].toString());
    EXPECT_EQ(codes, (std::set<std::string>{"break", "fight", "important", "log"}));
}

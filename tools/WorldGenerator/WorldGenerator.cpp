// Writes a whole generated world of static data: the configuration document,
// one AMF3 file per static table, the data-file list and its files, the
// promotional video and the shipped translation files. The same seed, preset
// and options give the same bytes.
//
// Usage: WorldGenerator --out DIR [--seed N] [--preset small|realistic]
//        [--version 1|2] [--hostile-names] [--bundle DIR] [--client-version V]
//        [--quiet]
//
// DIR receives the served tree: "data/config.amf", "data/amf/<key>.amf",
// "data/amf/dataFiles.amf", "data/files/...", "data/video/promo_desktop.mp4",
// "data/swf/..." (the SWF writer's movies, which the location records name
// by their path below the SWF tree) and the fight sounds
// "data/sounds/fight/<title>.ogg". The server paths are the same texts with
// a leading "/".
// --bundle DIR writes "precache/shared/mob/<lang>/translation.amf_<mtime>"
// there. --version 2 is the same world a day later: some tables with new
// mtimes and contents, data files changed, added and removed.
// --hostile-names lists data files whose names leave the cache folder.

#include "ArenaPackages.h"
#include "FrameVideos.h"
#include "FigurePackages.h"
#include "RecordFieldLists.h"
#include "../common/OggTone.h"

#include "core/Amf.h"
#include "core/MD5.h"
#include "data/StaticTableList.h"
#include "SwfWriter/SwfStandIns.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <vector>

namespace worldgen {

// ---------------------------------------------------------------------------
// Randomness that is the same on every platform: splitmix64, one stream per
// table (seed, key and the table's revision), so that a changed table leaves
// every other table's bytes as they were.

struct Rng {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; 0 for n <= 0.
    int32_t below(int32_t n) { return n <= 0 ? 0 : int32_t(next() % uint64_t(n)); }
    // lo .. hi inclusive.
    int32_t range(int32_t lo, int32_t hi) { return lo + below(hi - lo + 1); }
};

uint64_t hashText(const std::string& s)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// ---------------------------------------------------------------------------
// Options and volumes.

struct Options {
    std::string out;
    std::string bundle;
    uint64_t seed = 1;
    std::string preset = "small";
    int version = 1;
    bool hostileNames = false;
    std::string clientVersion = "3.8.9";
    bool quiet = false;
};

struct Volumes {
    std::map<std::string, int32_t> counts;
    int32_t defaultCount = 4;
    int32_t dataFiles = 24;
    int32_t promoBytes = 4096;

    int32_t of(const std::string& key) const
    {
        auto it = counts.find(key);
        return it == counts.end() ? defaultCount : it->second;
    }
};

// The location content: every area's zone file, its zones named as the
// "areaBots" rows name them, and the client data of the area links (bots,
// SWF objects, buttons and razmap objects by turns; the realistic preset's
// last 150 links put SWF objects on area 1).
const int32_t kLocationZones = 3;
const int32_t kLocationZoneCells = 8;

std::string locationZoneName(int32_t index) { return "zone" + std::to_string(1 + index % kLocationZones); }

std::string locationZonesPath(int32_t areaId) { return "/data/zones/area" + std::to_string(areaId) + ".amf"; }

std::vector<uint8_t> locationZoneFile(int32_t areaId)
{
    core::Amf masks = core::Amf::makeArray();
    for (int32_t z = 0; z < kLocationZones; ++z) {
        std::string fills;
        for (int32_t cell = 0; cell < kLocationZoneCells * kLocationZoneCells; ++cell)
            fills.push_back((cell * 7 + z + areaId) % 5 == 0 ? '0' : '1');
        core::Amf zone = core::Amf::makeArray();
        zone["id"] = z + 1;
        zone["name"] = locationZoneName(z);
        zone["x"] = 100 + z * 420;
        zone["y"] = 300;
        zone["width"] = 400;
        zone["height"] = 200;
        zone["subdivs"] = kLocationZoneCells;
        zone["color"] = 0x40a0ff;
        zone["fills"] = fills;
        const std::vector<uint8_t> bytes = zone.encodeToBytes();
        masks.push_back(core::Amf::makeBytes(bytes.data(), bytes.size()));
    }
    core::Amf file = core::Amf::makeArray();
    file["masks"] = masks;
    return file.encodeToBytes();
}

template <class V>
bool locationCrowdLink(const V& v, int32_t id)
{
    return v.of("areaBots") >= 1000 && id > v.of("areaLinks") - 150;
}

template <class V>
std::string locationLinkClientData(const V& v, int32_t id)
{
    const int32_t x = 80 + (id * 37) % 1200;
    const int32_t y = 250 + (id * 53) % 400;
    const std::string at = ", x:" + std::to_string(x) + ", y:" + std::to_string(y);
    if (locationCrowdLink(v, id))
        return "{type:swf, src:" + std::to_string(1 + id % v.of("areaObjects")) + at + ", animSpeed:1.5}";
    switch (id % 6) {
    case 0:
        return "{type:bot, src:" + std::to_string(1 + id % v.of("botTpls")) + at + ", status:talk, npc:1}";
    case 1: return "{type:swf, src:" + std::to_string(1 + id % v.of("areaObjects")) + at + ", ghost:#80c0ff, module:bank}";
    case 2: return "{type:button" + at + ", title:" + std::to_string(id % 2) + ", buttonType:Red}";
    case 3: return "{type:map, src:" + std::to_string(1 + id % 4) + ", status:attack}";
    case 4:
        return "{type:bot, src:" + std::to_string(1 + id % v.of("botTpls")) + ", zone:" + locationZoneName(id) +
               ", minRespawnTime7, maxRespawnTime15}{type:swf, src:2" + at + ", underBots:1}";
    default: return std::string();
    }
}

Volumes volumesFor(const std::string& preset)
{
    Volumes v;
    // Tables whose ids carry meaning have the same count in both presets.
    const std::map<std::string, int32_t> fixed = {
        {"farms", 5}, {"slots", 12}, {"langs", 5}, {"moneyTypes", 3}, {"socnets", 4}, {"chatChannels", 8}, {"msgTypes", 4},
        {"qualities", 6}, {"itemTypes", 8}, {"fightSoundsMobile", 6}, {"itemKinds", 10}, {"smiles", 6}, {"farmPointTypes", 4},
        // One character skeleton per gender and weapon type.
        {"skeletons", 8},
    };
    if (preset == "realistic") {
        v.counts = {
            {"itemTpls", 8000},   {"npcItems", 15000},  {"npcs", 400},          {"areas", 600},
            {"areaLinks", 2500},  {"areaBots", 3000},   {"botTpls", 2500},      {"translation", 6000},
            {"tasks", 1500},      {"taskGoals", 4000},  {"recipes", 1500},      {"recipeIngredients", 6000},
            {"looks", 1200},      {"achievements", 600}, {"farmPoints", 800},   {"farmResources", 120},
            {"farmBots", 300},    {"farmSeeds", 60},    {"farmImproves", 60},   {"farmPointGroups", 80},
            {"spells", 900},      {"recomendedItems", 400}, {"doubleHandUpgrades", 150}, {"itemUpgrades", 300},
            {"itemUpgradeIngredients", 900}, {"collections", 120}, {"eventCounters", 200}, {"events", 60},
            {"reputations", 40},  {"mountTpls", 60},    {"shipTpls", 40},       {"areaObjects", 900},
            {"npcActions", 800},  {"subareas", 300},    {"lookGroups", 40},     {"skills", 80},
            {"dragonTalents", 120}, {"buffItems", 200}, {"userConditions", 300}, {"userValues", 300},
            {"dropValues", 200},  {"levels", 100},      {"ranks", 60},          {"ranks2", 60},
            {"reputationRanks", 200}, {"helpParts", 150}, {"clientTutorials", 60}, {"clientTutorialTips", 120},
            {"houses", 30},       {"statues", 60},      {"introVideos", 3},     {"mobilePayments", 30},
        };
        v.defaultCount = 24;
        v.dataFiles = 300;
        v.promoBytes = 256 * 1024;
    } else {
        v.counts = {
            {"itemTpls", 60},  {"npcItems", 120},     {"npcs", 12},        {"areas", 20},         {"areaLinks", 60},
            {"areaBots", 40},  {"botTpls", 30},       {"translation", 80}, {"tasks", 10},         {"taskGoals", 25},
            {"recipes", 10},   {"recipeIngredients", 30}, {"looks", 20},   {"achievements", 10},  {"farmPoints", 15},
            {"introVideos", 3}, {"recomendedItems", 12}, {"doubleHandUpgrades", 6},
        };
    }
    for (const auto& f : fixed)
        v.counts[f.first] = f.second;
    return v;
}

// ---------------------------------------------------------------------------
// Named constants: every group and name the client looks up.

// The fight sounds ("fightSoundsMobile" titles, in id order), each a short
// Ogg tone written under "/data/sounds/fight/"; the fight music "battle_bg"
// lasts a few seconds.
struct FightSound {
    const char* title;
    float pitch;
    int ms;
};
const FightSound kFightSounds[] = {
    {"battle_bg", 220.0f, 3000}, {"start_fight", 440.0f, 300},   {"hit", 520.0f, 150},
    {"block", 390.0f, 150},      {"seafight_shot", 300.0f, 250}, {"seafight_hit", 600.0f, 200},
};

std::string fightSoundFile(const FightSound& sound)
{
    return std::string("/data/sounds/fight/") + sound.title + ".ogg";
}

// The hands' masks are those the figures dress as weapons (2 the first
// weapon, 4 the second); the body is not among them.
const std::vector<std::string> kSlotMaskNames = {"head", "rightHand", "leftHand", "body", "legs", "feet",
                                                 "hands", "neck", "ring",      "belt",     "tool", "back"};
// The item templates the local server's character wears (body, head, one
// weapon); they exist in every preset.
constexpr int32_t kWornBodyTplId = 41;
constexpr int32_t kWornHeadTplId = 42;
constexpr int32_t kWornWeaponTplId = 43;
// The figure parts an item's slot dresses ("partMask" constants).
const std::vector<std::string> kPartMaskNames = {"leg", "hand", "body", "head"};
int32_t partBit(const std::string& name)
{
    for (size_t i = 0; i < kPartMaskNames.size(); ++i)
        if (kPartMaskNames[i] == name)
            return int32_t(1) << i;
    return 0;
}

core::Amf enumTable()
{
    core::Amf t = core::Amf::makeArray();
    auto group = [&](const char* name, std::vector<std::pair<const char*, int32_t>> values) {
        core::Amf g = core::Amf::makeArray();
        for (const auto& v : values)
            g[v.first] = v.second;
        t[name] = std::move(g);
    };
    group("moneyType", {{"game", 1}, {"real", 2}, {"clan", 3}});
    group("kind", {{"sadar", 1}, {"valor", 2}});
    group("gender", {{"male", 1}, {"female", 2}});
    group("weaponType", {{"oneHand", 1}, {"doubleHand", 2}});
    group("farm", {{"farmer", 1}, {"mine", 2}, {"sidians", 3}, {"lighthouse", 4}, {"clanWar", 5}});
    group("chatChannel", {{"user", 1}, {"area", 2}, {"trade", 3}, {"partySearch", 4}, {"clan", 5}, {"party", 6},
                          {"raid", 7}, {"fightTeam", 8}});
    group("platform", {{"ios", 1}, {"android", 2}, {"osx", 3}, {"win", 4}, {"amazon", 5}});
    group("quality", {{"common", 1}, {"good", 2}, {"rare", 3}, {"epic", 4}, {"legend", 5}, {"Unique", 5}});
    group("punishmentType", {{"prison", 1}, {"noMoney", 2}, {"gag", 3}});
    group("spellSrcType", {{"personal", 1}, {"belt", 2}, {"belt2", 3}});
    group("spellPersonalId", {{"dragon", 11}, {"mount", 12}});
    group("spellDragonPersonalId", {{"fire", 21}, {"ice", 22}});
    group("itemPlace", {{"bag", 1}, {"equip", 2}, {"dragonform", 3}, {"chest", 4}});
    // Present in "enum" too: the lookup of this group must read the dragon
    // form settings instead.
    group("dragonformSlotMask", {{"wings", 999}});
    core::Amf slots = core::Amf::makeArray();
    for (size_t i = 0; i < kSlotMaskNames.size(); ++i)
        slots[kSlotMaskNames[i]] = int32_t(1) << i;
    t["slotMask"] = std::move(slots);
    core::Amf parts = core::Amf::makeArray();
    for (const std::string& name : kPartMaskNames)
        parts[name] = partBit(name);
    t["partMask"] = std::move(parts);
    return t;
}

core::Amf fightConstTable()
{
    core::Amf t = core::Amf::makeArray();
    t["standType"]["defend"] = 1;
    t["standType"]["attack"] = 2;
    t["standType"]["magic"] = 3;
    t["fightType"]["pve"] = 1;
    t["fightType"]["pvp"] = 2;
    t["fightType"]["bg"] = 3;
    t["effect"]["stun"] = 1;
    t["effect"]["Stun"] = 1;
    t["effect"]["poison"] = 2;
    return t;
}

core::Amf clanConstTable()
{
    core::Amf t = core::Amf::makeArray();
    const char* access[] = {"invite", "kick", "chest", "war", "bank", "roles"};
    for (int i = 0; i < 6; ++i)
        t["access"][access[i]] = i + 1;
    t["role"]["leader"] = 1;
    t["role"]["officer"] = 2;
    t["role"]["member"] = 3;
    return t;
}

// ---------------------------------------------------------------------------
// Records from their field lists.


// What a record's values are made from: the table, the record, the volumes
// of every table (references pick ids that exist) and the table's stream.
struct Context {
    const Volumes* volumes;
    Rng rng;
    std::string key;
    int32_t id = 0;
    int fieldNo = 0;
    int depth = 0;
};

// Field names that refer to another table's ids.
std::string referencedTable(const std::string& tableKey, const std::string& field)
{
    if (tableKey == "doubleHandUpgrades" && (field == "from" || field == "to" || field == "upgrade"))
        return "itemTpls";
    if (tableKey == "areaLinks" && (field == "fromId" || field == "toId"))
        return "areas";
    static const std::map<std::string, std::string> named = {
        {"resourceId", "farmResources"}, {"goalId", "taskGoals"},     {"kindId", "itemKinds"},
        {"typeId", "itemTypes"},         {"subtypeId", "itemSubtypes"}, {"categoryId", "itemCategories"},
        {"targetItem", "itemTpls"},      {"subAreaId", "subareas"},   {"miniGameId", "minigames"},
        {"groupId", ""},                 {"packItemTplId", ""},       {"fromId", ""},
        {"toId", ""},
    };
    auto it = named.find(field);
    if (it != named.end())
        return it->second;
    if (field.size() <= 2 || field.compare(field.size() - 2, 2, "Id") != 0)
        return std::string();
    const std::string base = field.substr(0, field.size() - 2);
    std::vector<std::string> candidates = {base + "s", base + "es", base};
    if (!base.empty() && base.back() == 'y')
        candidates.push_back(base.substr(0, base.size() - 1) + "ies");
    for (const std::string& c : candidates) {
#define WORLDGEN_KEY_MATCH_(key, Name, Kind, Type) \
    if (c == #key)                                  \
        return c;
        TARVENOR_STATIC_TABLES(WORLDGEN_KEY_MATCH_)
#undef WORLDGEN_KEY_MATCH_
    }
    return std::string();
}

core::Amf call(const char* func, core::Amf a1, core::Amf a2)
{
    core::Amf node = core::Amf::makeArray();
    node["func"] = func;
    node["a.1"] = std::move(a1);
    node["a.2"] = std::move(a2);
    return node;
}

core::Amf conditionTree(Context& c)
{
    // Some conditions hold for a fresh player (level 0), some do not; a
    // failing one may leave its reason through "cond.err".
    core::Amf level = core::Amf::makeArray();
    level["func"] = "value.level";
    core::Amf yes = core::Amf::makeArray();
    yes["func"] = "cond.ctrue";
    const int32_t needed = c.rng.range(5, 90);
    switch ((c.id + c.fieldNo) % 4) {
    case 0:
        return call("cond.ge", level, 0);
    case 1:
        return call("cond.err", call("cond.gt", level, needed), "Нужен уровень " + std::to_string(needed));
    case 2:
        return call("cond.cand", yes, call("cond.le", level, 100));
    default:
        return call("cond.gt", level, needed);
    }
}

std::string wordFor(Rng& rng)
{
    static const char* words[] = {"Меч",    "Щит",      "Шлем",   "Кольцо", "Посох",  "Руда",   "Трава",
                                  "Дракон", "Остров",   "Пещера", "Маяк",   "Сидия",  "Кузница", "Лес",
                                  "Sword",  "Ancient",  "Storm",  "Ember",  "Frost",  "Tide"};
    return words[rng.below(int32_t(sizeof(words) / sizeof(words[0])))];
}

std::string textFor(Context& c, const std::string& field)
{
    auto has = [&](const char* part) { return field.find(part) != std::string::npos; };
    if (has("icture") || has("icon") || has("Icon") || has("image") || has("Image") || has("img") || has("bg") ||
        has("Bg") || has("emblem"))
        return "pictures/" + c.key + "/" + std::to_string(c.rng.below(8)) + ".png";
    if (has("swf") || has("Swf"))
        return "swf/ui/window" + std::to_string(c.rng.below(4)) + ".swf";
    if (has("video") || has("Video"))
        return "data/video/intro" + std::to_string(c.id) + ".mp4";
    if (has("url") || has("URL") || has("Url") || has("link"))
        return "https://example.org/" + c.key + "/" + std::to_string(c.id);
    if (has("color") || has("Color"))
        return "#" + std::string(1, "0123456789ABCDEF"[c.rng.below(16)]) + "0A0B0";
    return wordFor(c.rng) + " " + std::to_string(c.id);
}

// The spell effect video of an item template: every sixth casts one of
// three frame videos, the others none.
constexpr int32_t kSpellEffectVideos = 3;
std::string spellEffectVideoPath(int32_t n) { return "/data/effects/spell" + std::to_string(n) + "_flv.tar"; }
std::string spellEffectVideo(int32_t id)
{
    return id % 6 == 0 ? spellEffectVideoPath(1 + id / 6 % kSpellEffectVideos) : std::string();
}

template <class T, class = void>
struct Maker;

template <class T>
core::Amf make(Context& c, const std::string& field)
{
    return Maker<T>::make(c, field);
}

int32_t numberFor(Context& c, const std::string& field)
{
    if (field == "id")
        return c.id;
    const std::string ref = referencedTable(c.key, field);
    if (!ref.empty())
        return 1 + c.rng.below(c.volumes->of(ref));
    if (field == "level" || field == "minLevel")
        return c.rng.range(1, 60);
    if (field == "quality")
        return c.rng.range(1, 5);
    if (field == "trend")
        return c.rng.range(0, 3);
    if (field == "moneyType")
        return c.rng.range(1, 2);
    if (field == "kind")
        return c.rng.below(4) == 0 ? c.rng.range(1, 2) : 0;
    return c.rng.range(0, 500);
}

template <>
struct Maker<int32_t> {
    static core::Amf make(Context& c, const std::string& f) { return core::Amf(numberFor(c, f)); }
};
template <>
struct Maker<bool> {
    static core::Amf make(Context& c, const std::string&) { return core::Amf(c.rng.below(2) == 0); }
};
template <>
struct Maker<double> {
    static core::Amf make(Context& c, const std::string&) { return core::Amf(double(c.rng.below(100000)) / 100.0); }
};
template <>
struct Maker<float> {
    static core::Amf make(Context& c, const std::string&) { return core::Amf(double(c.rng.below(1000)) / 4.0); }
};
template <>
struct Maker<std::string> {
    static core::Amf make(Context& c, const std::string& f) { return core::Amf(textFor(c, f)); }
};
template <>
struct Maker<HtmlColor> {
    static core::Amf make(Context& c, const std::string&)
    {
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%06X", unsigned(c.rng.next() & 0xFFFFFF));
        return core::Amf(std::string(buf));
    }
};
template <>
struct Maker<ExpressionTree> {
    static core::Amf make(Context& c, const std::string&) { return conditionTree(c); }
};
template <>
struct Maker<core::Amf> {
    static core::Amf make(Context& c, const std::string&)
    {
        core::Amf v = core::Amf::makeArray();
        v["value"] = c.rng.range(1, 100);
        v["name"] = wordFor(c.rng);
        return v;
    }
};
template <class T>
struct Maker<boost::optional<T>> {
    static core::Amf make(Context& c, const std::string& f) { return Maker<T>::make(c, f); }
};
template <class T>
struct Maker<std::vector<T>> {
    static core::Amf make(Context& c, const std::string& f)
    {
        core::Amf v = core::Amf::makeArray();
        if (c.depth > 3)
            return v;
        for (int i = 0; i < 2; ++i)
            v.push_back(Maker<T>::make(c, f));
        return v;
    }
};
// Two members named by keyOf(i); values of int tables are item template ids.
template <class T, class KeyOf>
core::Amf makeKeyed(Context& c, const std::string& f, KeyOf keyOf)
{
    core::Amf v = core::Amf::makeArray();
    if (c.depth > 3)
        return v;
    const std::string element = std::is_same<T, int32_t>::value ? std::string("itemTplId") : f;
    for (int i = 0; i < 2; ++i)
        v[keyOf(i)] = Maker<T>::make(c, element);
    return v;
}
template <class T>
struct Maker<AmfLongMap<T>> {
    static core::Amf make(Context& c, const std::string& f)
    {
        return makeKeyed<T>(c, f, [&c](int i) {
            return std::to_string(std::is_same<T, int32_t>::value ? 1 + c.rng.below(c.volumes->of("itemKinds")) : i + 1);
        });
    }
};
template <class T>
struct Maker<AmfMap<T>> {
    static core::Amf make(Context& c, const std::string& f)
    {
        return makeKeyed<T>(c, f, [&c](int) {
            return kSlotMaskNames[size_t(c.rng.below(int32_t(kSlotMaskNames.size())))];
        });
    }
};

struct FieldWriter {
    Context& c;
    core::Amf& out;
    template <class T>
    void field(const char* key)
    {
        if (!key[0])
            return;
        ++c.fieldNo;
        out[key] = Maker<T>::make(c, key);
    }
};

template <class T>
core::Amf makeRecord(Context& c)
{
    core::Amf rec = core::Amf::makeArray();
    ++c.depth;
    c.fieldNo = 0;
    FieldWriter w{c, rec};
    RecordFields<T>::visit(w);
    --c.depth;
    return rec;
}

template <class T>
struct Maker<T, std::enable_if_t<HasRecordFields<T>::value>> {
    static core::Amf make(Context& c, const std::string&) { return makeRecord<T>(c); }
};

// ---------------------------------------------------------------------------
// Table-specific contents: what the client's queries and load steps need.

struct WorldText {
    std::string promoVideo = "/data/video/promo_desktop.mp4";
    std::string clientVersion;
};

int32_t slotMaskOf(int32_t slotId) { return int32_t(1) << ((slotId - 1) % int32_t(kSlotMaskNames.size())); }

int32_t slotIdOf(const std::string& slotName)
{
    for (size_t i = 0; i < kSlotMaskNames.size(); ++i)
        if (kSlotMaskNames[i] == slotName)
            return int32_t(i) + 1;
    return 1;
}

// The figure packages of an item template, by the slot it is worn in: the
// body a mail, the head a helm (every other one hiding the hair), the right
// hand a one-handed sword, the left hand an axe. The local server's
// character wears the three fixed templates. Other slots dress nothing.
void dressItemTemplate(core::Amf& r, int32_t id)
{
    if (id == kWornBodyTplId)
        r["slotId"] = slotIdOf("body");
    else if (id == kWornHeadTplId)
        r["slotId"] = slotIdOf("head");
    else if (id == kWornWeaponTplId)
        r["slotId"] = slotIdOf("rightHand");
    const std::string& slot = kSlotMaskNames[size_t(r["slotId"].toInt() - 1) % kSlotMaskNames.size()];
    std::string package;
    int32_t weaponType = 0;
    if (slot == "body")
        package = "mail";
    else if (slot == "head")
        package = "helm";
    else if (slot == "rightHand")
        package = "sword";
    else if (slot == "leftHand")
        package = "axe";
    if (slot == "rightHand" || slot == "leftHand")
        weaponType = slot == "rightHand" ? 1 : 2;
    r["packMobile"] = package.empty() ? std::string() : "/" + figures::itemPackagePath(package);
    r["fPackMobile"] = std::string();
    r["pack"] = std::string();
    r["fPack"] = std::string();
    r["weaponType"] = weaponType;
    r["helmHair"] = slot != "head" || (id != kWornHeadTplId && id % 2 == 1);
}

void patchRecord(const std::string& key, core::Amf& r, Context& c, const WorldText& text)
{
    const int32_t id = c.id;
    const Volumes& v = *c.volumes;
    if (key == "settings") {
        r["globalStoreNpc"] = 1;
        r["interKindClan"] = 0;
        r["mixTrendAttr"] = "mixTrend";
        r["pingTimeout"] = 30000;
        // The level from which the trade chat opens (the local server's
        // game-screen scenario levels the player up to it).
        r["tradeMinLevel"] = 10;
        r["promoVideoDesktop"] = text.promoVideo;
        core::Amf quest = core::Amf::makeArray();
        quest[std::to_string(v.of("itemKinds"))] = 1;
        r["questItemId"] = quest;
    } else if (key == "slots") {
        r["mask"] = slotMaskOf(id);
        r["dragonMask"] = id == 2 ? 2 : 0;
        r["mountMask"] = id == 3 ? 4 : 0;
        r["shipMask"] = id == 4 ? 8 : 0;
        r["dragonFormMask"] = id == 5 ? 16 : 0;
        // The body dresses the figure's body and hands, the head its head.
        const std::string& name = kSlotMaskNames[size_t(id - 1) % kSlotMaskNames.size()];
        r["parts"] = name == "body" ? partBit("body") | partBit("hand") : name == "head" ? partBit("head") : 0;
    } else if (key == "parts") {
        // One row per part bit; legs and hands come in pairs.
        const bool known = id >= 1 && size_t(id) <= kPartMaskNames.size();
        r["code"] = known ? int32_t(1) << (id - 1) : 0;
        r["pair"] = known && (kPartMaskNames[size_t(id - 1)] == "leg" || kPartMaskNames[size_t(id - 1)] == "hand");
        r["above"] = false;
        r["replacement"] = false;
    } else if (key == "taskGoals") {
        // Task 1 (the local server's game-screen scenario gives it) has
        // exactly three goals: a bot to find, a counted one and an optional
        // one; the other goals belong to the other tasks.
        if (id <= 3) {
            r["taskId"] = 1;
            r["order"] = id;
            r["optional"] = id == 3;
            r["notAvailableMobile"] = false;
            r["goalCounterHint"] = id == 2 ? 5 : 0;
            r["hilights"] = id == 1 ? std::string("type:bot, id:1") : std::string();
        } else if (r["taskId"].toInt() == 1) {
            r["taskId"] = 2;
        }
    } else if (key == "itemTpls") {
        r["slotId"] = 1 + c.rng.below(v.of("slots"));
        dressItemTemplate(r, id);
        r["level"] = c.rng.range(1, 60);
        r["packItemTplId"] = id % 50 == 0 ? 1 + c.rng.below(v.of("itemTpls")) : 0;
        r["mountGroupId"] = id % 9 == 0 ? c.rng.range(1, 4) : 0;
        r["trend"] = id % 3 == 0 ? c.rng.range(1, 3) : 0;
        r["spellAnim"] = "cast/flame#hit:250/burn";
        r["spellView1Desktop"] = spellEffectVideo(id);
        r["spellView2Desktop"] = std::string();
    } else if (key == "npcs") {
        r["shopDescr"] = id % 3 == 0 ? std::string() : "Лавка " + std::to_string(id);
    } else if (key == "npcItems") {
        // Every NPC sells, the global store (NPC 1) most of all.
        r["npcId"] = id % 4 == 0 ? 1 : 1 + c.rng.below(v.of("npcs"));
        r["moneyType"] = c.rng.range(1, 2);
        r["hidden"] = id % 11 == 0;
    } else if (key == "areaLinks") {
        const int32_t areas = v.of("areas");
        r["fromId"] = 1 + (id - 1) % areas;
        r["toId"] = (id - 1) < areas ? 1 + id % areas : 1 + c.rng.below(areas);
        r["cost"] = c.rng.range(0, 40);
        r["agilAmount"] = c.rng.range(0, 10);
        r["kind"] = id % 7 == 0 ? c.rng.range(1, 2) : 0;
        r["clientData"] = locationLinkClientData(v, id);
        // The crowded location's SWF objects stand on area 1.
        if (locationCrowdLink(v, id))
            r["fromId"] = 1;
    } else if (key == "mobileVersions") {
        for (const char* f : {"iosMin", "iosCurrent", "androidMin", "androidCurrent", "amazonMin", "amazonCurrent"})
            r[f] = "3.8.9";
        r["clientMin"] = text.clientVersion;
        r["clientCurrent"] = text.clientVersion;
        r["clientURL"] = "https://example.org/tarvenor/download";
    } else if (key == "dragonformSettings") {
        core::Amf masks = core::Amf::makeArray();
        masks["wings"] = 16;
        masks["tail"] = 32;
        r["slotMask"] = masks;
    } else if (key == "logConst") {
        core::Amf codes = core::Amf::makeArray();
        codes["buy"] = 1;
        codes["sell"] = 2;
        codes["Buy"] = 1;
        r["actCode"] = codes;
    } else if (key == "farms") {
        static const char* names[] = {"farmer", "mine", "sidians", "lighthouse", "clanWar"};
        r["title"] = names[(id - 1) % 5];
    } else if (key == "chatChannels") {
        // One row per "chatChannel" name, in the same order: a single bit
        // each, the group and level checks, a picture per channel.
        struct ChatChannelRow {
            const char* check;
            bool langDepend;
            const char* textColor;
        };
        static const ChatChannelRow rows[] = {
            {"", false, "#E05AC8"}, {"", true, ""},           {"checkTrade", true, "#D8B050"},
            {"checkPartySearch", true, ""}, {"checkClan", false, "#58C858"}, {"checkParty", false, "#5AA0E0"},
            {"checkRaid", false, ""},  {"", false, ""},
        };
        const ChatChannelRow& row = rows[size_t(id - 1) % 8];
        r["channel"] = id;
        r["bit"] = 1 << ((id - 1) % 8);
        r["checkFunction"] = row.check;
        r["iconType"] = id;
        r["hideInSettings"] = false;
        r["langDepend"] = row.langDepend;
        r["textColor"] = row.textColor;
    } else if (key == "msgTypes") {
        // The system message kinds the fight tab names, and the log.
        static const char* codes[] = {"fight", "break", "important", "log"};
        r["code"] = codes[size_t(id - 1) % 4];
    } else if (key == "introVideos") {
        r["videoDesktop"] = "/data/video/intro" + std::to_string(id) + ".mp4";
    } else if (key == "areaBots") {
        // Area 1 of the realistic preset is the crowded location of the
        // benchmarks (200 bots); the others spread over every location.
        const int32_t areas = v.of("areas");
        const bool crowd = v.of("areaBots") >= 1000 && id <= 200;
        r["areaId"] = crowd ? 1 : 1 + (id - 1) % areas;
        r["zone"] = locationZoneName(id);
        r["clientData"] = id % 9 == 0 ? std::string("{freezeDirection: LEFT}") : std::string();
    } else if (key == "areas") {
        r["zones"] = locationZonesPath(id);
        // The location movies of the SWF tree; each area's part of the
        // front movie is one of its "Loc.maps" children.
        r["swf"] = swfwriter::worldMoviePath("area_back");
        r["areaBack"] = swfwriter::worldMoviePath("area_back");
        r["areaFrontSwf"] = swfwriter::worldMoviePath("area_front");
        const auto& parts = swfwriter::areaFrontParts();
        r["subAreaId"] = parts[size_t(id - 1) % parts.size()];
        // The fight arenas, the generated ones in turn (one lacks its layout).
        const auto arenas = figures::arenaBundleSpecs();
        r["arenaAndroid"] = "/" + arenas[size_t(id - 1) % arenas.size()].path;
    } else if (key == "subareas") {
        r["swf"] = swfwriter::worldMoviePath("sub_area");
        r["areaBack"] = swfwriter::worldMoviePath("sub_area");
        r["areaFrontSwf"] = swfwriter::worldMoviePath("area_front");
    } else if (key == "botTpls") {
        r["areaSwf"] = swfwriter::worldMoviePath("bot");
        r["areaSwfMobile"] = swfwriter::worldMoviePath("bot");
        // Every fourth bot is drawn with a character body in fights; the
        // others with a generated beast, golem or dragon form. Each has a
        // ghost.
        r["fightSwfMobile"] = id % 4 == 0 ? std::string() : "/" + figures::botSkeletonPath(id % 4 - 1);
        const auto& preloaders = figures::fightPreloaders();
        r["fightPreloader"] = preloaders[size_t(id) % preloaders.size()];
        // Bots drawn as skeletons play the sounds of a pack.
        r["fightSoundsPackMobile"] = 1 + id % 3;
    } else if (key == "areaObjects") {
        r["swf"] = swfwriter::worldMoviePath("area_object");
        r["swfMobile"] = swfwriter::worldMoviePath("area_object");
    } else if (key == "farmPoints") {
        // A group's movie (an area object) has one "ridge" child per place.
        r["place"] = 1 + (id - 1) % swfwriter::areaObjectRidgeCount();
        // The realistic preset's crowded location has 50 farm points.
        if (v.of("farmPoints") >= 500 && id <= 50)
            r["areaId"] = 1;
    } else if (key == "areaPreloaders") {
        r["swf"] = swfwriter::worldMoviePath("area_preloader");
    } else if (key == "fightSoundsMobile") {
        const FightSound& sound = kFightSounds[size_t(id - 1) % (sizeof(kFightSounds) / sizeof(kFightSounds[0]))];
        r["title"] = sound.title;
        r["fileDesktop"] = fightSoundFile(sound);
    } else if (key == "fightSoundsPackMobile") {
        // Each pack names three of the fight sounds, by id.
        core::Amf sounds = core::Amf::makeArray();
        for (int32_t n = 0; n < 3; ++n)
            sounds[std::to_string(n + 1)] = 2 + (id + n) % 5;
        r["sounds"] = sounds;
    } else if (key == "skeletons") {
        // Character skeletons by gender and weapon type, each naming a
        // generated package.
        const int32_t gender = 1 + (id - 1) % 2;
        const int32_t type = ((id - 1) / 2) % 4;
        r["gender"] = gender;
        r["type"] = type;
        r["fileAndroid"] = "/" + figures::characterSkeletonPath(gender, type);
    } else if (key == "mountTpls") {
        r["maleFightSwfMobile"] = "/" + figures::mountSkeletonPath();
        r["femaleFightSwfMobile"] = "/" + figures::mountSkeletonPath();
    } else if (key == "looks") {
        r["swfMobile"] = "/" + figures::lookPackagePath(id % figures::kWorldLooks);
    } else if (key == "doubleHandUpgrades") {
        const int32_t n = v.of("itemTpls");
        r["to"] = 1 + (id * 7) % n;
        r["from"] = 1 + (id * 13) % n;
        r["upgrade"] = 1 + (id * 17) % n;
    }
}

// ---------------------------------------------------------------------------
// Tables.

std::string tableKeyText(const std::string& tableKey, int32_t i)
{
    if (tableKey == "langs") {
        static const char* langs[] = {"en", "ru", "de", "ja", "ko"};
        return langs[(i - 1) % 5];
    }
    if (tableKey == "smiles")
        return ":" + std::to_string(i) + ":";
    return tableKey + "_" + std::to_string(i);
}

template <class T>
struct TableMaker {
    static core::Amf make(const std::string& key, Context& c, const WorldText& text, bool textKeys, bool one)
    {
        if (one) {
            c.id = 1;
            core::Amf r = makeRecord<T>(c);
            patchRecord(key, r, c, text);
            return r;
        }
        core::Amf t = core::Amf::makeArray();
        const int32_t n = c.volumes->of(key);
        for (int32_t i = 1; i <= n; ++i) {
            c.id = i;
            core::Amf r = makeRecord<T>(c);
            patchRecord(key, r, c, text);
            t[textKeys ? tableKeyText(key, i) : std::to_string(i)] = std::move(r);
        }
        return t;
    }
};

// The Russian source texts of the load steps and dialogs, among the
// generated translation entries.
const std::vector<std::string> kLoadTexts = {
    "Образуется твердь", "Появляется вода",  "Раскрываются небеса", "Загрузка",
    "Сообщение",         "Доступна новая версия игры", "Обновить", "Позже",
};

// The project writes no texts of its own in other languages: every shipped
// table maps each source text to itself, so a client of any language shows
// the Russian texts as they are, through the same digest-keyed lookup.
core::Amf translationTable(Context& c)
{
    core::Amf t = core::Amf::makeArray();
    const int32_t n = c.volumes->of("translation");
    Rng rng = c.rng;
    auto add = [&](const std::string& ru) { t[md5Hex(ru)] = ru; };
    for (const std::string& s : kLoadTexts)
        add(s);
    for (int32_t i = int32_t(kLoadTexts.size()); i < n; ++i)
        add(wordFor(rng) + " " + wordFor(rng) + " №" + std::to_string(i));
    return t;
}

template <class Type>
core::Amf makeTable(const std::string& key, const std::string& kind, Context& c, const WorldText& text)
{
    if constexpr (std::is_same<Type, std::string>::value) {
        return translationTable(c);
    } else if constexpr (std::is_same<Type, AmfMap<int32_t>>::value) {
        return key == "enum" ? enumTable() : key == "fightConst" ? fightConstTable() : clanConstTable();
    } else if constexpr (std::is_same<Type, ReputationRanks>::value) {
        // One record holding a table of ranks read from the whole file.
        return TableMaker<ReputationRank>::make(key, c, text, false, false);
    } else {
        return TableMaker<Type>::make(key, c, text, kind == "Map" || kind == "MapWithSource", kind == "One");
    }
}

// ---------------------------------------------------------------------------
// Files.

bool makeDirs(const std::string& path)
{
    std::string p;
    for (size_t i = 0; i < path.size(); ++i) {
        p += path[i];
        if (path[i] == '/' && p.size() > 1)
            ::mkdir(p.c_str(), 0755);
    }
    ::mkdir(path.c_str(), 0755);
    return true;
}

size_t writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    makeDirs(path.substr(0, path.rfind('/')));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::cerr << "WorldGenerator: cannot write " << path << "\n";
        std::exit(1);
    }
    return bytes.size();
}

std::vector<uint8_t> noise(Rng& rng, size_t size)
{
    std::vector<uint8_t> b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = uint8_t(rng.next() >> 56);
    return b;
}

// Tables the second version changes (new mtime and new contents).
bool changedInVersion2(const std::string& key, size_t index)
{
    // The constants are the same in every version.
    if (key == "enum" || key == "fightConst" || key == "clanConst")
        return false;
    return key == "npcItems" || key == "translation" || key == "dataFiles" || index % 9 == 4;
}

int run(const Options& o)
{
    const Volumes volumes = volumesFor(o.preset);
    WorldText text;
    text.clientVersion = o.clientVersion;
    const std::string root = o.out + "/data";
    const uint32_t baseTime = 1760000000u + uint32_t(o.seed % 100000u);

    core::Amf config = core::Amf::makeArray();
    config["settings"]["pathAmfObjects"] = "/data/amf/";
    config["settings"]["timezoneOffset"] = 10800;
    core::Amf langs = core::Amf::makeArray();
    for (const char* l : {"en", "ru", "de", "ja", "ko"})
        langs.push_back(core::Amf(l));
    config["settings"]["langs"] = langs;

    auto mtimeOf = [&](const std::string& key, size_t index) {
        const bool changed = o.version >= 2 && changedInVersion2(key, index);
        return int32_t(baseTime + uint32_t(index) * 7u + (changed ? 86400u : 0u));
    };
    auto rngOf = [&](const std::string& key, size_t index) {
        const bool changed = o.version >= 2 && changedInVersion2(key, index);
        return Rng{o.seed * 0x100000001B3ull ^ hashText(key) ^ (changed ? 0xABCDEFull : 0ull)};
    };

    uint64_t totalBytes = 0;
    uint64_t totalRecords = 0;
    size_t index = 0;
    std::string translationSuffix;
    auto writeTable = [&](const std::string& key, const core::Amf& table, int32_t records) {
        const int32_t mtime = mtimeOf(key, index);
        config["templates"][key]["mtime"] = mtime;
        const size_t bytes = writeBytes(root + "/amf/" + key + ".amf", table.encodeToBytes());
        totalBytes += bytes;
        totalRecords += uint64_t(records);
        if (!o.quiet)
            std::printf("%-26s %7d records %10zu bytes\n", key.c_str(), records, bytes);
        ++index;
    };

#define WORLDGEN_TABLE_(key, Name, Kind, Type)                                                                  \
    {                                                                                                           \
        Context c{&volumes, rngOf(#key, index), #key};                                                          \
        writeTable(#key, makeTable<Type>(#key, #Kind, c, text), std::string(#Kind) == "One" ? 1 : volumes.of(#key)); \
    }
    TARVENOR_STATIC_TABLES(WORLDGEN_TABLE_)
#undef WORLDGEN_TABLE_

    // The data-file list and its files.
    {
        Rng rng = rngOf("dataFiles", index);
        core::Amf list = core::Amf::makeArray();
        static const char* kinds[] = {"pictures", "sounds", "swf", "skeletons", "particles"};
        static const char* exts[] = {".png", ".ogg", ".swf", ".skel", ".ptc"};
        int32_t n = volumes.dataFiles;
        for (int32_t i = 0; i < n + (o.version >= 2 ? 5 : 0); ++i) {
            const bool added = i >= n;
            if (o.version >= 2 && !added && i % 15 == 1)
                continue; // removed from the second version
            const int kind = i % 5;
            const std::string name =
                std::string("/data/files/") + kinds[kind] + "/file" + std::to_string(i) + exts[kind];
            Rng fileRng{o.seed ^ hashText(name) ^ ((o.version >= 2 && i % 10 == 0) ? 0x5555ull : 0ull)};
            const size_t size = size_t(64 + fileRng.below(960));
            writeBytes(o.out + name, noise(fileRng, size));
            list["files"][name] = int32_t(size);
        }
        if (o.hostileNames) {
            for (const char* hostile : {"../../outside.png", "/etc/passwd", "/data/files/../../../escape.png",
                                        "..", "/data/files/a\\..\\..\\b.png"})
                list["files"][hostile] = 16;
        }
        (void)rng;
        writeTable("dataFiles", list, int32_t(list["files"].memberCount()));
    }

    // The zone files of the locations.
    for (int32_t area = 1; area <= volumes.of("areas"); ++area)
        totalBytes += writeBytes(o.out + locationZonesPath(area), locationZoneFile(area));

    // The promotional video, the intro videos and the SWF tree: the SWF
    // writer's location movies that the records name, and a few panels.
    {
        Rng rng{o.seed ^ hashText("promo")};
        totalBytes += writeBytes(o.out + text.promoVideo, noise(rng, size_t(volumes.promoBytes)));
        for (int32_t i = 1; i <= volumes.of("introVideos"); ++i)
            writeBytes(o.out + "/data/video/intro" + std::to_string(i) + ".mp4", noise(rng, 2048));
        std::vector<std::pair<std::string, std::vector<uint8_t>>> movies;
        for (const swfwriter::WorldMovie& w : swfwriter::worldMovies())
            movies.emplace_back(w.path, swfwriter::standInMovie(w.kind));
        for (const char* m : {"ui/main.swf", "ui/windows/bank.swf", "ui/windows/store.swf", "fight/arena.swf"})
            movies.emplace_back(m, swfwriter::bundleMovie(m));
        for (const auto& m : movies) {
            writeBytes(root + "/swf/" + m.first, m.second);
            core::Amf* node = &config["swf"];
            std::string rest = m.first;
            size_t slash;
            while ((slash = rest.find('/')) != std::string::npos) {
                node = &(*node)[rest.substr(0, slash)];
                rest = rest.substr(slash + 1);
            }
            (*node)[rest]["mtime"] = int32_t(baseTime);
        }
    }

    // The fight sounds the "fightSoundsMobile" table names.
    for (const FightSound& sound : kFightSounds) {
        const std::vector<uint8_t> ogg =
            encodeOggTone(int(hashText(sound.title) & 0x7FFFFFFF), sound.pitch, sound.ms);
        if (ogg.empty()) {
            std::cerr << "WorldGenerator: cannot encode " << sound.title << "\n";
            return 1;
        }
        writeBytes(o.out + fightSoundFile(sound), ogg);
    }

    // The spell effect videos of the item templates.
    for (int32_t n = 1; n <= kSpellEffectVideos; ++n) {
        const std::string path = spellEffectVideoPath(n);
        totalBytes +=
            writeBytes(o.out + path, figures::frameVideoPackage(uint32_t(o.seed), {path, 8, 48, 48, false, ""}));
    }
    // The figure packages the tables name.
    for (const figures::FigureFile& f : figures::worldFiles(figures::kBundleSeed))
        writeBytes(o.out + "/" + f.path, f.data);
    for (const figures::FigureFile& f : figures::arenaBundleFiles(figures::kBundleSeed))
        writeBytes(o.out + "/" + f.path, f.data);

    writeBytes(root + "/config.amf", config.encodeToBytes());

    // The shipped translations: the same table per language.
    if (!o.bundle.empty()) {
        for (const char* lang : {"en", "ru", "de", "ja", "ko"}) {
            Context c{&volumes, rngOf("translation", 0), "translation"};
            const std::string name = o.bundle + "/precache/shared/mob/" + lang + "/translation.amf_" +
                                     std::to_string(config["templates"]["translation"]["mtime"].toInt());
            writeBytes(name, translationTable(c).encodeToBytes());
        }
    }
    if (!o.quiet)
        std::printf("%-26s %7llu records %10llu bytes\n", "total", (unsigned long long)totalRecords,
                    (unsigned long long)totalBytes);
    return 0;
}

} // namespace worldgen

int main(int argc, char** argv)
{
    worldgen::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out")
            o.out = next();
        else if (a == "--bundle")
            o.bundle = next();
        else if (a == "--seed")
            o.seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--preset")
            o.preset = next();
        else if (a == "--version")
            o.version = std::atoi(next().c_str());
        else if (a == "--hostile-names")
            o.hostileNames = true;
        else if (a == "--client-version")
            o.clientVersion = next();
        else if (a == "--quiet")
            o.quiet = true;
        else {
            std::cerr << "WorldGenerator: unknown option " << a << "\n";
            return 2;
        }
    }
    if (o.out.empty() || (o.preset != "small" && o.preset != "realistic")) {
        std::cerr << "usage: WorldGenerator --out DIR [--seed N] [--preset small|realistic] [--version 1|2]"
                     " [--hostile-names] [--bundle DIR] [--client-version V] [--quiet]\n";
        return 2;
    }
    return worldgen::run(o);
}

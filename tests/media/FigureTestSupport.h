#pragma once

// Figures for the battle sprite tests: packages written by the figure package
// tool into a temporary resource root, the static tables the dressing reads,
// a recording delegate and a frame pump that runs what World's frame runs
// (file reads, background tasks, the Updater tick, the queued events).

#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include "FigurePackages.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/BotTpl.h"
#include "data/DragonformSettings.h"
#include "data/ItemTpl.h"
#include "data/Look.h"
#include "data/LookGroup.h"
#include "data/Part.h"
#include "data/Settings.h"
#include "data/SkeletonTpl.h"
#include "data/Slot.h"
#include "data/World.h"
#include "engine/CCFileUtils.h"
#include "engine/CCSpriteFrameCache.h"
#include "media/BattleSprite.h"
#include "media/BattleSpriteDelegate.h"
#include "media/BinaryBattleManager.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecorationManager.h"
#include "resources/BackgroundTasks.h"
#include "resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace figuretest {

// Constants of the test tables.
constexpr int32_t kMale = 1;
constexpr int32_t kFemale = 2;
constexpr int32_t kBodyMask = 8;
constexpr int32_t kHeadMask = 16;
constexpr int32_t kBodyPartBit = 4;  // "body"
constexpr int32_t kHeadPartBit = 32; // "head"
constexpr int32_t kHairGroup = 3;
constexpr int32_t kFaceGroup = 4;

inline core::Amf amfObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

// Everything a delegate hears, as text: "contact", "effect", "end",
// "centre <x>", "loaded 1" / "loaded 0".
class RecordingDelegate : public BattleSpriteDelegate {
public:
    void onContactFrame(const std::shared_ptr<BattleSprite>& s) override { note(s, "contact"); }
    void onEffectFrame(const std::shared_ptr<BattleSprite>& s) override { note(s, "effect"); }
    void onSkeletonLoaded(const std::shared_ptr<BattleSprite>& s, bool success) override
    {
        note(s, success ? "loaded 1" : "loaded 0");
    }
    void onAnimationEnd(const std::shared_ptr<BattleSprite>& s) override { note(s, "end"); }
    void onCenterPoint(const std::shared_ptr<BattleSprite>& s, cocos2d::CCPoint* p) override
    {
        note(s, "centre " + std::to_string(int(p ? p->x : 9999)));
    }
    void note(const std::shared_ptr<BattleSprite>& s, const std::string& what)
    {
        calls.push_back(what);
        sprites.push_back(s.get());
    }
    bool heard(const std::string& what) const
    {
        for (const std::string& c : calls)
            if (c == what)
                return true;
        return false;
    }
    std::vector<std::string> calls;
    std::vector<const BattleSprite*> sprites;
};

// Counts the file reads answered for each URL.
class ReadCounter : public EventListener {
public:
    ReadCounter() { Model::instance()->addListener(Evt::ResourceLoaded, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override
    {
        ++reads[getAnyValue<std::string>(params, "url", std::string())];
    }
    std::map<std::string, int> reads;
};

// Empties the static tables the dressing reads.
inline void clearFigureTables()
{
    World& world = World::instance();
    world.setItemTpls({});
    world.setSkeletons({});
    world.setBotTpls({});
    world.setSlots({});
    world.setParts({});
    world.setLooks({});
    world.setLookGroups({});
    world.setEnum({});
    world.setSettings(Settings());
    world.setDragonformSettings(DragonformSettings());
}

class FigureFixture : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        static testsupport::TempDir cache;
        setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
        root = std::make_unique<testsupport::TempDir>();
        // The packages live in the temporary root; the engine's shaders stay
        // those of the build tree's bundle.
        std::filesystem::create_directories(root->path() + "/static/data");
        std::filesystem::create_directory_symlink(testsupport::binaryDir() + "/static/data/shaders",
                                                  root->path() + "/static/data/shaders");
        cocos2d::setResourceRoot(root->path() + "/");
        resetFigures();
        installTables();
    }
    void TearDown() override
    {
        drainReads();
        clearFigureTables();
        cocos2d::setResourceRoot(testsupport::binaryDir());
        root.reset();
        GLContextFixture::TearDown();
    }

    // Lets the answers of reads still in flight (and of the background
    // tasks they start) land, then forgets every load and package, so that
    // nothing of one case reaches the next.
    static void drainReads()
    {
        for (int i = 0; i < 60; ++i) {
            pumpFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        resetFigures();
    }
    static void resetFigures()
    {
        BinaryBattleManager::instance()->clear();
        SkeletonAnimationManager::instance()->clear();
        SkeletonDecorationManager::instance()->clear();
        Model::instance()->dispatchQueuedEvents();
    }

    static void installTables()
    {
        World& world = World::instance();
        AmfMap<AmfMap<int32_t>> enums;
        enums["gender"]["male"] = kMale;
        enums["gender"]["female"] = kFemale;
        enums["slotMask"]["body"] = kBodyMask;
        enums["slotMask"]["head"] = kHeadMask;
        enums["partMask"]["leg"] = 1;
        enums["partMask"]["hand"] = 2;
        enums["partMask"]["body"] = kBodyPartBit;
        enums["partMask"]["head"] = kHeadPartBit;
        world.setEnum(std::move(enums));

        AmfLongMap<Slot> slots;
        slots[1] = Slot::fromAmf(amfObject({{"id", 1}, {"mask", kBodyMask}, {"parts", kBodyPartBit}}));
        slots[2] = Slot::fromAmf(amfObject({{"id", 2}, {"mask", kHeadMask}, {"parts", kHeadPartBit}}));
        slots[3] = Slot::fromAmf(amfObject({{"id", 3}, {"mask", 32}, {"parts", 2 | 1}, {"dragonFormMask", 64}}));
        world.setSlots(std::move(slots));

        AmfLongMap<Part> parts;
        parts[1] = Part::fromAmf(amfObject({{"id", 1}, {"code", 1}, {"pair", true}}));
        parts[2] = Part::fromAmf(amfObject({{"id", 2}, {"code", 2}, {"pair", true}, {"above", true}}));
        parts[3] = Part::fromAmf(amfObject({{"id", 3}, {"code", kBodyPartBit}}));
        world.setParts(std::move(parts));

        AmfLongMap<LookGroup> groups;
        groups[kHairGroup] = readLookGroup(amfObject({{"id", kHairGroup}, {"layer", 2}}));
        groups[kFaceGroup] = readLookGroup(amfObject({{"id", kFaceGroup}, {"layer", 1}}));
        world.setLookGroups(std::move(groups));

        world.setSettings(Settings::fromAmf(amfObject({{"hairLookGroupId", kHairGroup}})));
        world.setDragonformSettings(DragonformSettings::fromAmf(amfObject({{"weaponSlotMask", 7}})));
    }

    static void setItems(const std::vector<core::Amf>& rows)
    {
        AmfLongMap<ItemTpl> tpls;
        for (const core::Amf& row : rows)
            tpls[row["id"].toInt()] = readItemTpl(row);
        World::instance().setItemTpls(std::move(tpls));
    }
    static void setLooks(const std::vector<core::Amf>& rows)
    {
        AmfLongMap<Look> looks;
        for (const core::Amf& row : rows)
            looks[row["id"].toInt()] = readLook(row);
        World::instance().setLooks(std::move(looks));
    }
    static void setSkeletons(const std::vector<core::Amf>& rows)
    {
        AmfLongMap<SkeletonTpl> tpls;
        int32_t id = 1;
        for (const core::Amf& row : rows)
            tpls[id++] = readSkeletonTpl(row);
        World::instance().setSkeletons(std::move(tpls));
    }

    // An appearance wearing the looks (rows of the "looks" table).
    static UserLooks appearance(const std::vector<int32_t>& lookIds, core::Amf extra = core::Amf::makeArray())
    {
        core::Amf worn = core::Amf::makeArray();
        for (size_t i = 0; i < lookIds.size(); ++i)
            worn[std::to_string(i + 1)] = lookIds[i];
        extra["looks"] = worn;
        return UserLooks(extra, World::instance().getLooks(), World::instance().getLookGroups());
    }

    // Writes a file below the resource root; the URL reads it.
    void writePackage(const std::string& url, const figures::Bytes& bytes)
    {
        const std::string path = root->path() + "/" + url;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        testsupport::writeFile(path, std::string(bytes.begin(), bytes.end()));
    }
    void writeSkeleton(const std::string& url, const figures::FigureSpec& spec)
    {
        writePackage(url, figures::skeletonPackage(spec));
    }

    // One World frame's share of the figure pipeline.
    static void pumpFrame(float dt = 0.0f)
    {
        ResourceManager::instance().notifyFinishedOperations();
        BackgroundTasks::instance()->update(dt);
        EventParams tick;
        tick["time"] = dt;
        Updater::instance()->dispatchEvent(Evt::Update, tick);
        Model::instance()->dispatchQueuedEvents();
    }
    static void pumpFrames(int n)
    {
        for (int i = 0; i < n; ++i)
            pumpFrame();
    }
    // Frames until the condition holds; false after a long wait, so that a
    // broken load fails the test instead of hanging it.
    static bool pumpUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 4000; ++i) {
            if (done())
                return true;
            pumpFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    std::unique_ptr<testsupport::TempDir> root;
};

} // namespace figuretest

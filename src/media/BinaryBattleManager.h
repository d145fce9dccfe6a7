#pragma once

#include "core/EventListener.h"
#include "core/PlistDictionary.h"
#include "media/SkeletonDecoration.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCData;
}
class Skeleton;
class UserLooks;

// A decoration package while it is fetched and decoded: what it dresses and,
// as the background tasks deliver them, its unpacked atlas texture and its
// parsed atlas description.
struct DecorationLoad {
    std::shared_ptr<cocos2d::CCData> atlasData;
    PlistDictionaryPtr atlasDict;
    DecorationKind kind = DecorationKind::Base;
    std::string url;
    std::vector<DecorationPart> parts;
    int32_t lookId = 0;
    // The background tasks answered, even when with nothing (a member that
    // could not be unpacked or parsed).
    bool atlasDataArrived = false;
    bool atlasDictArrived = false;
};

// A skeleton waiting for packages. A URL is listed once per time it was
// asked for (a skeleton package twice: its animation and its skin).
struct LoadRequest {
    std::shared_ptr<Skeleton> skeleton;
    std::list<std::string> pendingUrls;
};

// The loader of figure packages: fetches each package URL once however many
// figures wait for it, turns skeleton packages into shared animations and
// every atlas into a shared decoration (both cached by URL), hands them to
// the waiting skeletons and starts a skeleton's binding once nothing it
// asked for is outstanding. Main thread only; the unpacking and parsing of
// atlases run as background tasks that answer through Model.
class BinaryBattleManager : public EventListener {
public:
    // Packages shorter than one tar header block are failed loads.
    static constexpr int64_t MinPackageSize = 512;

    static const std::shared_ptr<BinaryBattleManager>& instance();

    BinaryBattleManager();
    ~BinaryBattleManager() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // Adds the URLs to the skeleton's request (made when it has none); an
    // empty list only makes sure the skeleton is queued.
    void addRequest(const std::shared_ptr<Skeleton>& skeleton, const std::vector<std::string>& urls);
    // Keeps the description under the URL (a description already there
    // stays) and reads the package unless a request waits for it already.
    void requestDecoration(const std::string& url, DecorationLoad load);
    // Whether a request waits for the URL (or, with matchStem, for the URL
    // without its extension).
    bool isPending(const std::string& url, bool matchStem) const;
    // Drops the requests that wait for nothing more; their skeletons start
    // binding on the next ticks.
    void processQueue();
    // Forgets every request and every package in flight; answers to earlier
    // reads are then ignored.
    void clear();
    // Takes the request of the skeleton with that id out of the queue, if
    // it has one.
    void removeRequest(int32_t skid);

    // The loading halves of the dressing operations. loadCharacter and
    // loadSkeleton: true when everything came from the caches. loadDragonform
    // gives the dressing's result (1 cached or unknown template, 2 fetching).
    bool loadCharacter(const std::shared_ptr<Skeleton>& skeleton, int32_t characterKind, const UserLooks& looks,
                       const std::map<int32_t, int32_t>& items, const std::string& skeletonName);
    int32_t loadDragonform(const std::shared_ptr<Skeleton>& skeleton, int32_t botTplId,
                           const std::map<int32_t, int32_t>& items);
    bool loadSkeleton(const std::shared_ptr<Skeleton>& skeleton, const std::string& url);

    // The parts a decoration of that kind dresses (URL and data left empty).
    static DecorationLoad buildDecorationParts(const std::string& baseName, int32_t slotMask, DecorationKind kind,
                                               int32_t lookId);
    static DecorationLoad buildDragonformParts(const std::string& baseName, int32_t slotMask, DecorationKind kind);
    // The package URL without the file name's extension (only a "." after
    // the last "/" counts, so packages under "v1.2/" stay apart).
    static std::string packageStem(const std::string& url);

    std::vector<LoadRequest> requests;
    std::map<std::string, DecorationLoad> pendingDecorations;

private:
    // The skeleton package's share of a dressing; true when its animation
    // came from the cache. An empty URL fails the load.
    bool requestSkeletonPackage(const std::shared_ptr<Skeleton>& skeleton, const std::string& url);
    void onPackageRead(const EventParams& params);
    void failPackage(const std::string& url);
    void deliverAnimation(const std::string& url, const std::shared_ptr<class SkeletonAnimation>& animation);
    void buildDecoration(const std::string& url);
    void appendDecoration(const std::shared_ptr<Skeleton>& skeleton,
                          const std::shared_ptr<SkeletonDecoration>& decoration);
};

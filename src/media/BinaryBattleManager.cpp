#include "media/BinaryBattleManager.h"

#include "core/Model.h"
#include "core/Updater.h"
#include "data/BotTpl.h"
#include "data/DragonformSettings.h"
#include "data/ItemTpl.h"
#include "data/Look.h"
#include "data/Part.h"
#include "data/Settings.h"
#include "data/SkeletonTpl.h"
#include "data/Slot.h"
#include "data/UserLooks.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "engine/CCTexture2D.h"
#include "media/Skeleton.h"
#include "media/SkeletonAnimation.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecorationManager.h"
#include "resources/ResourceManager.h"
#include "resources/StringUtils.h"
#include "resources/TarIndex.h"
#include "resources/TextureUtils.h"
#include "resources/UnzipTask.h"
#include "resources/XMLParsingTask.h"

#include <algorithm>
#include <utility>

namespace binary_battle_detail {

constexpr int32_t kHighestPartBit = 1 << 27;
const char* const kMaleDefaultBody = "static/data/arena/male_default_body.tar";
const char* const kFemaleDefaultBody = "static/data/arena/female_default_body.tar";

bool removeFirst(std::list<std::string>& urls, const std::string& url)
{
    const auto found = std::find(urls.begin(), urls.end(), url);
    if (found == urls.end())
        return false;
    urls.erase(found);
    return true;
}

bool holdsUrl(const LoadRequest& request, const std::string& url)
{
    return std::find(request.pendingUrls.begin(), request.pendingUrls.end(), url) != request.pendingUrls.end();
}

// The parts a slot's items dress: one per part bit of the slot, named by
// the "partMask" constants, with the flags of the first "parts" row of that
// code.
void addSlotParts(std::vector<DecorationPart>& parts, const Slot& slot, const std::string& baseName)
{
    const World& world = World::instance();
    const auto& partRows = world.getParts();
    for (int32_t bit = 1; bit != 0 && bit <= kHighestPartBit; bit <<= 1) {
        if (!(slot.getParts() & bit))
            continue;
        DecorationPart part;
        part.partName = world.getEnumName("partMask", bit);
        part.framePrefix = baseName + "_" + part.partName;
        for (const auto& row : partRows) {
            if (row.second.getCode() == bit) {
                part.above = row.second.getAbove();
                part.pair = row.second.getPair();
                part.replacement = row.second.getReplacement();
                break;
            }
        }
        parts.push_back(std::move(part));
    }
}

DecorationPart namedPart(const std::string& name, const std::string& framePrefix)
{
    DecorationPart part;
    part.partName = name;
    part.framePrefix = framePrefix;
    return part;
}

} // namespace binary_battle_detail

using namespace binary_battle_detail;

const std::shared_ptr<BinaryBattleManager>& BinaryBattleManager::instance()
{
    static const std::shared_ptr<BinaryBattleManager> manager = std::make_shared<BinaryBattleManager>();
    return manager;
}

BinaryBattleManager::BinaryBattleManager()
{
    // A skeleton that forgets its load leaves the queue with it.
    Skeleton::setResetHook([this](int32_t skid) { removeRequest(skid); });
    Model* model = Model::instance();
    model->addListener(Evt::Unzipped, this);
    model->addListener(Evt::XmlParsed, this);
    model->addListener(Evt::ResourceLoaded, this);
}

BinaryBattleManager::~BinaryBattleManager() { Skeleton::setResetHook(nullptr); }

std::string BinaryBattleManager::packageStem(const std::string& url)
{
    const size_t slash = url.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = url.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return url;
    return url.substr(0, dot);
}

// ---- The queue

void BinaryBattleManager::addRequest(const std::shared_ptr<Skeleton>& skeleton, const std::vector<std::string>& urls)
{
    if (!skeleton)
        return;
    for (LoadRequest& request : requests) {
        if (request.skeleton == skeleton) {
            request.pendingUrls.insert(request.pendingUrls.end(), urls.begin(), urls.end());
            return;
        }
    }
    LoadRequest request;
    request.skeleton = skeleton;
    request.pendingUrls.assign(urls.begin(), urls.end());
    requests.push_back(std::move(request));
}

void BinaryBattleManager::requestDecoration(const std::string& url, DecorationLoad load)
{
    pendingDecorations.emplace(url, std::move(load));
    if (!isPending(url, false))
        ResourceManager::instance().readFile(url, ResourceManager::needBytes());
}

bool BinaryBattleManager::isPending(const std::string& url, bool matchStem) const
{
    const std::string stem = matchStem ? packageStem(url) : std::string();
    for (const LoadRequest& request : requests)
        for (const std::string& pending : request.pendingUrls)
            if (pending == url || (matchStem && pending == stem))
                return true;
    return false;
}

void BinaryBattleManager::processQueue()
{
    std::vector<std::shared_ptr<Skeleton>> ready;
    for (auto it = requests.begin(); it != requests.end();) {
        if (!it->pendingUrls.empty()) {
            ++it;
            continue;
        }
        ready.push_back(it->skeleton);
        it = requests.erase(it);
    }
    for (const std::shared_ptr<Skeleton>& skeleton : ready) {
        if (skeleton && skeleton->state() == Skeleton::Waiting)
            skeleton->start();
    }
}

void BinaryBattleManager::clear()
{
    requests.clear();
    pendingDecorations.clear();
}

void BinaryBattleManager::removeRequest(int32_t skid)
{
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [skid](const LoadRequest& r) { return r.skeleton && r.skeleton->skid() == skid; }),
                   requests.end());
}

// ---- Answers

void BinaryBattleManager::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code == Evt::ResourceLoaded) {
        onPackageRead(params);
        return;
    }
    if (code != Evt::Unzipped && code != Evt::XmlParsed)
        return;
    const std::string url = getAnyValue<std::string>(params, "url", std::string());
    const auto entry = pendingDecorations.find(url);
    if (entry == pendingDecorations.end())
        return;
    DecorationLoad& load = entry->second;
    bool empty = false;
    if (code == Evt::Unzipped) {
        load.atlasData = getAnyValue<cocos2d::CCDataPtr>(params, "data", nullptr);
        load.atlasDataArrived = true;
        empty = !load.atlasData;
    } else {
        load.atlasDict = getAnyValue<PlistDictionaryPtr>(params, "dict", nullptr);
        load.atlasDictArrived = true;
        empty = !load.atlasDict;
    }
    // A member that could not be unpacked or parsed is answered: a weapon is
    // worn without frames, anything else fails its waiters.
    if (empty && load.kind != DecorationKind::Weapon) {
        failPackage(url);
        return;
    }
    if (load.atlasDataArrived && load.atlasDictArrived)
        buildDecoration(url);
}

void BinaryBattleManager::onPackageRead(const EventParams& params)
{
    const std::string url = getAnyValue<std::string>(params, "url", std::string());
    if (!isPending(url, true))
        return;
    if (!getAnyValue<bool>(params, "success", false)) {
        failPackage(url);
        return;
    }
    const cocos2d::CCDataPtr data = getAnyValue<cocos2d::CCDataPtr>(params, "data", nullptr);
    if (!data || data->size < uint64_t(MinPackageSize)) {
        failPackage(url);
        return;
    }
    const TarIndex index = readTarIndex(data);
    bool missing = false;
    auto decode = [&](const char* textureName, const char* descriptionName) {
        const cocos2d::CCDataPtr texture = index.extract(textureName);
        const cocos2d::CCDataPtr description = index.extract(descriptionName);
        missing = !texture || !description;
        // This read's answers count, not those of an earlier failed one.
        DecorationLoad& load = pendingDecorations[url];
        load.atlasDataArrived = load.atlasDictArrived = false;
        if (texture)
            Utils::startUnzip(url, texture);
        if (description)
            Utils::startXmlParsing(url, description);
    };
    if (const cocos2d::CCDataPtr actions = index.extract("actions.baf")) {
        const std::shared_ptr<SkeletonAnimation> animation = SkeletonAnimation::create(actions);
        if (!animation) {
            failPackage(url);
            return;
        }
        const auto& cache = SkeletonAnimationManager::instance();
        cache->add(url, animation);
        deliverAnimation(url, cache->find(url));
        if (pendingDecorations.count(url))
            decode("skin.pvr.ccz", "skin.pvr.plist");
    } else {
        const auto entry = pendingDecorations.find(url);
        if (entry != pendingDecorations.end()) {
            const bool decoded = entry->second.atlasData && entry->second.atlasDict;
            decode("atlas.pvr.ccz", "atlas.pvr.plist");
            if (decoded)
                buildDecoration(url);
        }
    }
    processQueue();
    if (missing)
        failPackage(url);
}

void BinaryBattleManager::failPackage(const std::string& url)
{
    std::vector<std::shared_ptr<Skeleton>> failed;
    for (const LoadRequest& request : requests)
        if (holdsUrl(request, url))
            failed.push_back(request.skeleton);
    for (const std::shared_ptr<Skeleton>& skeleton : failed) {
        if (!skeleton)
            continue;
        removeRequest(skeleton->skid());
        skeleton->reset(true);
    }
}

void BinaryBattleManager::deliverAnimation(const std::string& url, const std::shared_ptr<SkeletonAnimation>& animation)
{
    for (LoadRequest& request : requests) {
        if (!holdsUrl(request, url))
            continue;
        request.skeleton->setAnimation(animation);
        removeFirst(request.pendingUrls, url);
    }
}

void BinaryBattleManager::appendDecoration(const std::shared_ptr<Skeleton>& skeleton,
                                           const std::shared_ptr<SkeletonDecoration>& decoration)
{
    skeleton->addDecoration(decoration);
}

void BinaryBattleManager::buildDecoration(const std::string& url)
{
    const auto entry = pendingDecorations.find(url);
    if (entry == pendingDecorations.end())
        return;
    DecorationLoad& load = entry->second;
    std::shared_ptr<cocos2d::CCTexture2D> texture;
    if (load.atlasData)
        texture = Image::createTexture(SkeletonDecoration::textureKey(url), load.atlasData, false);
    const std::shared_ptr<SkeletonDecoration> decoration =
        SkeletonDecoration::create(load.kind, load.parts, load.lookId, url, texture, load.atlasDict);
    if (decoration->framesLoaded || decoration->kind == DecorationKind::Weapon) {
        const auto& cache = SkeletonDecorationManager::instance();
        cache->add(url, decoration);
        const std::shared_ptr<SkeletonDecoration> kept = cache->find(url);
        for (LoadRequest& request : requests) {
            if (!holdsUrl(request, url))
                continue;
            appendDecoration(request.skeleton, kept);
            removeFirst(request.pendingUrls, url);
        }
    } else {
        failPackage(url);
    }
    pendingDecorations.erase(url);
    processQueue();
}

// ---- Dressing

DecorationLoad BinaryBattleManager::buildDecorationParts(const std::string& baseName, int32_t slotMask,
                                                         DecorationKind kind, int32_t lookId)
{
    DecorationLoad load;
    load.kind = kind;
    load.lookId = lookId;
    const World& world = World::instance();
    switch (kind) {
    case DecorationKind::SkinLook:
        for (int32_t bit = 1; bit != 0 && bit <= kHighestPartBit; bit <<= 1) {
            const std::string name = world.getEnumName("partMask", bit);
            if (!name.empty())
                load.parts.push_back(namedPart(name, baseName));
        }
        break;
    case DecorationKind::GroupLook:
        load.parts.push_back(namedPart("head", baseName));
        break;
    case DecorationKind::SlotItem:
        if (const Slot* slot = world.getSlotByMask(slotMask))
            addSlotParts(load.parts, *slot, baseName);
        break;
    case DecorationKind::Weapon:
        load.parts.push_back(namedPart(slotMask == 7 || slotMask == 2 ? "weapon1" : "weapon2", baseName));
        break;
    default:
        break;
    }
    return load;
}

DecorationLoad BinaryBattleManager::buildDragonformParts(const std::string& baseName, int32_t slotMask,
                                                         DecorationKind kind)
{
    DecorationLoad load;
    load.kind = kind;
    if (kind == DecorationKind::Weapon) {
        load.parts.push_back(namedPart("weapon1", baseName));
    } else if (kind == DecorationKind::SlotItem) {
        if (const Slot* slot = slotByDragonFormMask(World::instance().getSlots(), slotMask))
            addSlotParts(load.parts, *slot, baseName);
    }
    return load;
}

bool BinaryBattleManager::requestSkeletonPackage(const std::shared_ptr<Skeleton>& skeleton, const std::string& url)
{
    if (const std::shared_ptr<SkeletonAnimation> animation = SkeletonAnimationManager::instance()->find(url)) {
        addRequest(skeleton, {});
        skeleton->setAnimation(animation);
        if (const std::shared_ptr<SkeletonDecoration> skin = SkeletonDecorationManager::instance()->find(url))
            appendDecoration(skeleton, skin);
        return true;
    }
    if (!isPending(url, false))
        ResourceManager::instance().readFile(url, ResourceManager::needBytes());
    addRequest(skeleton, {url});
    DecorationLoad skin;
    skin.kind = DecorationKind::Base;
    skin.url = url;
    requestDecoration(url, std::move(skin));
    addRequest(skeleton, {url});
    return false;
}

bool BinaryBattleManager::loadCharacter(const std::shared_ptr<Skeleton>& skeleton, int32_t characterKind,
                                        const UserLooks& looks, const std::map<int32_t, int32_t>& items,
                                        const std::string& skeletonName)
{
    skeleton->reset(false);
    removeRequest(skeleton->skid());
    const World& world = World::instance();
    const int32_t male = world.getEnumValue("gender", "male");
    const int32_t body = world.getEnumValue("slotMask", "body");
    const int32_t head = world.getEnumValue("slotMask", "head");
    const bool isMale = characterKind == male;

    std::map<std::string, int32_t> packages;
    bool hairVisible = true;
    int32_t weaponType = 0;
    bool hasBody = false;
    const auto& itemTpls = world.getItemTpls();
    for (const auto& item : items) {
        const auto tpl = itemTpls.find(item.first);
        if (tpl == itemTpls.end())
            continue;
        const ItemTpl& t = tpl->second;
        std::string url = isMale || t.fPackMobile().empty() ? t.packMobile() : t.fPackMobile();
        if (url.empty())
            url = isMale || t.fPack().empty() ? t.pack() : t.fPack();
        if (url.empty())
            continue;
        packages[url] = item.second;
        if (item.second == body)
            hasBody = true;
        else if (item.second == head)
            hairVisible = t.helmHair();
        weaponType |= t.weaponType();
    }
    if (!hasBody)
        packages[isMale ? kMaleDefaultBody : kFemaleDefaultBody] = body;

    std::string skeletonUrl = skeletonName;
    if (skeletonUrl.empty()) {
        for (const auto& row : world.getSkeletons()) {
            if (row.second.gender() == characterKind && row.second.type() == weaponType) {
                skeletonUrl = row.second.fileAndroid();
                break;
            }
        }
    }
    skeleton->setFemale(!isMale);
    // Without a skeleton package the figure cannot load: its waiters learn it
    // at once instead of waiting for ever.
    if (skeletonUrl.empty()) {
        skeleton->reset(true);
        return false;
    }
    bool allCached = requestSkeletonPackage(skeleton, skeletonUrl);

    const auto& decorations = SkeletonDecorationManager::instance();
    const int32_t hairGroup = world.getSettings().hairLookGroupId();
    for (const Look& look : looks.getLookTpls()) {
        if (!hairVisible && look.lookGroupId() == hairGroup)
            continue;
        const std::string& url = look.swfMobile();
        if (const std::shared_ptr<SkeletonDecoration> cached = decorations->find(url)) {
            addRequest(skeleton, {});
            appendDecoration(skeleton, cached);
            continue;
        }
        const std::string baseName = getFileBaseName(url);
        if (baseName.empty())
            continue;
        DecorationLoad load = buildDecorationParts(
            baseName, -1, look.skin() ? DecorationKind::SkinLook : DecorationKind::GroupLook, look.id());
        load.url = url;
        requestDecoration(url, std::move(load));
        addRequest(skeleton, {url});
        allCached = false;
    }

    for (const auto& package : packages) {
        const std::string& url = package.first;
        if (const std::shared_ptr<SkeletonDecoration> cached = decorations->find(url)) {
            appendDecoration(skeleton, cached);
            continue;
        }
        const int32_t mask = package.second;
        const bool weapon = mask == 2 || mask == 4 || mask == 7;
        DecorationLoad load = buildDecorationParts(getFileBaseName(url), mask,
                                                   weapon ? DecorationKind::Weapon : DecorationKind::SlotItem, 0);
        load.url = url;
        requestDecoration(url, std::move(load));
        addRequest(skeleton, {url});
        allCached = false;
    }
    processQueue();
    return allCached;
}

int32_t BinaryBattleManager::loadDragonform(const std::shared_ptr<Skeleton>& skeleton, int32_t botTplId,
                                            const std::map<int32_t, int32_t>& items)
{
    skeleton->reset(false);
    removeRequest(skeleton->skid());
    const World& world = World::instance();
    const auto& botTpls = world.getBotTpls();
    const auto bot = botTpls.find(botTplId);
    if (bot == botTpls.end()) {
        // Nothing can be loaded; whoever waits for the figure is answered on
        // the next frame.
        skeleton->reset(true);
        return 1;
    }
    const std::string url = bot->second.fightSwfMobile();
    std::map<std::string, int32_t> packages;
    const auto& itemTpls = world.getItemTpls();
    for (const auto& item : items) {
        const auto tpl = itemTpls.find(item.first);
        if (tpl != itemTpls.end() && !tpl->second.packMobile().empty())
            packages[tpl->second.packMobile()] = item.second;
    }
    skeleton->setFemale(false);
    if (url.empty()) {
        skeleton->reset(true);
        return 2;
    }
    bool allCached = requestSkeletonPackage(skeleton, url);
    const int32_t weaponMask = world.getDragonformSettings().weaponSlotMask();
    const auto& decorations = SkeletonDecorationManager::instance();
    for (const auto& package : packages) {
        if (const std::shared_ptr<SkeletonDecoration> cached = decorations->find(package.first)) {
            appendDecoration(skeleton, cached);
            continue;
        }
        DecorationLoad load =
            buildDragonformParts(getFileBaseName(package.first), package.second,
                                 package.second == weaponMask ? DecorationKind::Weapon : DecorationKind::SlotItem);
        load.url = package.first;
        requestDecoration(package.first, std::move(load));
        addRequest(skeleton, {package.first});
        allCached = false;
    }
    processQueue();
    return allCached ? 1 : 2;
}

bool BinaryBattleManager::loadSkeleton(const std::shared_ptr<Skeleton>& skeleton, const std::string& url)
{
    skeleton->reset(false);
    removeRequest(skeleton->skid());
    if (url.empty()) {
        skeleton->reset(true);
        return false;
    }
    const bool cached = requestSkeletonPackage(skeleton, url);
    processQueue();
    return cached;
}

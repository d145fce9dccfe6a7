#include "media/Skeleton.h"

#include "core/Model.h"
#include "core/Updater.h"
#include "data/Look.h"
#include "data/LookGroup.h"
#include "data/World.h"
#include "engine/CCSpriteFrameCache.h"
#include "media/SkeletonDecoration.h"

#include <algorithm>
#include <cstdio>

namespace {

int32_t gNextSkeletonId = 1;

std::function<void(int32_t)>& skeletonResetHook()
{
    static std::function<void(int32_t)> hook;
    return hook;
}

// The layer of a GroupLook's look group; none when the look or its group is
// missing.
std::optional<int32_t> groupLookLayer(const SkeletonDecoration& d)
{
    World& world = World::instance();
    const auto& looks = world.getLooks();
    const auto look = looks.find(d.lookId);
    if (look == looks.end())
        return std::nullopt;
    const auto& groups = world.getLookGroups();
    const auto group = groups.find(look->second.lookGroupId());
    if (group == groups.end())
        return std::nullopt;
    return group->second.layer();
}

// The colouring of a look decoration's frames.
TintKind lookTint(const SkeletonDecoration& d)
{
    World& world = World::instance();
    const auto& looks = world.getLooks();
    const auto look = looks.find(d.lookId);
    if (look == looks.end())
        return TintKind::None;
    if (look->second.skin())
        return d.kind == DecorationKind::SkinLook ? TintKind::Skin : TintKind::None;
    if (d.kind == DecorationKind::SkinLook)
        return TintKind::None;
    const auto& groups = world.getLookGroups();
    const auto group = groups.find(look->second.lookGroupId());
    if (group == groups.end())
        return TintKind::None;
    if (group->second.painted())
        return TintKind::Hair;
    return group->second.tinted() ? TintKind::Skin : TintKind::None;
}

} // namespace

std::shared_ptr<Skeleton> Skeleton::create() { return std::make_shared<Skeleton>(); }

void Skeleton::setResetHook(std::function<void(int32_t skid)> hook) { skeletonResetHook() = std::move(hook); }

std::function<void(int32_t skid)> Skeleton::resetHook() { return skeletonResetHook(); }

Skeleton::Skeleton() : skid_(gNextSkeletonId++) {}

Skeleton::~Skeleton() = default;

std::string Skeleton::frameDigits(uint8_t partFrame)
{
    return {char('0' + partFrame / 10), char('0' + partFrame % 10)};
}

void Skeleton::setAnimation(const std::shared_ptr<SkeletonAnimation>& animation)
{
    animation_ = animation;
    actions_.clear();
    partIndex_.clear();
    records_.clear();
    state_ = Waiting;
}

void Skeleton::addDecoration(const std::shared_ptr<SkeletonDecoration>& decoration)
{
    decorations_.push_back(decoration);
    state_ = Waiting;
}

void Skeleton::start()
{
    state_ = Ready;
    Updater::instance()->addListener(Evt::Update, this);
}

void Skeleton::reset(bool notify)
{
    if (const auto& hook = skeletonResetHook())
        hook(skid_);
    state_ = Waiting;
    isFemale_ = false;
    animation_.reset();
    decorations_.clear();
    sortedDecorations_.clear();
    partIndex_.clear();
    actions_.clear();
    records_.clear();
    Updater::instance()->removeListener(Evt::Update, this);
    if (notify)
        Model::instance()->queueEvent(Evt::SkeletonLoaded, EventParams{{"skid", skid_}, {"success", false}});
}

void Skeleton::onEvent(Evt code, EventDispatcher*, const EventParams&)
{
    if (code == Evt::Update)
        step();
}

void Skeleton::step()
{
    switch (state_) {
    case Ready:
        if (animation_ && animation_->isLoaded()) {
            copyAnimation();
            sortDecorations();
            state_ = Binding;
        }
        break;
    case Binding:
        if (sortedDecorations_.empty()) {
            state_ = Loaded;
            Model::instance()->queueEvent(Evt::SkeletonLoaded, EventParams{{"skid", skid_}, {"success", true}});
            Updater::instance()->removeListener(Evt::Update, this);
        } else if (bindHead()) {
            sortedDecorations_.pop_front();
        }
        break;
    default:
        break;
    }
}

void Skeleton::copyAnimation()
{
    // The animation's own records carry no frames, anchors or bound marks.
    records_ = animation_->records();
    partIndex_ = animation_->parts();
    actions_ = animation_->actions();
}

void Skeleton::sortDecorations()
{
    // Looks first: skin looks, then group looks by their group's layer; the
    // rest (and group looks without a layer among themselves) keep their
    // order. Ranks make this a strict weak ordering for the stable sort; a
    // group look without look or group ranks with the rest.
    struct Ranked {
        int rank;
        int32_t layer;
        std::shared_ptr<SkeletonDecoration> decoration;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(decorations_.size());
    for (const auto& d : decorations_) {
        Ranked r{2, 0, d};
        if (d && d->kind == DecorationKind::SkinLook) {
            r.rank = 0;
        } else if (d && d->kind == DecorationKind::GroupLook) {
            if (const auto layer = groupLookLayer(*d)) {
                r.rank = 1;
                r.layer = *layer;
            }
        }
        ranked.push_back(std::move(r));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.rank == 1 && a.layer < b.layer;
    });
    sortedDecorations_.clear();
    for (auto& r : ranked)
        sortedDecorations_.push_back(std::move(r.decoration));
}

bool Skeleton::bindHead()
{
    const auto& head = sortedDecorations_.front();
    if (!head || !animation_)
        return true;
    switch (head->kind) {
    case DecorationKind::Base:
        return bindBase();
    case DecorationKind::SlotItem:
        bindSlotItem(*head);
        return true;
    case DecorationKind::Weapon:
        bindWeapon(*head);
        return true;
    case DecorationKind::SkinLook:
    case DecorationKind::GroupLook:
        bindLook(*head);
        return true;
    }
    return true;
}

bool Skeleton::bindBase()
{
    const auto frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    int boundNow = 0;
    for (auto& [part, entry] : partIndex_) {
        if (entry.bound)
            continue;
        if (boundNow == PartsPerTick)
            return false;
        entry.bound = true;
        ++boundNow;
        for (const int32_t index : entry.records) {
            if (index < 0 || size_t(index) >= records_.size())
                continue;
            PartRecord& record = records_[size_t(index)];
            if (record.imageId < 0)
                continue;
            const std::string& name = animation_->imageName(record.imageId);
            if (name.empty())
                continue;
            if (auto frame = frames->spriteFrameByName(name))
                record.attachedFrames.push_back({std::move(frame), TintKind::None});
        }
    }
    return true;
}

void Skeleton::attachToPart(int16_t partId, const std::string& namePrefix, TintKind tint, bool weapon,
                            const std::string& femalePrefix)
{
    const auto entry = partIndex_.find(partId);
    if (entry == partIndex_.end())
        return;
    const auto frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const int32_t index : entry->second.records) {
        if (index < 0 || size_t(index) >= records_.size())
            continue;
        PartRecord& record = records_[size_t(index)];
        if (record.partFrame == PartRecord::NoPartFrame)
            continue;
        const std::string suffix = "_" + frameDigits(record.partFrame) + ".png";
        std::shared_ptr<cocos2d::CCSpriteFrame> frame;
        if (!femalePrefix.empty())
            frame = frames->spriteFrameByName(femalePrefix + suffix);
        if (!frame)
            frame = frames->spriteFrameByName(namePrefix + suffix);
        if (!frame)
            continue;
        record.attachedFrames.push_back({std::move(frame), tint});
        if (weapon)
            record.anchorMode = 1;
    }
}

void Skeleton::bindSlotItem(const SkeletonDecoration& decoration)
{
    for (const DecorationPart& part : decoration.parts) {
        std::vector<std::string> candidates;
        if (part.pair)
            candidates = {part.partName + "l", part.partName + "r"};
        else
            candidates = {part.partName};
        for (std::string& name : candidates) {
            if (part.above && animation_->partId("a_" + name))
                name = "a_" + name;
            if (const auto id = animation_->partId(name))
                attachToPart(*id, part.framePrefix, TintKind::None, false, {});
        }
    }
}

void Skeleton::bindWeapon(const SkeletonDecoration& decoration)
{
    for (const DecorationPart& part : decoration.parts) {
        std::vector<int16_t> ids;
        if (const auto id = animation_->partId(part.partName))
            ids.push_back(*id);
        for (int n = 0;; ++n) {
            const auto id = animation_->partId(part.partName + "_" + std::to_string(n));
            if (!id)
                break;
            ids.push_back(*id);
        }
        const std::string name = part.framePrefix + "_" + part.partName;
        const std::string female = isFemale_ ? part.framePrefix + "_f" + part.partName : std::string();
        for (const int16_t id : ids)
            attachToPart(id, name, TintKind::None, true, female);
    }
}

void Skeleton::bindLook(const SkeletonDecoration& decoration)
{
    const TintKind tint = lookTint(decoration);
    for (const DecorationPart& part : decoration.parts) {
        const std::string name = part.framePrefix + "_" + part.partName;
        for (const std::string& partName : {part.partName + "l", part.partName + "r", part.partName}) {
            if (const auto id = animation_->partId(partName))
                attachToPart(*id, name, tint, false, {});
        }
    }
}

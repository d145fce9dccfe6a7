#include "data/UserLooks.h"

#include "data/SkinTint.h"
#include "data/World.h"

#include <algorithm>

bool UserLooks::drawnBefore(const Look& a, const Look& b, const AmfLongMap<LookGroup>& lookGroups)
{
    if (a.skin() != b.skin())
        return a.skin();
    if (a.skin())
        return false;
    auto ga = lookGroups.find(a.lookGroupId());
    auto gb = lookGroups.find(b.lookGroupId());
    if (ga == lookGroups.end() || gb == lookGroups.end())
        return false;
    return ga->second.layer() < gb->second.layer();
}

void UserLooks::update(const core::Amf& appearance, const AmfLongMap<Look>& looks,
                       const AmfLongMap<LookGroup>& lookGroups)
{
    setSource(appearance);
    setHairColor(appearance["hairColor"].toInt());
    setSkinTint(appearance["skinTint"].toInt());
    looks_.clear();
    for (const auto& look : readAmfLongMap<int32_t>(appearance["looks"]))
        looks_.push_back(look.second);
    lookTpls_.clear();
    for (int32_t id : looks_) {
        auto row = looks.find(id);
        if (row == looks.end())
            continue;
        lookTpls_.push_back(row->second);
        if (row->second.rebornRingIndex() != 0)
            rebornRingIndex_ = row->second.rebornRingIndex();
    }
    // The drawing order is not a strict weak ordering (a look of an unknown
    // group ties with everything), so std::sort would be undefined here. A
    // stable insertion sort applies the pairwise rule directly: each look
    // moves back only past the looks it must be drawn before.
    for (size_t i = 1; i < lookTpls_.size(); ++i) {
        size_t j = i;
        while (j > 0 && drawnBefore(lookTpls_[i], lookTpls_[j - 1], lookGroups))
            --j;
        if (j != i) {
            Look moving = std::move(lookTpls_[i]);
            lookTpls_.erase(lookTpls_.begin() + std::ptrdiff_t(i));
            lookTpls_.insert(lookTpls_.begin() + std::ptrdiff_t(j), std::move(moving));
        }
    }
}

void UserLooks::clear()
{
    hairColor_ = skinTint_ = rebornRingIndex_ = 0;
    looks_.clear();
    lookTpls_.clear();
    source_ = core::Amf();
}

core::Amf UserLooks::diff(const core::Amf& proposed) const
{
    core::Amf answer;
    core::Amf added = core::Amf::makeArray();
    for (const auto& look : readAmfLongMap<int32_t>(proposed["looks"])) {
        if (std::find(looks_.begin(), looks_.end(), look.second) == looks_.end())
            added.push_back(core::Amf(look.second));
    }
    if (added.denseCount() != 0)
        answer["looks"] = added;
    if (proposed.hasKey("hairColor") && proposed["hairColor"].toInt() != hairColor_)
        answer["hairColor"] = proposed["hairColor"];
    if (proposed.hasKey("skinTint") && proposed["skinTint"].toInt() != skinTint_)
        answer["skinTint"] = proposed["skinTint"];
    return answer;
}

const SkinTint* UserLooks::getSkinTintRow() const
{
    const auto& table = World::instance().getSkinTints();
    const auto it = table.find(skinTint_);
    return it == table.end() ? nullptr : &it->second;
}

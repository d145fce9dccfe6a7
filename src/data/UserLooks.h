#pragma once

#include <vector>

#include "data/AmfRecord.h"
#include "data/Look.h"
#include "data/LookGroup.h"

class SkinTint;

// A character's appearance: hair colour, skin tint and the worn looks, with
// copies of their "looks" rows in drawing order.
#define USER_LOOKS_PROPERTIES(P)                                       \
    P(0, "hairColor", int32_t, hairColor, HairColor)                   \
    P(1, "skinTint", int32_t, skinTint, SkinTint)                      \
    P(2, "", int32_t, rebornRingIndex, RebornRingIndex)                \
    P(3, "", std::vector<int32_t>, looks, Looks)                       \
    P(4, "", std::vector<Look>, lookTpls, LookTpls)                    \
    P(5, "", core::Amf, source, Source)

class UserLooks {
    AMF_PROPERTIES(UserLooks, USER_LOOKS_PROPERTIES)
public:
    UserLooks() = default;
    UserLooks(const core::Amf& appearance, const AmfLongMap<Look>& looks,
              const AmfLongMap<LookGroup>& lookGroups)
    {
        update(appearance, looks, lookGroups);
    }

    // Reads an appearance object ("hairColor", "skinTint", "looks": slot ->
    // look id) against the "looks" and "lookGroups" tables. Ids without a row
    // add nothing; rebornRingIndex keeps its value unless a worn look has one.
    void update(const core::Amf& appearance, const AmfLongMap<Look>& looks,
                const AmfLongMap<LookGroup>& lookGroups);

    // Back to a new appearance: numbers 0, lists empty, source undefined.
    void clear();
    // The changes that reach the proposed appearance: "looks" with the worn
    // ids it adds (removals are never named), "hairColor" and "skinTint" as
    // proposed when they differ. Undefined when nothing differs.
    core::Amf diff(const core::Amf& proposed) const;
    // The "skinTints" row of skinTint; null when absent.
    const SkinTint* getSkinTintRow() const;

    // Whether `a` is drawn before `b`: skin looks first, the others by their
    // group's layer; looks without a known group are not ordered against
    // anything.
    static bool drawnBefore(const Look& a, const Look& b, const AmfLongMap<LookGroup>& lookGroups);
};

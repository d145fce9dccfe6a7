#pragma once

// Static-data rows for tests: an AMF object from name-value pairs, and a
// table of records (keyed by their "id") made from such rows.

#include "core/Amf.h"
#include "data/AmfLongMap.h"

#include <initializer_list>
#include <utility>

namespace testsupport {

using Members = std::initializer_list<std::pair<const char*, core::Amf>>;

inline core::Amf object(Members members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

template <class T>
AmfLongMap<T> table(std::initializer_list<Members> rows)
{
    AmfLongMap<T> t;
    for (const Members& m : rows) {
        const core::Amf o = object(m);
        t[o["id"].toInt()] = T::fromAmf(o);
    }
    return t;
}

}  // namespace testsupport

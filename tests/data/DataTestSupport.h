#pragma once

#include <initializer_list>
#include <utility>

#include "core/Amf.h"

// Small builders for the AMF objects the record tests read.
namespace datatest {

inline core::Amf object(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}

inline core::Amf array(std::initializer_list<core::Amf> elements)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& e : elements)
        v.push_back(e);
    return v;
}

inline core::Amf null()
{
    core::Amf v;
    v.setType(core::Amf::Null);
    return v;
}

inline core::Amf i(int32_t x) { return core::Amf(x); }

} // namespace datatest

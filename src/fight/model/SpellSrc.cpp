#include "fight/model/SpellSrc.h"

#include "core/Amf.h"

#include <string>

namespace spellsrc_detail {
SpellSrc readOneSpellSource(const core::Amf& v)
{
    SpellSrc src;
    if (!v.isArray())
        return src;
    if (const core::Amf* m = v.find("srcType"))
        src.srcType = m->toInt();
    if (const core::Amf* m = v.find("srcId"))
        src.srcId = m->toInt();
    if (const core::Amf* m = v.find("itemTplId"))
        src.itemTplId = m->toInt();
    if (const core::Amf* m = v.find("cnt"))
        src.cnt = m->toInt();
    return src;
}
} // namespace spellsrc_detail

SpellSrcTable readSpellSources(const core::Amf& value, size_t limit)
{
    SpellSrcTable out;
    if (!value.isArray())
        return out;
    size_t n = 0;
    const auto& dense = value.dense();
    for (size_t i = 0; i < dense.size() && n < limit; ++i, ++n)
        out[std::to_string(i)] = spellsrc_detail::readOneSpellSource(dense[i]);
    for (const auto& m : value.members()) {
        if (n++ >= limit)
            break;
        out[m.first] = spellsrc_detail::readOneSpellSource(m.second);
    }
    return out;
}

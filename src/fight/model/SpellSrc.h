#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace core {
class Amf;
}

// One spell source of a fighter: where a spell comes from (a value of the
// "spellSrcType" group of "fightConst"), which source of that type, the item
// template that feeds it and how many uses are left.
class SpellSrc {
public:
    virtual int32_t getSrcType() const { return srcType; }
    virtual void setSrcType(int32_t value) { srcType = value; }
    virtual int32_t getSrcId() const { return srcId; }
    virtual void setSrcId(int32_t value) { srcId = value; }
    virtual int32_t getItemTplId() const { return itemTplId; }
    virtual void setItemTplId(int32_t value) { itemTplId = value; }
    virtual int32_t getCnt() const { return cnt; }
    virtual void setCnt(int32_t value) { cnt = value; }

    int32_t srcType = 0;
    int32_t srcId = 0;
    int32_t itemTplId = 0;
    int32_t cnt = 0;
};

// The sources of one source type, by key.
using SpellSrcTable = std::map<std::string, SpellSrc>;

// One inner table of a fighter's "spells": an array gives the keys "0", "1",
// ..., an object its member names; each element's "srcType", "srcId",
// "itemTplId" and "cnt" are read as integers (0 when absent). Anything else
// gives an empty table. Reading stops after `limit` elements.
SpellSrcTable readSpellSources(const core::Amf& value, size_t limit = SIZE_MAX);

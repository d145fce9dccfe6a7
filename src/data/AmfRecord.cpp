#include "data/AmfRecord.h"

#include <limits>

bool parseAmfLongMapKey(const std::string& name, int32_t& key)
{
    size_t pos = 0;
    bool negative = false;
    if (!name.empty() && (name[0] == '+' || name[0] == '-')) {
        negative = name[0] == '-';
        pos = 1;
    }
    if (pos == name.size())
        return false;
    // Accumulates the magnitude with a bound one past the negative limit so
    // that a name of any length stops early instead of overflowing.
    const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; pos < name.size(); ++pos) {
        char c = name[pos];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > limit)
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return false;
    key = int32_t(value);
    return true;
}

size_t AmfRecord::entryCount() const
{
    size_t n = 0;
    for (const std::any& a : entries_)
        n += a.has_value() ? 1 : 0;
    return n;
}

void AmfRecord::trimUnused()
{
    while (!entries_.empty() && !entries_.back().has_value())
        entries_.pop_back();
    if (entries_.empty())
        std::vector<std::any>().swap(entries_);
}

const core::Amf* AmfRecord::presentMember(const core::Amf& source, const char* name)
{
    if (!source.isArray())
        return nullptr;
    const core::Amf* member = source.find(name);
    if (!member || member->isUndefined() || member->isNull())
        return nullptr;
    return member;
}

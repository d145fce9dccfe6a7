#include "data/AmfRecord.h"

#include <algorithm>
#include <type_traits>
#include <limits>
#include <unordered_map>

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

void AmfRecord::erase(uint8_t index)
{
    if (!has(index))
        return;
    const uint16_t pos = positions_[index];
    values_.erase(values_.begin() + (pos - 1));
    positions_[index] = 0;
    for (uint16_t& p : positions_) {
        if (p > pos)
            --p;
    }
}

void AmfRecord::clear()
{
    positions_.clear();
    values_.clear();
}

void AmfRecord::reserveFields(size_t indexCount, size_t valueCount)
{
    positions_.reserve(indexCount);
    values_.reserve(values_.size() + valueCount);
}

std::any& AmfRecord::slot(uint8_t index)
{
    if (index >= positions_.size())
        positions_.resize(size_t(index) + 1, 0);
    if (positions_[index] == 0) {
        values_.emplace_back();
        positions_[index] = uint16_t(values_.size());
    }
    return values_[positions_[index] - 1u];
}

const core::Amf* AmfRecord::presentMember(const core::Amf& source, const std::string& name)
{
    if (!source.isArray())
        return nullptr;
    const core::Amf* member = source.find(name);
    if (!member || member->isUndefined() || member->isNull())
        return nullptr;
    return member;
}

struct AmfFieldTable::Index {
    // Several fields may read one member.
    std::unordered_map<std::string, std::vector<Field>> byName;
    size_t fieldCount = 0;
};

AmfFieldTable::AmfFieldTable(std::initializer_list<Field> fields) : index_(new Index)
{
    index_->fieldCount = fields.size();
    index_->byName.reserve(fields.size());
    for (const Field& f : fields)
        index_->byName[f.key].push_back(f);
}

AmfFieldTable::~AmfFieldTable() { delete index_; }

namespace amf_field_table_detail {

// Finds the fields of the source's members, sizes the record once, then
// stores them. Source is const core::Amf (every value converted) or
// core::Amf (a member's value moved into the last field that reads it).
template <class Source, class Index>
void fill(const Index& index, AmfRecord& rec, Source& source)
{
    constexpr bool takes = !std::is_const<Source>::value;
    if (!source.isArray())
        return;
    auto& members = source.members();
    // Found (field, member) pairs, gathered first so that the record's
    // storage is sized once. Most records fit the buffer on the stack.
    struct Hit {
        const AmfFieldTable::Field* field;
        Source* member;
        bool last;
    };
    constexpr size_t LocalHits = 64;
    Hit local[LocalHits];
    std::vector<Hit> spill;
    size_t count = 0;
    uint8_t highest = 0;
    for (auto& m : members) {
        if (m.second.isUndefined() || m.second.isNull())
            continue;
        auto it = index.byName.find(m.first);
        if (it == index.byName.end())
            continue;
        const size_t fields = it->second.size();
        for (size_t k = 0; k < fields; ++k) {
            const Hit hit{&it->second[k], &m.second, k + 1 == fields};
            if (count < LocalHits) {
                local[count] = hit;
            } else {
                if (spill.empty())
                    spill.assign(local, local + LocalHits);
                spill.push_back(hit);
            }
            ++count;
            highest = std::max(highest, hit.field->index);
        }
    }
    if (count == 0)
        return;
    const Hit* hits = spill.empty() ? local : spill.data();
    rec.reserveFields(size_t(highest) + 1, count);
    for (size_t n = 0; n < count; ++n) {
        const Hit& h = hits[n];
        if constexpr (takes) {
            if (h.last) {
                h.field->take(rec, h.field->index, *h.member);
                continue;
            }
        }
        h.field->read(rec, h.field->index, *h.member);
    }
}

} // namespace amf_field_table_detail

void AmfFieldTable::readInto(AmfRecord& rec, const core::Amf& source) const
{
    amf_field_table_detail::fill(*index_, rec, source);
}

void AmfFieldTable::takeInto(AmfRecord& rec, core::Amf& source) const
{
    amf_field_table_detail::fill(*index_, rec, source);
}

#include "data/AmfRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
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

AmfRecord& AmfRecord::operator=(const AmfRecord& other)
{
    if (this != &other) {
        release();
        copyFrom(other);
    }
    return *this;
}

AmfRecord& AmfRecord::operator=(AmfRecord&& other) noexcept
{
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

void AmfRecord::release()
{
    if (!block_)
        return;
    for (uint16_t i = 0; i < block_->indexCount; ++i) {
        if (Entry* e = find(uint8_t(i)))
            e->ops->destroy(e->value());
    }
    std::free(block_);
    block_ = nullptr;
}

size_t AmfRecord::liveBytes() const
{
    size_t bytes = 0;
    for (uint16_t i = 0; block_ && i < block_->indexCount; ++i) {
        if (const Entry* e = find(uint8_t(i)))
            bytes += e->ops->bytes;
    }
    return bytes;
}

void AmfRecord::copyFrom(const AmfRecord& other)
{
    block_ = nullptr;
    if (!other.block_ || other.block_->valueCount == 0)
        return;
    grow(other.block_->indexCount, other.liveBytes());
    try {
        for (uint16_t i = 0; i < block_->indexCount; ++i) {
            if (const Entry* from = other.find(uint8_t(i))) {
                Entry* to = place(uint8_t(i), from->ops->bytes);
                from->ops->copy(to->value(), from->value());
                to->ops = from->ops;
                ++block_->valueCount;
                positions()[i] = uint16_t((reinterpret_cast<char*>(to) - data()) / kAlign + 1);
            }
        }
    } catch (...) {
        release();
        throw;
    }
}

void AmfRecord::grow(size_t indexCount, size_t extraBytes)
{
    Block* old = block_;
    const size_t oldIndexes = old ? old->indexCount : 0;
    indexCount = std::max(indexCount, oldIndexes);
    const size_t capacity = liveBytes() + extraBytes;
    const size_t dataOffset = (sizeof(Block) + sizeof(uint16_t) * indexCount + kAlign - 1) / kAlign * kAlign;
    auto* block = static_cast<Block*>(std::malloc(dataOffset + capacity));
    if (!block)
        throw std::bad_alloc();
    block->capacity = uint32_t(capacity);
    block->used = 0;
    block->indexCount = uint16_t(indexCount);
    block->valueCount = old ? old->valueCount : 0;
    block->dataOffset = uint32_t(dataOffset);
    auto* pos = reinterpret_cast<uint16_t*>(block + 1);
    std::fill(pos, pos + indexCount, uint16_t(0));
    // The entries move packed into the new block: room left by erased or
    // replaced entries is given back here.
    char* newData = reinterpret_cast<char*>(block) + dataOffset;
    for (size_t i = 0; i < oldIndexes; ++i) {
        if (Entry* from = find(uint8_t(i))) {
            auto* to = reinterpret_cast<Entry*>(newData + block->used);
            from->ops->move(to->value(), from->value());
            from->ops->destroy(from->value());
            to->ops = from->ops;
            pos[i] = uint16_t(block->used / kAlign + 1);
            block->used += from->ops->bytes;
        }
    }
    std::free(old);
    block_ = block;
}

AmfRecord::Entry* AmfRecord::place(uint8_t index, uint32_t bytes)
{
    const size_t needIndexes = size_t(index) + 1;
    if (!block_ || block_->indexCount < needIndexes || block_->capacity - block_->used < bytes) {
        // Room for this entry and, for a record filled field by field, as
        // much again as it had: setting fields one by one does not copy the
        // record every time. Readers reserve the exact room first.
        grow(needIndexes, std::max<size_t>(bytes, block_ ? block_->capacity : 0));
    }
    // Positions count in units of kAlign in 16 bits.
    if ((size_t(block_->used) + bytes) / kAlign >= 0xFFFF)
        throw std::length_error("AmfRecord: entries beyond the record's addressable size");
    auto* e = reinterpret_cast<Entry*>(data() + block_->used);
    block_->used += bytes;
    return e;
}

void AmfRecord::erase(uint8_t index)
{
    Entry* e = find(index);
    if (!e)
        return;
    e->ops->destroy(e->value());
    e->ops = nullptr;
    positions()[index] = 0;
    --block_->valueCount;
}

void AmfRecord::clear() { release(); }

void AmfRecord::reserveFields(size_t indexCount, size_t entryBytesTotal)
{
    if (block_ && block_->indexCount >= indexCount && block_->capacity - block_->used >= entryBytesTotal)
        return;
    grow(indexCount, entryBytesTotal);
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
    size_t bytes = 0;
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
            bytes += hit.field->bytes;
            highest = std::max(highest, hit.field->index);
        }
    }
    if (count == 0)
        return;
    const Hit* hits = spill.empty() ? local : spill.data();
    rec.reserveFields(size_t(highest) + 1, bytes);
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

#include "resources/TarIndex.h"

#include "engine/CCData.h"

#include <cctype>
#include <cstring>

namespace tarindex_detail {

constexpr uint64_t blockSize = 512;
constexpr size_t nameWidth = 100;
constexpr size_t sizeOffset = 124;
constexpr size_t sizeWidth = 12;
constexpr size_t typeOffset = 156;

// The size field as an octal stream extraction reads it: blanks skipped, then
// digits up to the first other character; no digits is 0. Nothing is read
// past the field. A signed or overflowing size marks a broken header (empty).
std::optional<uint64_t> readSize(const uint8_t* field)
{
    size_t pos = 0;
    while (pos < sizeWidth && field[pos] != 0 && std::isspace(field[pos]))
        ++pos;
    if (pos < sizeWidth && (field[pos] == '-' || field[pos] == '+'))
        return std::nullopt;
    uint64_t value = 0;
    for (; pos < sizeWidth && field[pos] >= '0' && field[pos] <= '7'; ++pos) {
        if (value > (UINT64_MAX >> 3))
            return std::nullopt;
        value = value * 8 + uint64_t(field[pos] - '0');
    }
    return value;
}

} // namespace tarindex_detail

TarIndex readTarIndex(const std::shared_ptr<cocos2d::CCData>& archive)
{
    using namespace tarindex_detail;
    TarIndex index;
    index.archive = archive;
    if (!archive || !archive->bytes)
        return index;
    const uint8_t* bytes = archive->bytes;
    const uint64_t total = archive->size;

    uint64_t offset = 0;
    while (total >= blockSize && offset <= total - blockSize) {
        const uint8_t* header = bytes + offset;
        const size_t nameLength = strnlen(reinterpret_cast<const char*>(header), nameWidth);
        if (nameLength == 0)
            break;
        std::string name(reinterpret_cast<const char*>(header), nameLength);
        if (name.compare(0, 2, "./") == 0)
            name.erase(0, 2);
        const std::optional<uint64_t> size = readSize(header + sizeOffset);
        if (!size)
            break;
        const uint64_t dataOffset = offset + blockSize;
        const uint8_t type = header[typeOffset];
        if (type != '0' && type != 0) {
            // Folders, links and extended headers: their data, if any, is
            // read as the next header.
            offset = dataOffset;
            continue;
        }
        if (*size > total - dataOffset)
            break;
        index.files[name] = TarIndex::Entry{header + blockSize, int64_t(*size)};
        const uint64_t padded = (*size + blockSize - 1) / blockSize * blockSize;
        if (padded > total - dataOffset)
            break;
        offset = dataOffset + padded;
    }
    return index;
}

std::optional<TarIndex::Entry> TarIndex::find(const std::string& name) const
{
    const auto found = files.find(name);
    if (found == files.end())
        return std::nullopt;
    return found->second;
}

std::shared_ptr<cocos2d::CCData> TarIndex::extract(const std::string& name) const
{
    const auto found = files.find(name);
    if (found == files.end())
        return nullptr;
    return cocos2d::CCData::copyOf(found->second.data, uint64_t(found->second.size));
}

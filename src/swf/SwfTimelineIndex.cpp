#include "swf/SwfTimelineIndex.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace swftimelineindex_detail {

struct TagHeader {
    int code = 0;
    size_t body = 0; // position of the payload
    size_t end = 0;  // position after the payload, bounded by the data
};

uint32_t readLe(const uint8_t* data, size_t position, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint32_t(data[position + size_t(i)]) << (8 * i);
    return value;
}

// False at the end of the data or of a record header cut short.
bool readTagHeader(const uint8_t* data, size_t size, size_t position, TagHeader* out)
{
    if (position + 2 > size)
        return false;
    const uint32_t word = readLe(data, position, 2);
    size_t length = word & 0x3f;
    position += 2;
    if (length == 0x3f) {
        if (position + 4 > size)
            return false;
        length = readLe(data, position, 4);
        position += 4;
    }
    out->code = int(word >> 6);
    out->body = position;
    out->end = length > size - position ? size : position + length;
    return true;
}

std::vector<uint8_t> inflateBody(const uint8_t* data, size_t size, size_t limit)
{
    std::vector<uint8_t> out;
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    if (inflateInit(&stream) != Z_OK)
        return out;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = uInt(std::min<size_t>(size, 0x7fffffff));
    out.resize(std::min<size_t>(limit, size_t(64) << 10));
    int result = Z_OK;
    size_t produced = 0;
    while (result == Z_OK && produced < limit) {
        if (produced == out.size())
            out.resize(std::min(limit, out.size() * 2));
        stream.next_out = out.data() + produced;
        stream.avail_out = uInt(std::min<size_t>(out.size() - produced, 0x7fffffff));
        result = inflate(&stream, Z_NO_FLUSH);
        produced = out.size() - stream.avail_out;
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    out.resize(produced);
    return out;
}

} // namespace swftimelineindex_detail

SwfTimelineIndex SwfTimelineIndex::read(const uint8_t* data, size_t size)
{
    namespace d = swftimelineindex_detail;
    SwfTimelineIndex index;
    if (!data || size < 8)
        return index;
    const bool compressed = data[0] == 'C' && data[1] == 'W' && data[2] == 'S';
    const bool plain = data[0] == 'F' && data[1] == 'W' && data[2] == 'S';
    if (!compressed && !plain)
        return index;
    std::vector<uint8_t> inflated;
    const uint8_t* body = data + 8;
    size_t bodySize = size - 8;
    if (compressed) {
        const size_t declared = d::readLe(data, 4, 4);
        inflated = d::inflateBody(body, bodySize, std::min(MaxInflatedBytes, declared > 8 ? declared - 8 : 0));
        body = inflated.data();
        bodySize = inflated.size();
    }
    if (bodySize < 1)
        return index;
    // The frame rectangle: 5 bits of field width, then four fields.
    const size_t rectBits = 5 + 4 * size_t(body[0] >> 3);
    const size_t position = (rectBits + 7) / 8 + 4; // then frame rate and count
    index.readTags(body, bodySize, position);
    return index;
}

void SwfTimelineIndex::readTags(const uint8_t* data, size_t size, size_t position)
{
    namespace d = swftimelineindex_detail;
    constexpr int kEnd = 0;
    constexpr int kDefineSprite = 39;
    constexpr int kFrameLabel = 43;
    constexpr int kSymbolClass = 76;
    d::TagHeader tag;
    while (position < size && d::readTagHeader(data, size, position, &tag) && tag.code != kEnd) {
        if (tag.code == kDefineSprite && tag.end - tag.body >= 4) {
            const int id = int(d::readLe(data, tag.body, 2));
            // The first definition of an id is the one the movie keeps.
            const bool known = labels_.count(id) != 0;
            std::vector<std::string> labels;
            size_t inner = tag.body + 4;
            d::TagHeader child;
            while (inner < tag.end && d::readTagHeader(data, tag.end, inner, &child) && child.code != kEnd) {
                if (child.code == kFrameLabel && child.end > child.body) {
                    const auto* text = reinterpret_cast<const char*>(data + child.body);
                    const size_t length = strnlen(text, child.end - child.body);
                    std::string label(text, length);
                    if (std::find(labels.begin(), labels.end(), label) == labels.end())
                        labels.push_back(std::move(label));
                }
                inner = child.end;
            }
            if (!known)
                labels_[id] = std::move(labels);
        } else if (tag.code == kSymbolClass && tag.end - tag.body >= 2) {
            const uint32_t count = d::readLe(data, tag.body, 2);
            size_t entry = tag.body + 2;
            for (uint32_t i = 0; i < count && entry + 2 <= tag.end; ++i) {
                symbolClassIds_.insert(int(d::readLe(data, entry, 2)));
                entry += 2;
                while (entry < tag.end && data[entry] != 0)
                    ++entry;
                ++entry;
            }
        }
        position = tag.end;
    }
}

const std::vector<std::string>& SwfTimelineIndex::labelsOf(int spriteId) const
{
    static const std::vector<std::string> none;
    auto it = labels_.find(spriteId);
    return it == labels_.end() ? none : it->second;
}

#include "media/SkeletonAnimation.h"

#include "core/Updater.h"
#include "engine/CCData.h"

#include <cstring>

namespace {

float bafFloat(const uint8_t* p)
{
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

int16_t bafInt16(const uint8_t* p) { return int16_t(uint16_t(p[0] | p[1] << 8)); }

// The 31 bytes of a record over the default record.
void bafReadRecord(const uint8_t* p, PartRecord& r)
{
    r.x = bafFloat(p);
    r.y = bafFloat(p + 4);
    r.skewX = bafFloat(p + 8);
    r.skewY = bafFloat(p + 12);
    r.scaleX = bafFloat(p + 16);
    r.scaleY = bafFloat(p + 20);
    r.flags = p[24];
    r.partFrame = p[25];
    r.imageId = bafInt16(p + 26);
    r.opacity = p[28];
    r.frameNumber = bafInt16(p + 29);
}

// One name entry: id, length, then the name when it lies inside the data
// (else empty, and the position stays after the entry head).
std::pair<int16_t, std::string> bafReadName(SkeletonAnimation::BafReader& in)
{
    const int16_t id = in.readInt16();
    const int16_t length = in.readInt16();
    std::string name;
    if (length >= 0 && in.position + uint64_t(length) <= in.size) {
        name.assign(reinterpret_cast<const char*>(in.data + in.position), size_t(length));
        in.position += uint64_t(length);
    }
    return {id, std::move(name)};
}

const std::string kNoImageName;

} // namespace

int16_t SkeletonAnimation::BafReader::readInt16()
{
    if (position + 2 > size) {
        position = size;
        return 0;
    }
    const int16_t v = bafInt16(data + position);
    position += 2;
    return v;
}

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::create(const std::shared_ptr<cocos2d::CCData>& data)
{
    auto animation = std::make_shared<SkeletonAnimation>();
    animation->reader_ = std::make_unique<BafReader>();
    if (data && data->bytes) {
        animation->reader_->data = data->bytes;
        animation->reader_->size = data->size;
    }
    animation->reader_->buffer = data;
    animation->readHeader();
    Updater::instance()->addListener(Evt::Update, animation.get());
    return animation;
}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::readHeader()
{
    BafReader& in = *reader_;
    // The tables are bounded by the data: an entry takes at least 4 bytes, so
    // a count beyond the data ends with the data.
    const auto readTable = [&in](auto&& insert) {
        const int16_t count = in.readInt16();
        for (int16_t i = 0; i < count && !in.atEnd(); ++i) {
            auto entry = bafReadName(in);
            insert(entry.first, std::move(entry.second));
        }
    };
    readTable([this](int16_t id, std::string name) { actionIds_.emplace(std::move(name), id); });
    readTable([this](int16_t id, std::string name) { partIds_.emplace(std::move(name), id); });
    readTable([this](int16_t id, std::string name) { imageNames_.emplace(id, std::move(name)); });
    actionCount_ = in.readInt16();
}

void SkeletonAnimation::onEvent(Evt code, EventDispatcher*, const EventParams&)
{
    if (code != Evt::Update || loaded_ || !reader_)
        return;
    readActionBlock();
}

void SkeletonAnimation::readActionBlock()
{
    BafReader& in = *reader_;
    const int16_t groupCount = in.readInt16();
    const int16_t action = in.readInt16();
    SkeletonFrames frames;
    bool cut = false;
    for (int16_t g = 0; g < groupCount && !in.atEnd() && !cut; ++g) {
        const int16_t recordCount = in.readInt16();
        const int16_t part = in.readInt16();
        PartIndexEntry& entry = parts_[part];
        for (int16_t r = 0; r < recordCount; ++r) {
            PartRecord record;
            if (in.position + PartRecord::FileSize <= in.size) {
                bafReadRecord(in.data + in.position, record);
                in.position += PartRecord::FileSize;
            } else {
                // A record cut by the end of the data keeps the defaults (hidden,
                // frame 0). Every later record would read the same nothing, so
                // the data ends here instead of storing as many copies as the
                // damaged counts ask for.
                cut = true;
            }
            const auto index = int32_t(records_.size());
            frames[record.frameNumber].push_back(index);
            records_.push_back(std::move(record));
            entry.records.push_back(index);
            if (cut) {
                in.position = in.size;
                break;
            }
        }
    }
    actions_[action] = std::move(frames);
    ++actionsRead_;
    // Loaded when the header's count is reached or the data is used up: a
    // damaged count would otherwise read an empty block per tick for minutes.
    if (actionsRead_ >= actionCount_ || in.atEnd())
        finish();
}

void SkeletonAnimation::finish()
{
    reader_.reset();
    loaded_ = true;
    Updater::instance()->removeListener(Evt::Update, this);
}

std::optional<int16_t> SkeletonAnimation::actionId(const std::string& name) const
{
    const auto it = actionIds_.find(name);
    if (it == actionIds_.end() || it->second == -1)
        return std::nullopt;
    return it->second;
}

std::optional<int16_t> SkeletonAnimation::partId(const std::string& name) const
{
    const auto it = partIds_.find(name);
    if (it == partIds_.end() || it->second == -1)
        return std::nullopt;
    return it->second;
}

const std::string& SkeletonAnimation::imageName(int16_t id) const
{
    const auto it = imageNames_.find(id);
    return it == imageNames_.end() ? kNoImageName : it->second;
}

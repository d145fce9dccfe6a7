#pragma once

#include "core/EventListener.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {
class CCData;
class CCSpriteFrame;
} // namespace cocos2d

// How the battle sprite colours an attached frame.
enum class TintKind : int32_t {
    None = 0, // uncoloured
    Skin = 1, // the figure's skin colour
    Hair = 2, // the figure's hair colour
};

// A sprite frame a skeleton attached to a part placement, with its colouring.
struct AttachedFrame {
    std::shared_ptr<cocos2d::CCSpriteFrame> frame;
    TintKind tint = TintKind::None;
};

// One placement of one part in one action frame: the eleven fields of the
// file's 31-byte record, then what a skeleton adds when it dresses the figure.
struct PartRecord {
    // Marks of `flags`, read by the battle sprite when it shows the frame.
    static constexpr uint8_t ContactMark = 0x02;
    static constexpr uint8_t CentreMark = 0x08;
    static constexpr uint8_t VideoAnchor = 0x10;
    static constexpr uint8_t EffectMark = 0x20;
    static constexpr uint8_t AlternativeAnchor = 0x40;
    static constexpr uint8_t PairMark = 0x80;
    // `partFrame` of a placement that shows no decoration image.
    static constexpr uint8_t NoPartFrame = 255;
    // Bytes of one record in "actions.baf".
    static constexpr uint64_t FileSize = 31;

    float x = 0;
    float y = 0;
    float skewX = 1.0f;
    float skewY = 1.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    uint8_t flags = 0;
    uint8_t partFrame = 0;
    int16_t imageId = 0;
    uint8_t opacity = 0;
    int16_t frameNumber = 0;

    // 1: the part's bone is anchored at its centre (a weapon frame is shown).
    uint8_t anchorMode = 0;
    std::vector<AttachedFrame> attachedFrames;
};

// The records of one part over all actions, by index into the records.
struct PartIndexEntry {
    std::vector<int32_t> records;
    // The part's skin images are attached (a skeleton's copy).
    bool bound = false;
};

// Frame number -> record indices, in file order.
using SkeletonFrames = std::map<int16_t, std::vector<int32_t>>;
// Action id -> its frames.
using SkeletonActions = std::map<int16_t, SkeletonFrames>;
// Part id -> its records.
using SkeletonPartIndex = std::map<int16_t, PartIndexEntry>;

// The animation file "actions.baf" of a skeleton package read into memory:
// the action, part and image tables at creation, then one action block per
// Updater tick until the data ends. A damaged file gives a partial animation;
// every read stays inside the data and memory grows with the data read, never
// with a count the file states.
class SkeletonAnimation : public EventListener {
public:
    // The read cursor over the file while it is being read; it keeps the
    // buffer alive until then.
    struct BafReader {
        uint64_t position = 0;
        const uint8_t* data = nullptr;
        uint64_t size = 0;
        std::shared_ptr<cocos2d::CCData> buffer;

        bool atEnd() const { return position >= size; }
        // The little-endian 16-bit value at the position; 0 (and the position
        // at the end) when it would pass the end.
        int16_t readInt16();
    };

    // Reads the header at once and subscribes to the Updater tick. Null data
    // reads as an empty file.
    static std::shared_ptr<SkeletonAnimation> create(const std::shared_ptr<cocos2d::CCData>& data);

    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;

    // Evt::Update reads the next action block; other codes are ignored.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    bool isLoaded() const { return loaded_; }
    // The id of an action / part name; none when unknown or -1.
    std::optional<int16_t> actionId(const std::string& name) const;
    std::optional<int16_t> partId(const std::string& name) const;
    // The skin atlas frame name of an image id; empty when unknown.
    const std::string& imageName(int16_t id) const;

    const std::unordered_map<std::string, int16_t>& actionIds() const { return actionIds_; }
    const std::unordered_map<std::string, int16_t>& partIds() const { return partIds_; }
    const std::unordered_map<int16_t, std::string>& imageNames() const { return imageNames_; }
    const std::vector<PartRecord>& records() const { return records_; }
    const SkeletonActions& actions() const { return actions_; }
    const SkeletonPartIndex& parts() const { return parts_; }
    int16_t actionsRead() const { return actionsRead_; }
    int16_t actionCount() const { return actionCount_; }
    // The cursor while the file is being read; null once loaded.
    const BafReader* reader() const { return reader_.get(); }

private:
    void readHeader();
    void readActionBlock();
    void finish();

    std::unordered_map<std::string, int16_t> actionIds_;
    std::unordered_map<std::string, int16_t> partIds_;
    std::unordered_map<int16_t, std::string> imageNames_;
    std::vector<PartRecord> records_;
    SkeletonActions actions_;
    SkeletonPartIndex parts_;
    std::unique_ptr<BafReader> reader_;
    int16_t actionsRead_ = 0;
    int16_t actionCount_ = 0;
    bool loaded_ = false;
};

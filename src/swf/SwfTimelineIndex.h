#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the host needs to know of a movie's timelines before it plays them:
// the frame labels of each sprite the movie defines at its top level, in
// file order, and the character ids that its SymbolClass tags name. Read
// from the movie's bytes ("FWS" or "CWS") without running any tag; a damaged
// or cut file gives what was readable before the damage.
class SwfTimelineIndex {
public:
    // Bytes of the uncompressed movie the index inflates at most.
    static constexpr size_t MaxInflatedBytes = size_t(256) << 20;

    static SwfTimelineIndex read(const uint8_t* data, size_t size);

    // The labels of a sprite, in the order its FrameLabel tags come; empty
    // for an unknown id or a sprite without labels.
    const std::vector<std::string>& labelsOf(int spriteId) const;
    const std::set<int>& symbolClassIds() const { return symbolClassIds_; }

private:
    void readTags(const uint8_t* data, size_t size, size_t position);

    std::map<int, std::vector<std::string>> labels_;
    std::set<int> symbolClassIds_;
};

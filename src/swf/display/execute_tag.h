#pragma once

#include <cstdint>

namespace gameswf {

class character;

// A frame tag kept in a definition's frame lists (place, remove, action,
// sound and colour tags). The definition owns it and deletes it through the
// virtual destructor. The base does nothing.
class execute_tag {
public:
    virtual ~execute_tag() = default;

    // Performs the tag when its frame plays.
    virtual void run(character* sprite);
    // Performs only the display state while a frame's state is rebuilt.
    virtual void run_state(character* sprite);
    // Reverses the tag when the timeline steps back before its frame.
    virtual void undo(character* sprite, int frame);
    virtual bool is_removal() const { return false; }
    virtual bool is_action() const { return false; }
    // (depth << 16) | character id of a tag that puts an object at a depth,
    // else all 32 bits set.
    virtual uint32_t placement_key() const { return 0xFFFFFFFFu; }
};

} // namespace gameswf

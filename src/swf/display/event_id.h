#pragma once

#include <cstdint>

namespace gameswf {

class as_environment;
class as_object;
class as_value;
class swf_string;

// The events of display and script objects, id = position: the handler of
// an event is the member named in this list.
#define GAMESWF_EVENT_TABLE(E)               \
    E(0, INVALID, "INVALID")                 \
    E(1, PRESS, "onPress")                   \
    E(2, RELEASE, "onRelease")               \
    E(3, RELEASE_OUTSIDE, "onRelease_Outside") \
    E(4, ROLL_OVER, "onRollOver")            \
    E(5, ROLL_OUT, "onRollOut")              \
    E(6, DRAG_OVER, "onDragOver")            \
    E(7, DRAG_OUT, "onDragOut")              \
    E(8, KEY_PRESS, "onKeyPress")            \
    E(9, INITIALIZE, "onInitialize")         \
    E(10, LOAD, "onLoad")                    \
    E(11, UNLOAD, "onUnload")                \
    E(12, ENTER_FRAME, "onEnterFrame")       \
    E(13, MOUSE_DOWN, "onMouseDown")         \
    E(14, MOUSE_UP, "onMouseUp")             \
    E(15, MOUSE_MOVE, "onMouseMove")         \
    E(16, KEY_DOWN, "onKeyDown")             \
    E(17, KEY_UP, "onKeyUp")                 \
    E(18, DATA, "onData")                    \
    E(19, CONSTRUCT, "onConstruct")          \
    E(20, SETFOCUS, "onSetFocus")            \
    E(21, KILLFOCUS, "onKillFocus")          \
    E(22, ON_LOAD_COMPLETE, "onLoadComplete") \
    E(23, ON_LOAD_ERROR, "onLoadError")      \
    E(24, ON_LOAD_INIT, "onLoadInit")        \
    E(25, ON_LOAD_PROGRESS, "onLoadProgress") \
    E(26, ON_LOAD_START, "onLoadStart")      \
    E(27, SOUND_COMPLETE, "onSoundComplete")

// An event as it is dispatched: its id, the key code of key events (0
// otherwise) and the values the handler receives (none for no arguments).
struct event_id {
    enum id_code : uint8_t {
#define GAMESWF_EVENT_ENUM(number, code, name) code = number,
        GAMESWF_EVENT_TABLE(GAMESWF_EVENT_ENUM)
#undef GAMESWF_EVENT_ENUM
        EVENT_COUNT
    };

    event_id() = default;
    explicit event_id(uint8_t id, uint8_t key_code = 0) : m_id(id), m_key_code(key_code) {}
    event_id(uint8_t id, const as_value* args, int arg_count)
        : m_id(id), m_args(args), m_arg_count(arg_count < 0 ? 0 : arg_count)
    {
    }

    bool operator==(const event_id& other) const { return m_id == other.m_id && m_key_code == other.m_key_code; }
    bool operator!=(const event_id& other) const { return !(*this == other); }

    // The handler member name of this event.
    const swf_string& get_function_name() const;

    uint8_t m_id = INVALID;
    uint8_t m_key_code = 0;
    // Not owned: the values live as long as the dispatch.
    const as_value* m_args = nullptr;
    int m_arg_count = 0;
};

// The handler name of an event id; "INVALID" for an id outside the table.
const swf_string& get_event_name(int id);

// Calls the target's handler of the event: the member named after it, when
// that converts to a function, with this = the target and the event's
// arguments on the environment's stack (the first on top), dropped again
// afterwards. Answers whether the member exists, also when it holds no
// function. Without an environment nothing is called.
bool dispatch_event(as_object* target, as_environment* env, const event_id& ev);

}  // namespace gameswf

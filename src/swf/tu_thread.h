#pragma once

#include <memory>

#include "swf/script/ref_counted.h"

namespace gameswf {

// A thread of the SWF player, shared by counted reference: it starts at
// construction, runs entry(argument) and ends. It is never cancelled: the
// owner asks its work to stop and joins it; the destructor joins a thread
// nobody joined (or lets go of it when it runs on that very thread).
class tu_thread : public ref_counted {
public:
    using entry_function = void (*)(void* argument);

    tu_thread(entry_function entry, void* argument);
    ~tu_thread() override;
    tu_thread(const tu_thread&) = delete;
    tu_thread& operator=(const tu_thread&) = delete;

    // Waits until the thread has ended; at once when it was joined before.
    // On the thread itself it returns without waiting.
    void join();
    bool is_current() const;

private:
    struct state;
    std::unique_ptr<state> m_state;
};

} // namespace gameswf

#include "swf/tu_thread.h"

#include <mutex>
#include <thread>

namespace gameswf {

struct tu_thread::state {
    std::thread handle;
    std::mutex join_mutex;
};

tu_thread::tu_thread(entry_function entry, void* argument) : m_state(new state)
{
    m_state->handle = std::thread([entry, argument] { entry(argument); });
}

tu_thread::~tu_thread()
{
    join();
    // Dropped on its own thread: the thread ends by itself once entry returns.
    if (m_state->handle.joinable()) {
        m_state->handle.detach();
    }
}

bool tu_thread::is_current() const
{
    return m_state->handle.get_id() == std::this_thread::get_id();
}

void tu_thread::join()
{
    std::lock_guard<std::mutex> lock(m_state->join_mutex);
    if (m_state->handle.joinable() && !is_current()) {
        m_state->handle.join();
    }
}

} // namespace gameswf

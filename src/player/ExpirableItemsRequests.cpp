#include "player/ExpirableItemsRequests.h"

namespace ExpirableItemsRequests {

namespace expirableitemsrequests_detail {

Watcher*& current()
{
    static Watcher* watcher = nullptr;
    return watcher;
}

} // namespace expirableitemsrequests_detail

void setWatcher(Watcher* watcher) { expirableitemsrequests_detail::current() = watcher; }

Watcher* watcher() { return expirableitemsrequests_detail::current(); }

} // namespace ExpirableItemsRequests

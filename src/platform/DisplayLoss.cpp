#include "platform/DisplayLoss.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace displayloss_detail {

struct XDisplay;
using IOErrorHandler = int (*)(XDisplay*);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

int onIOError(XDisplay*)
{
    static const char message[] = "Tarvenor: the connection to the display is lost\n";
    // Only async-signal-safe calls: the process may be anywhere.
    ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;
    _exit(1);
}

} // namespace displayloss_detail

bool endProcessOnDisplayLoss()
{
    namespace d = displayloss_detail;
    // The video system loads the X library itself; use the copy already in
    // the process rather than linking a second route to it.
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return false;
    void* symbol = dlsym(library, "XSetIOErrorHandler");
    if (symbol) {
        d::SetIOErrorHandler set;
        std::memcpy(&set, &symbol, sizeof set);
        set(&d::onIOError);
    }
    dlclose(library);
    return symbol != nullptr;
}

} // namespace platform

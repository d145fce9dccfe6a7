#include "core/Evt.h"

const char* evtName(Evt code)
{
    switch (code) {
#define TARVENOR_EVT_NAME(name, value) \
    case Evt::name: return #name;
        TARVENOR_EVT_CODES(TARVENOR_EVT_NAME)
#undef TARVENOR_EVT_NAME
    }
    return "";
}

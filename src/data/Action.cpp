#include "data/Action.h"

Action Action::fromAmf(const core::Amf& source)
{
    Action a;
    if (!source.isArray())
        return a;
    if (const core::Amf* interrupt = source.find("userInterrupt"))
        a.setUserInterrupt(interrupt->toBool());
    if (const core::Amf* title = source.find("title")) {
        a.setActive(true);
        a.setTitle(title->toString());
        a.setFinishTime(source["finishTime"].toDouble());
    }
    return a;
}

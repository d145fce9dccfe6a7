#include "data/AreaZone.h"

AreaZoneFills::AreaZoneFills(const core::Amf& v)
{
    const std::string text = v.toString();
    reserve(text.size());
    for (char c : text)
        push_back(c == '0' ? 0 : 1);
}

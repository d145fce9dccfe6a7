#include "player/ClanVO.h"

double ClanVO::getAttr(const std::string& name) const
{
    const auto it = attrs.find(name);
    return it == attrs.end() ? 0.0 : it->second;
}

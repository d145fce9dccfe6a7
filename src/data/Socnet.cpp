#include "data/Socnet.h"

const Socnet* findSocnetByCode(const AmfMap<Socnet>& socnets, const std::string& code)
{
    for (const auto& entry : socnets) {
        if (entry.second.code() == code)
            return &entry.second;
    }
    return nullptr;
}

#include "engine/CCData.h"

#include <cstdlib>
#include <cstring>

namespace cocos2d {

CCData::~CCData()
{
    if (ownership == Malloc)
        std::free(bytes);
    else if (ownership == NewArray)
        delete[] bytes;
    bytes = nullptr;
}

std::shared_ptr<CCData> CCData::copyOf(const void* src, uint64_t n)
{
    uint8_t* buf = new uint8_t[n ? n : 1];
    if (n)
        std::memcpy(buf, src, n);
    return std::make_shared<CCData>(NewArray, buf, n);
}

} // namespace cocos2d

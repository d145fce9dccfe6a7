#include "resources/ReadOperation.h"

#include "core/Amf.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"

#include <cstdio>
#include <limits>

ReadOperation::ReadOperation(const URI& file, const URI& request, ReadOperationDelegate* delegate,
                             const ResourcesNeedData::Need& need)
    : file(file), request(request), delegate(delegate), need(need)
{
}

void ReadOperation::execute()
{
    const std::string path = file.localPath();
    switch (need.which()) {
    case 0: {
        std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
        success = f != nullptr;
        if (f)
            std::fclose(f);
        break;
    }
    case 1: {
        uint64_t size = 0;
        uint8_t* bytes = path.empty() ? nullptr : cocos2d::getFileData(path.c_str(), "rb", &size);
        if (!bytes)
            break;
        result = std::make_shared<cocos2d::CCData>(cocos2d::CCData::NewArray, bytes, size);
        success = true;
        break;
    }
    default: {
        cocos2d::CCFileData bytes = path.empty() ? cocos2d::CCFileData() : cocos2d::readFileData(path);
        const auto& amfNeed = boost::get<ResourcesNeedData::Amf>(need);
        if (bytes.getBytes() && bytes.getSize() <= uint64_t(std::numeric_limits<int32_t>::max()) &&
            amfNeed.converter) {
            core::Amf value;
            const int32_t length = int32_t(bytes.getSize());
            if (value.decode(bytes.getBytes(), length) == length)
                result = amfNeed.converter(std::move(value));
        }
        success = !result.empty();
        break;
    }
    }
}

void ReadOperation::notifyDelegate()
{
    if (delegate)
        delegate->onReadOperationFinished(*this);
}

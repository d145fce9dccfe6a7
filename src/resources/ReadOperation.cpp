#include "resources/ReadOperation.h"

#include "core/Amf.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"

#include <cerrno>
#include <cstdio>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace readoperation_detail {

// The whole file in a new[] buffer: open, size, read, close. Null for a
// missing file or a folder.
uint8_t* readWhole(const std::string& path, uint64_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > (uint64_t(1) << 32)) {
        ::close(fd);
        return nullptr;
    }
    const size_t expected = size_t(st.st_size);
    uint8_t* buffer = new uint8_t[expected + 1];
    size_t got = 0;
    while (got < expected) {
        const ssize_t n = ::read(fd, buffer + got, expected - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(fd);
    size = got;
    return buffer;
}

} // namespace readoperation_detail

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
        uint8_t* bytes = path.empty() ? nullptr : readoperation_detail::readWhole(path, size);
        if (!bytes)
            break;
        result = std::make_shared<cocos2d::CCData>(cocos2d::CCData::NewArray, bytes, size);
        success = true;
        break;
    }
    default: {
        uint64_t size = 0;
        uint8_t* raw = path.empty() ? nullptr : readoperation_detail::readWhole(path, size);
        const cocos2d::CCFileData bytes = raw ? cocos2d::CCFileData(std::unique_ptr<uint8_t[]>(raw), size)
                                              : cocos2d::CCFileData();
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

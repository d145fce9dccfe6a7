#include "resources/WriteOperation.h"

#include "core/MakeDirectories.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "resources/StringUtils.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace writeoperation_detail {

std::string temporaryName(const std::string& fullPath)
{
    static std::atomic<uint64_t> counter{0};
    return fullPath + ".~" + std::to_string(uint64_t(::getpid())) + "-" + std::to_string(++counter);
}

} // namespace writeoperation_detail

bool writeFileWhole(const std::string& fullPath, const uint8_t* bytes, size_t size)
{
    const std::string folder = directoryOfPath(fullPath);
    if (!folder.empty())
        makeDirectories(folder);
    const std::string temp = writeoperation_detail::temporaryName(fullPath);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = size == 0 || std::fwrite(bytes, 1, size, f) == size;
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok)
        ok = std::rename(temp.c_str(), fullPath.c_str()) == 0;
    if (!ok)
        std::remove(temp.c_str());
    return ok;
}

WriteOperation::WriteOperation(const URI& target, const URI& source, std::shared_ptr<cocos2d::CCData> data,
                               WriteOperationDelegate* delegate, const ResourcesNeedData::Need& need)
    : target(target), source(source), data(std::move(data)), delegate(delegate), need(need)
{
}

void WriteOperation::execute()
{
    const std::string full = cocos2d::getWritablePath() + target.pathWithQuery();
    const uint8_t* bytes = data ? data->bytes : nullptr;
    const size_t size = data ? size_t(data->size) : 0;
    if (!sourceFile.empty()) {
        const std::string folder = directoryOfPath(full);
        if (!folder.empty())
            makeDirectories(folder);
        success = std::rename(sourceFile.c_str(), full.c_str()) == 0;
        if (success)
            return;
        std::remove(sourceFile.c_str());
    }
    success = writeFileWhole(full, bytes, size);
}

void WriteOperation::notifyDelegate()
{
    if (delegate)
        delegate->onWriteOperationFinished(*this);
}

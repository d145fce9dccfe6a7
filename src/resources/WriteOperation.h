#pragma once

#include "resources/Operation.h"
#include "resources/ResourcesNeedData.h"
#include "resources/URI.h"

#include <memory>
#include <string>

namespace cocos2d {
class CCData;
}

class WriteOperation;

class WriteOperationDelegate {
public:
    virtual ~WriteOperationDelegate() = default;
    virtual void onWriteOperationFinished(WriteOperation& operation) = 0;
};

// Writes bytes to a file of the writable folder. The file appears only whole:
// the bytes go to a temporary name in the target's folder that is renamed
// over the target once written, so a failed or short write leaves the older
// file as it was.
class WriteOperation : public Operation {
public:
    WriteOperation(const URI& target, const URI& source, std::shared_ptr<cocos2d::CCData> data,
                   WriteOperationDelegate* delegate, const ResourcesNeedData::Need& need);

    void execute() override;
    void notifyDelegate() override;

    URI target;
    URI source;
    std::shared_ptr<cocos2d::CCData> data;
    WriteOperationDelegate* delegate;
    ResourcesNeedData::Need need;
    // When set: a file of the same folder tree already holding the bytes (a
    // completed download), renamed into place instead of writing the bytes
    // again; gone afterwards either way.
    std::string sourceFile;
    bool success = false;
};

// Writes the bytes to the path through a temporary file in the same folder
// and a rename; creates missing folders. On failure nothing is left behind
// and an existing file is untouched.
bool writeFileWhole(const std::string& fullPath, const uint8_t* bytes, size_t size);

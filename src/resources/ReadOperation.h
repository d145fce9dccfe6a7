#pragma once

#include "resources/Operation.h"
#include "resources/ResourcesNeedData.h"
#include "resources/URI.h"

#include <boost/any.hpp>

class ReadOperation;

class ReadOperationDelegate {
public:
    virtual ~ReadOperationDelegate() = default;
    virtual void onReadOperationFinished(ReadOperation& operation) = 0;
};

// Reads a bundle file or a cached copy on the worker thread: its path (need
// No), its bytes (Yes) or its AMF3 value through the need's converter (Amf).
class ReadOperation : public Operation {
public:
    ReadOperation(const URI& file, const URI& request, ReadOperationDelegate* delegate,
                  const ResourcesNeedData::Need& need);

    void execute() override;
    void notifyDelegate() override;

    URI file;
    URI request;
    ReadOperationDelegate* delegate;
    ResourcesNeedData::Need need;
    bool success = false;
    boost::any result;
};

#pragma once

#include "data/UserQueueBase.h"

// The player model's copy of one queue, kept by queue id.
class UserQueue : public UserQueueBase {
public:
    const AmfLongMap<int32_t>& getNumericInfo() const { return numericInfo_; }
    void setNumericInfo(const AmfLongMap<int32_t>& v) { numericInfo_ = v; }
    const AmfMap<int32_t>& getNamedInfo() const { return namedInfo_; }
    void setNamedInfo(const AmfMap<int32_t>& v) { namedInfo_ = v; }

private:
    AmfLongMap<int32_t> numericInfo_;
    AmfMap<int32_t> namedInfo_;
};

#pragma once

#include "data/QueueDataBase.h"

// One arena or battleground queue as the server describes it: the named
// fields, plus two views of its "info" table that stay absent until an "info"
// with entries arrives.
class QueueData : public QueueDataBase {
public:
    static QueueData fromAmf(const core::Amf& source);

    const boost::optional<AmfLongMap<int32_t>>& getNumericInfo() const { return numericInfo_; }
    void setNumericInfo(const AmfLongMap<int32_t>& v) { numericInfo_ = v; }
    const boost::optional<AmfMap<int32_t>>& getNamedInfo() const { return namedInfo_; }
    void setNamedInfo(const AmfMap<int32_t>& v) { namedInfo_ = v; }

private:
    // The entries of "info" whose keys are integers.
    boost::optional<AmfLongMap<int32_t>> numericInfo_;
    // Every entry of "info", keyed by its key text.
    boost::optional<AmfMap<int32_t>> namedInfo_;
};

inline QueueData readQueueData(const core::Amf& source) { return QueueData::fromAmf(source); }

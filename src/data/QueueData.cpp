#include "data/QueueData.h"

QueueData QueueData::fromAmf(const core::Amf& source)
{
    QueueData q;
    readFields(q.amfRecord_, source);
    // "info" is looked at whenever the member exists, null included; the
    // views stay absent unless the table has entries.
    if (const core::Amf* info = source.isArray() ? source.find("info") : nullptr) {
        AmfLongMap<int32_t> numeric = readAmfLongMap<int32_t>(*info);
        if (!numeric.empty())
            q.setNumericInfo(numeric);
        AmfMap<int32_t> named = readAmfMap<int32_t>(*info);
        if (!named.empty())
            q.setNamedInfo(named);
    }
    return q;
}

#include "network/InboundGauge.h"

#include "network/NetworkManager.h"

namespace Vesku {
namespace Network {

void InboundGauge::charge(uint64_t amount)
{
    std::lock_guard<std::mutex> lock(mutex_);
    queued_ += amount;
}

void InboundGauge::release(uint64_t amount)
{
    std::function<void()> resume;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_ = amount > queued_ ? 0 : queued_ - amount;
        if (resume_ && queued_ <= limit_ / 2)
            resume.swap(resume_);
    }
    if (resume && NetworkManager::exists())
        NetworkManager::instance().post(resume);
}

bool InboundGauge::holdReading(std::function<void()> resume)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (queued_ <= limit_)
        return false;
    resume_ = std::move(resume);
    return true;
}

uint64_t InboundGauge::queued() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_;
}

uint64_t InboundGauge::limit() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return limit_;
}

void InboundGauge::setLimit(uint64_t limit)
{
    std::lock_guard<std::mutex> lock(mutex_);
    limit_ = limit;
}

bool InboundGauge::isHolding() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return bool(resume_);
}

} // namespace Network
} // namespace Vesku

#pragma once

#include <cstdint>
#include <memory>

namespace cocos2d {

// The GL capabilities that texture code consults; read once, with a current
// GL context, on first use.
class CCConfiguration {
public:
    static std::shared_ptr<CCConfiguration> sharedConfiguration();

    int32_t getMaxTextureSize() const { return maxTextureSize_; }
    bool supportsNPOT() const { return supportsNPOT_; }
    const char* getExtensions() const { return extensions_; }

    CCConfiguration() = default;

private:
    int32_t maxTextureSize_ = 0;
    bool supportsNPOT_ = false;
    const char* extensions_ = nullptr;
};

} // namespace cocos2d

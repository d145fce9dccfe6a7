#pragma once

#include <string>

namespace Vesku {
namespace Network {

// The easy handle record that every curl session is built on; the session
// that receives it owns the handle from then on.
struct ConnectionInfo {
    static constexpr size_t ErrorBufferSize = 256;
    void* easy = nullptr;
    char errorBuffer[ErrorBufferSize] = {0};
    std::string url;
};

} // namespace Network
} // namespace Vesku

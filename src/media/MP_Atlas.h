#pragma once

#include <cstdint>
#include <string>

struct MAGIC_CHANGE_ATLAS;

// One texture atlas of the particle kit: its size and, for a prepared atlas,
// the picture file that ships beside the effects file (empty for an atlas the
// kit builds).
class MP_Atlas {
public:
    MP_Atlas(int32_t width, int32_t height, const std::string& file) : width(width), height(height), file(file) {}
    virtual ~MP_Atlas();
    MP_Atlas(const MP_Atlas&) = delete;
    MP_Atlas& operator=(const MP_Atlas&) = delete;

    virtual const std::string& getPath() const = 0;
    // Releases the picture.
    virtual void destroy() = 0;
    // A change of kind 2: the kit placed a frame.
    virtual void loadTexture(const MAGIC_CHANGE_ATLAS& change) = 0;
    // A change of kind 3: a rectangle becomes transparent.
    virtual void cleanRectangle(const MAGIC_CHANGE_ATLAS& change) = 0;

    int32_t width = 0;
    int32_t height = 0;
    std::string file;
};

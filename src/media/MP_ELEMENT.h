#pragma once

#include <cstdint>
#include <string>

struct MAGIC_MATERIAL;
class MP_Device;

// A GL object made from a kit material description (a shader or a program),
// kept in one of the device's element lists and shared by every material
// with the same description.
class MP_ELEMENT {
public:
    MP_ELEMENT() = default;
    virtual ~MP_ELEMENT();
    MP_ELEMENT(const MP_ELEMENT&) = delete;
    MP_ELEMENT& operator=(const MP_ELEMENT&) = delete;

    // Builds the element for the description, which must outlive it.
    virtual void create(const MAGIC_MATERIAL* description, MP_Device* device) = 0;
    // Whether an element made for the description would be this one.
    virtual bool isSame(const MAGIC_MATERIAL& description) const = 0;

    // Texture stages and coordinate pairs of a description, each kept to
    // 0..kMagicMaxStages (no stage array counts as no stage).
    static int32_t stageCount(const MAGIC_MATERIAL& description);
    static int32_t coordinateCount(const MAGIC_MATERIAL& description);
    // The one-character number of a stage or pair in generated names.
    static std::string digit(int32_t i);

    const MAGIC_MATERIAL* description = nullptr;
};

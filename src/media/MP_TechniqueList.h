#pragma once

#include "media/MP_ElementList.h"

class MP_TECHNIQUE_WRAP;

// The device's programs, one per pair of vertex and fragment shader.
class MP_TechniqueList : public MP_ElementList {
public:
    ~MP_TechniqueList() override;

    // Finds or makes the description's shaders in the device's shader lists,
    // then the program of that pair.
    int32_t findOrAdd(const MAGIC_MATERIAL* description, MP_Device* device) override;
    std::unique_ptr<MP_ELEMENT> newElement(MP_Device* device) override;

    // Null for an index out of range.
    const MP_TECHNIQUE_WRAP* at(int32_t index) const;
    const MP_TECHNIQUE_WRAP& operator[](size_t index) const { return *at(int32_t(index)); }
};

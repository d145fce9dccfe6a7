#pragma once

#include "media/MP_ELEMENT.h"

#include <string>

// A shader element: the generated source it was compiled from.
class MP_ELEMENT_SHADER : public MP_ELEMENT {
public:
    ~MP_ELEMENT_SHADER() override;

    // Stores the description.
    void create(const MAGIC_MATERIAL* description, MP_Device* device) override;
    bool isSame(const MAGIC_MATERIAL& description) const override;

    std::string source;
};

#pragma once

#include "media/MP_ELEMENT_SHADER.h"

// A fragment shader element.
class MP_PIXEL_SHADER : public MP_ELEMENT_SHADER {};

#pragma once

#include "media/MP_ELEMENT_SHADER.h"

// A vertex shader element.
class MP_VERTEX_SHADER : public MP_ELEMENT_SHADER {};

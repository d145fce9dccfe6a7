#include "media/MP_Atlas.h"

MP_Atlas::~MP_Atlas() = default;

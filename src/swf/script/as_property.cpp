#include "swf/script/as_property.h"

#include "swf/script/as_object.h"

namespace gameswf {

as_property::as_property(as_object* getter, as_object* setter) : m_getter(getter), m_setter(setter) {}

as_property::~as_property() {}

}  // namespace gameswf

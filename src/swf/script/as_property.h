#pragma once

#include "swf/script/ref_counted.h"
#include "swf/script/smart_ptr.h"

namespace gameswf {

class as_object;

// A member whose reads and writes go through a getter and a setter function.
class as_property : public ref_counted {
public:
    as_property(as_object* getter, as_object* setter);
    ~as_property() override;

    as_object* get_getter() const { return m_getter.get_ptr(); }
    as_object* get_setter() const { return m_setter.get_ptr(); }

private:
    smart_ptr<as_object> m_getter;
    smart_ptr<as_object> m_setter;
};

}  // namespace gameswf

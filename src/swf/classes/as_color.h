#pragma once

#include "swf/script/as_object.h"
#include "swf/script/weak_ptr.h"
#include "swf/text/cxform.h"

namespace gameswf {

class character;
struct call_record;

// The "Color" object: a weak link to one display object and the copy of its
// colour transform taken when the object was made.
class as_color : public as_object {
public:
    as_color(player* p, character* target);
    ~as_color() override;

    bool is(int type_id) const override;

    // The target, none once it is gone (the link is then dropped).
    character* target();
    const cxform& construction_cxform() const { return m_cxform; }

private:
    weak_ptr<character> m_target;
    cxform m_cxform;
};

// The "Color" constructor (one argument, a display object) and its methods.
void as_global_color_ctor(const call_record& fn);
void as_color_getrgb(const call_record& fn);
void as_color_setrgb(const call_record& fn);
void as_color_gettransform(const call_record& fn);
void as_color_settransform(const call_record& fn);

} // namespace gameswf

#pragma once

#include "swf/script/as_object.h"
#include "swf/script/smart_ptr.h"
#include "swf/script/weak_ptr.h"

namespace gameswf {

class as_color_transform;
class character;
struct call_record;

// flash.geom.Transform: drives the colour transform of one display object
// through its member "colorTransform".
class as_transform : public as_object {
public:
    as_transform(player* p, character* target);
    ~as_transform() override;

    bool is(int type_id) const override;
    bool get_member(const swf_string& name, as_value* val) override;
    bool set_member(const swf_string& name, const as_value& val) override;

    character* get_target() const { return m_target.get(); }

private:
    smart_ptr<as_color_transform> m_color_transform;
    // Held weakly: a clip that keeps its own Transform as a member would
    // otherwise form a cycle the collector cannot see and never go.
    weak_ptr<character> m_target;
};

// The "Transform" constructor: exactly one argument, a display object;
// otherwise the result is the null object.
void as_global_transform_ctor(const call_record& fn);

} // namespace gameswf

#pragma once

#include "swf/script/as_object.h"
#include "swf/text/cxform.h"

namespace gameswf {

struct call_record;

// flash.geom.ColorTransform: eight floats in the order of a character's
// colour transform (multiplier and offset per channel, red, green, blue,
// alpha), read and written through the members "redMultiplier" ..
// "alphaOffset" and written all at once through "rgb".
class as_color_transform : public as_object {
public:
    explicit as_color_transform(player* p);
    ~as_color_transform() override;

    bool is(int type_id) const override;
    bool get_member(const swf_string& name, as_value* val) override;
    bool set_member(const swf_string& name, const as_value& val) override;

    // The same layout as a character's colour transform.
    cxform m_color_transform;
};

// The "ColorTransform" constructor: redMultiplier, greenMultiplier,
// blueMultiplier, alphaMultiplier, redOffset, greenOffset, blueOffset,
// alphaOffset; with 1 to 8 arguments the first ones are applied.
void as_global_color_transform_ctor(const call_record& fn);

} // namespace gameswf

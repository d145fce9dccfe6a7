#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// flash.geom.Point: two floats read and written as "x" and "y", and the
// read-only "length". Values are narrowed to float without a finite test.
class as_point : public as_object {
public:
    as_point(player* p, float x, float y);
    ~as_point() override;

    bool is(int type_id) const override;
    bool get_member(const swf_string& name, as_value* val) override;
    bool set_member(const swf_string& name, const as_value& val) override;

    float m_x;
    float m_y;
};

// A new point of the player with its three methods.
as_point* make_point(player* p, float x, float y);

// The "Point" constructor (x and y, both or neither) and its methods.
void as_global_point_ctor(const call_record& fn);
void as_point_add(const call_record& fn);
void as_point_subtract(const call_record& fn);
void as_point_normalize(const call_record& fn);

} // namespace gameswf

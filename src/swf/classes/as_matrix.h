#pragma once

#include "swf/script/as_object.h"
#include "swf/text/matrix.h"

namespace gameswf {

struct call_record;

// flash.geom.Matrix: a 2x3 affine matrix of floats (a, b, tx; c, d, ty),
// reached by scripts only through its constructor and methods. Every value
// stored passes the float rule (0 for what is not finite).
class as_matrix : public as_object {
public:
    explicit as_matrix(player* p);
    ~as_matrix() override;

    bool is(int type_id) const override;

    matrix m_matrix;
};

// A new identity matrix of the player with its seven methods.
as_matrix* make_matrix(player* p);

// The "Matrix" constructor (a, b, c, d, tx, ty) and its methods.
void as_global_matrix_ctor(const call_record& fn);
void as_matrix_translate(const call_record& fn);
void as_matrix_rotate(const call_record& fn);
void as_matrix_scale(const call_record& fn);
void as_matrix_concat(const call_record& fn);
void as_matrix_clone(const call_record& fn);
void as_matrix_invert(const call_record& fn);
void as_matrix_transform_point(const call_record& fn);

} // namespace gameswf

#include "swf/classes/as_matrix.h"

#include <cmath>

#include "swf/classes/as_point.h"
#include "swf/classes/class_support.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

// Field references in the order a, b, tx, c, d, ty.
float& matrixA(matrix& m) { return m.m_[0][0]; }
float& matrixB(matrix& m) { return m.m_[0][1]; }
float& matrixTx(matrix& m) { return m.m_[0][2]; }
float& matrixC(matrix& m) { return m.m_[1][0]; }
float& matrixD(matrix& m) { return m.m_[1][1]; }
float& matrixTy(matrix& m) { return m.m_[1][2]; }

float matrixRule(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

as_matrix* matrixThis(const call_record& fn, int needed)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_MATRIX) || fn.nargs < needed)
        return nullptr;
    return static_cast<as_matrix*>(fn.this_ptr);
}

} // namespace

as_matrix::as_matrix(player* p) : as_object(p) {}

as_matrix::~as_matrix() = default;

bool as_matrix::is(int type_id) const
{
    return type_id == AS_MATRIX || type_id == AS_OBJECT;
}

as_matrix* make_matrix(player* p)
{
    as_matrix* m = new as_matrix(p);
    store_class_method(m, "translate", &as_matrix_translate);
    store_class_method(m, "rotate", &as_matrix_rotate);
    store_class_method(m, "scale", &as_matrix_scale);
    store_class_method(m, "concat", &as_matrix_concat);
    store_class_method(m, "clone", &as_matrix_clone);
    store_class_method(m, "invert", &as_matrix_invert);
    store_class_method(m, "transformPoint", &as_matrix_transform_point);
    return m;
}

void as_global_matrix_ctor(const call_record& fn)
{
    smart_ptr<as_matrix> obj(make_matrix(fn.get_player()));
    matrix& m = obj->m_matrix;
    // Parameter order a, b, c, d, tx, ty.
    float* const fields[6] = {&matrixA(m), &matrixB(m), &matrixC(m), &matrixD(m), &matrixTx(m), &matrixTy(m)};
    const int count = fn.nargs < 6 ? fn.nargs : 6;
    for (int i = 0; i < count; ++i)
        *fields[i] = finite_float(fn.arg(i).to_number());
    fn.result->set_object(obj.get());
}

void as_matrix_translate(const call_record& fn)
{
    as_matrix* self = matrixThis(fn, 2);
    if (self == nullptr)
        return;
    matrix& m = self->m_matrix;
    matrixTx(m) = matrixRule(matrixTx(m) + finite_float(fn.arg(0).to_number()));
    matrixTy(m) = matrixRule(matrixTy(m) + finite_float(fn.arg(1).to_number()));
}

void as_matrix_rotate(const call_record& fn)
{
    as_matrix* self = matrixThis(fn, 1);
    if (self == nullptr)
        return;
    const float angle = finite_float(fn.arg(0).to_number());
    const float co = std::cos(angle);
    const float si = std::sin(angle);
    matrix& m = self->m_matrix;
    matrix o = m;
    matrixA(m) = matrixRule(co * matrixA(o) - si * matrixC(o));
    matrixB(m) = matrixRule(co * matrixB(o) - si * matrixD(o));
    matrixTx(m) = matrixRule(co * matrixTx(o) - si * matrixTy(o));
    matrixC(m) = matrixRule(si * matrixA(o) + co * matrixC(o));
    matrixD(m) = matrixRule(si * matrixB(o) + co * matrixD(o));
    matrixTy(m) = matrixRule(si * matrixTx(o) + co * matrixTy(o));
}

void as_matrix_scale(const call_record& fn)
{
    as_matrix* self = matrixThis(fn, 2);
    if (self == nullptr)
        return;
    const float sx = finite_float(fn.arg(0).to_number());
    const float sy = finite_float(fn.arg(1).to_number());
    matrix& m = self->m_matrix;
    matrixA(m) = matrixRule(matrixA(m) * sx);
    matrixB(m) = matrixRule(matrixB(m) * sx);
    matrixTx(m) = matrixRule(matrixTx(m) * sx);
    matrixC(m) = matrixRule(matrixC(m) * sy);
    matrixD(m) = matrixRule(matrixD(m) * sy);
    matrixTy(m) = matrixRule(matrixTy(m) * sy);
}

void as_matrix_concat(const call_record& fn)
{
    as_matrix* self = matrixThis(fn, 1);
    as_object* arg = self != nullptr ? fn.arg(0).to_object() : nullptr;
    if (arg == nullptr || !arg->is(AS_MATRIX))
        return;
    matrix n = static_cast<as_matrix*>(arg)->m_matrix;
    matrix o = self->m_matrix;
    matrix& m = self->m_matrix;
    matrixA(m) = matrixRule(matrixA(n) * matrixA(o) + matrixB(n) * matrixC(o));
    matrixB(m) = matrixRule(matrixA(n) * matrixB(o) + matrixB(n) * matrixD(o));
    matrixTx(m) = matrixRule(matrixA(n) * matrixTx(o) + matrixB(n) * matrixTy(o) + matrixTx(n));
    matrixC(m) = matrixRule(matrixC(n) * matrixA(o) + matrixD(n) * matrixC(o));
    matrixD(m) = matrixRule(matrixC(n) * matrixB(o) + matrixD(n) * matrixD(o));
    matrixTy(m) = matrixRule(matrixC(n) * matrixTx(o) + matrixD(n) * matrixTy(o) + matrixTy(n));
}

void as_matrix_clone(const call_record& fn)
{
    as_matrix* self = matrixThis(fn, 0);
    if (self == nullptr)
        return;
    as_matrix* copy = make_matrix(fn.get_player());
    copy->m_matrix = self->m_matrix;
    fn.result->set_object(copy);
}

void as_matrix_invert(const call_record& fn)
{
    as_matrix* self = matrixThis(fn, 0);
    if (self == nullptr)
        return;
    matrix o = self->m_matrix;
    matrix inverse;
    const float det = matrixA(o) * matrixD(o) - matrixC(o) * matrixB(o);
    // A NaN determinant counts as not 0.
    if (det != 0.0f) {
        const float r = 1.0f / det;
        matrixA(inverse) = matrixRule(matrixD(o) * r);
        matrixD(inverse) = matrixRule(matrixA(o) * r);
        matrixB(inverse) = matrixRule(-matrixB(o) * r);
        matrixC(inverse) = matrixRule(-matrixC(o) * r);
        matrixTx(inverse) = -matrixRule(matrixA(inverse) * matrixTx(o) + matrixB(inverse) * matrixTy(o));
        matrixTy(inverse) = -matrixRule(matrixC(inverse) * matrixTx(o) + matrixD(inverse) * matrixTy(o));
    } else {
        matrixTx(inverse) = -matrixTx(o);
        matrixTy(inverse) = -matrixTy(o);
    }
    self->m_matrix = inverse;
}

void as_matrix_transform_point(const call_record& fn)
{
    as_matrix* self = matrixThis(fn, 1);
    as_object* arg = self != nullptr ? fn.arg(0).to_object() : nullptr;
    if (arg == nullptr || !arg->is(AS_POINT))
        return;
    const as_point* p = static_cast<as_point*>(arg);
    matrix& m = self->m_matrix;
    const float x = matrixA(m) * p->m_x + matrixB(m) * p->m_y + matrixTx(m);
    const float y = matrixC(m) * p->m_x + matrixD(m) * p->m_y + matrixTy(m);
    fn.result->set_object(make_point(fn.get_player(), x, y));
}

} // namespace gameswf

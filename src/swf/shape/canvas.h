#pragma once

#include "swf/shape/shape_character_def.h"

namespace gameswf {

// The shape a movie clip's drawing methods build at run time. Coordinates are
// twips; style indices are 1-based with 0 for none.
class canvas : public shape_character_def {
public:
    explicit canvas(const weak_ptr<player>& owner = weak_ptr<player>());
    ~canvas() override;

    bool is_instance_of(int class_id) const override;
    void local_bounds(rect* r) override;

    void begin_fill(const rgba& color);
    void end_fill();
    // Without a width: no line from now on.
    void set_line_style();
    void set_line_style(uint16_t width, const rgba& color);
    void move_to(float x, float y);
    void line_to(float x, float y);
    void curve_to(float cx, float cy, float ax, float ay);
    void start_path(bool new_shape);
    void close_path(int path_index);

    float pen_x = 0.0f;
    float pen_y = 0.0f;
    int current_fill = 0;
    int current_line = 0;
    int current_path = -1;
};

}  // namespace gameswf

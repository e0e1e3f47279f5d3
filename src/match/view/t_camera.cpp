// The match camera. Arithmetic in double, every result stored back in the single-precision
// fields, so a run gives the same positions on every machine.
#include "match/view/t_camera.h"

#include <cmath>

#include "core/common.h"
#include "match/match_world.h"
#include "match/sim/t_ball.h"
#include "platform/system.h"

namespace {
// The single-precision constants of the camera's motion.
constexpr double decay = static_cast<double>(95.0f / 96.0f);  // 0.989583313
constexpr double gain = static_cast<double>(1.0f / 192.0f);   // 0.0052083335
constexpr double step = static_cast<double>(1.0f / 48.0f);    // 0.020833334

double sign(double d) { return d > 0 ? 1.0 : (d < 0 ? -1.0 : 0.0); }

// One axis: position p, speed v and look-ahead off of the camera; the ball's position b and speed
// bv along the axis with its direction component c (cos or sin of ball.a); centre = the screen
// centre's offset from p; size = the screen size along the axis.
void follow(float& p, float& v, int32_t& off, double b, double bv, double c, int32_t centre, int32_t size,
            int32_t pace) {
    if (bv != 0) off = static_cast<int32_t>(c * (static_cast<double>(size) / 20.0));
    if (std::fabs(static_cast<double>(v)) > std::fabs(bv))
        v = static_cast<float>(v * decay);
    else
        v = static_cast<float>(v + sign(off) * std::fabs(v - bv) * gain);
    p = static_cast<float>(p + static_cast<double>(v) / 480.0);
    const double d = (b + off) - (static_cast<double>(p) - centre);
    if (std::fabs(d) >= 10) p = static_cast<float>(p + sign(d) * std::sqrt(std::fabs(d)) * (pace + 1) * step);
}

void move_to(float& p, int32_t target, int32_t centre, int32_t pace) {
    const double d = target - (static_cast<double>(p) - centre);
    p = static_cast<float>(p + sign(d) * std::sqrt(std::fabs(d)) * (pace + 1) * step);
}

void clamp(float& p, double lower, double upper) {
    if (!(p >= lower)) p = static_cast<float>(lower);
    if (!(p <= upper)) p = static_cast<float>(upper);
}
}  // namespace

float t_camera::updatex(int32_t kind, int32_t pace, int32_t target, int32_t touchline_limit) {
    if (kind == 0) return static_cast<float>(vcamera_x[oldframe]);
    // The pitch origin (centre spot) is picture pixel 846 across.
    const int32_t centre = 846 - screen_w / 2;
    if (kind == 1 && ball) {
        const double c = plat::cos_deg(ball->a);
        follow(x, vx, offx, ball->x, ball->v * c, c, centre, screen_w, pace);
    } else if (kind == 2) {
        move_to(x, target, centre, pace);
    }
    double lower = 0, upper = 1700 - screen_w;
    if (screen_w < 1600 && touchline_limit != 0) {
        // The touchlines are picture columns 336 and 1356.
        lower = 336 - screen_w / 8;
        upper = 1356 + screen_w / 8 - screen_w;
    }
    clamp(x, lower, upper);
    return x;
}

float t_camera::updatey(int32_t kind, int32_t pace, int32_t target) {
    if (kind == 0) return static_cast<float>(vcamera_y[oldframe]);
    const int32_t centre = 918 - screen_h / 2;
    if (kind == 1 && ball) {
        const double s = plat::sin_deg(ball->a);
        follow(y, vy, offy, ball->y, ball->v * s, s, centre, screen_h, pace);
    } else if (kind == 2) {
        move_to(y, target, centre, pace);
    }
    clamp(y, 0, 1800 - screen_h);
    return y;
}

int32_t t_camera::at_rest() const {
    return std::sqrt(static_cast<double>(vx) * vx + static_cast<double>(vy) * vy) < 0.000002 ? 1 : 0;
}

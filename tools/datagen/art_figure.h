// The articulated figure the player art is drawn from: one pose per sheet cell, described by its
// joints in the player's own frame (f forward, s to his right, z up; pitch pixels), turned to a
// facing and projected like the game draws the pitch (screen x = x, screen y = y - z).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace match_art {

struct v3 {
    float x = 0, y = 0, z = 0;
};
inline v3 operator+(v3 a, v3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline v3 operator-(v3 a, v3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline v3 operator*(v3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }

// Joints in the player's frame: x forward, y to his right, z up. Index 0 is the left limb.
struct pose {
    v3 pelvis{0, 0, 10.5f}, neck{0, 0, 16.6f}, head{0, 0, 19.9f};
    std::array<v3, 2> elbow, hand, knee, foot;
    float pitch = 0;  // degrees, leaning forward (+) about the hips' axis
    float roll = 0;   // degrees, leaning to his right (+) about the forward axis
    v3 pivot{0, 0, 0};
    v3 shift{0, 0, 0};        // moved after the lean, in the player's frame
    v3 world_shift{0, 0, 0};  // moved after the turn, in pitch axes
    bool legs_free = false;   // knees and feet given after the lean (they do not lean with the body)
    bool arms_free = false;   // elbows and hands likewise
    bool keeper = false;
    int head_cover = 0;              // 0 bare head (hair drawn over it), 1 dark cap (the coach), 2 shirt over the head
    float head_dx = 0, head_dy = 0;  // screen shift of the head, to meet the hair table
};

pose standing();

// Materials of a rendered pixel.
enum material : uint8_t {
    M_NONE,
    M_SHIRT,
    M_SLEEVE,
    M_SKIN,
    M_SHORTS,
    M_SOCK,
    M_BOOT,
    M_GLOVE,
    M_CAP,
    M_HEADSHIRT,
    M_OUTLINE
};
// Body regions, for the keeper's contact mask.
enum region : uint8_t { R_NONE, R_HANDS, R_ARMS, R_BODY, R_HEAD, R_LEGS };

struct cell_pixel {
    uint8_t mat = M_NONE;
    uint8_t shade = 0;  // 0 light .. 3 dark
    uint8_t region = R_NONE;
    float u = 0, v = 0;  // on the torso: across -1..1 and up 0..1; on a sleeve v is 0 at the shoulder
};

struct cell_render {
    int w = 0, h = 0;
    std::vector<cell_pixel> px;
    float head_x = 0, head_y = 0;  // head centre in cell pixels
    v3 head_up, head_face;         // the head's up and face directions, pitch frame
    const cell_pixel& at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Where the pose's hands meet (their midpoint), in pitch axes from the ground point.
v3 hands_position(const pose& p, int facing);

// Draws a pose turned to FACING (0-7, 45 degrees each, 0 = +x, 2 = +y) into a W x H cell whose
// ground point is (gx, gy). Adds a one-pixel outline.
cell_render render_pose(const pose& p, int facing, int w, int h, int gx, int gy);
// The pose's shadow cast on the ground along (sx, sy) per pixel of height: true where shadowed.
std::vector<uint8_t> render_shadow(const pose& p, int facing, int w, int h, int gx, int gy, float sx, float sy);

}  // namespace match_art

// A tactics: where each outfield player stands for every ball zone, which players are mirrored
// pairs, and the preset formation it derives from; kept in a 370-byte ".TAC" file.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "core/t_vec2d.h"

class t_tactics {
public:
    static constexpr int32_t slots = 11;       // line-up slots 0 (goalkeeper) to 10
    static constexpr int32_t zones = 35;       // ball zones, 5 across by 7 along, 17 = centre
    static constexpr int32_t file_size = 370;  // bytes of a tactics file
    static constexpr int32_t unpaired = 255;   // pair id of a slot without partner
    static constexpr int32_t name_bytes = 9;   // characters of the name a file keeps

    std::u16string name;  // up to 9 characters of 8-bit code survive a file
    // target[s][z]: pitch pixels in the team's own frame (negative y toward its own goal) of
    // line-up slot s while the ball is in zone z. Slot 0 is never read, written or copied.
    std::array<std::array<t_vec2d, zones>, slots> target{};
    // Pair id of each line-up slot: 0 to 4 (the two slots holding an id mirror each other) or 255.
    std::array<int32_t, slots> pairs{};
    int32_t based_on = 0;  // preset formation 0 to 11: the row of tactics_order and board_tactics

    // A text dump for diagnostics.
    std::u16string ToString() const;
    // Replaces the name, the targets and pairs of slots 1 to 10 and based_on from the file at
    // path. The whole file is read and checked first: a file that cannot be read or is shorter
    // than 370 bytes gives false and nothing is replaced. A based_on outside 0..11 becomes 0 and a
    // pair id not held by exactly two outfield slots 255, so a damaged file cannot break the
    // screens.
    bool read_file(const std::string& path);
    // read_file for the files the game cannot start without: a file it refuses stops the program
    // with "Cannot load from: " + path.
    int load_file(const std::string& path);
    // Writes the file at path through a temporary file renamed over the old one. False when any
    // write fails (a read-only folder, a full disk): the old file then stays whole.
    bool save_file(const std::string& path) const;
    // Makes this tactics equal to other, slot 0 excepted.
    int copy(const t_tactics& other);
    // Pairs two different outfield slots, or unpairs them when they are partners.
    int add_delete_pair(int32_t a, int32_t b);
    int is_paired(int32_t s) const;
    // The lowest other outfield slot with the same pair id; stops the program when s is unpaired
    // or has no partner.
    int get_paired(int32_t s) const;
};

// Grid column and row of a target, as saved: x = 68 * cx - 476, y = 80 * ry - 600 on the grid.
int32_t tactics_grid_column(const t_vec2d& p);
int32_t tactics_grid_row(const t_vec2d& p);

// The tactics editor's undo stack: copies of tactics, the front the most recent, no limit.
class t_tactics_stack {
public:
    // Stores a copy; later changes to tactics do not reach the stack.
    int push(const t_tactics& tactics);
    // Removes and returns the front entry; null on an empty stack.
    std::shared_ptr<t_tactics> pop();
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    std::list<std::shared_ptr<t_tactics>> entries_;
};

// The path of the user tactics file of this name: "tactics/" + name + ".TAC". The name comes
// from the user's typing, a translation or the folder listing; characters that would lead out
// of the folder (separators, control codes) become "_", so the path never leaves "tactics/".
// The name is stored in UTF-8, as the folder listing returns it.
std::string tactics_user_path(const std::u16string& name);

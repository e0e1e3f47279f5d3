// Tactics, their 370-byte file and the editor's undo stack.
#include "model/t_tactics.h"

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// File layout: name at 0 (9 bytes), targets at 9 (35 bytes per slot 1 to 10, zone fastest),
// pairs of slots 1 to 10 at 359, based_on at 369.
constexpr int32_t targets_at = 9;
constexpr int32_t pairs_at = 359;
constexpr int32_t based_on_at = 369;
constexpr int32_t presets = 12;
constexpr int32_t pair_ids = 5;  // at most five pairs among ten outfield slots

// Two characters: right-aligned with a leading 0, or the last two of a longer text.
std::string two_digits(int32_t v) {
    std::string s = std::to_string(v);
    if (s.size() < 2) return "0" + s;
    return s.substr(s.size() - 2);
}

}  // namespace

int32_t tactics_grid_column(const t_vec2d& p) { return p.x / 68 + 7; }

int32_t tactics_grid_row(const t_vec2d& p) { return (p.y / 40 + 15) / 2; }

std::u16string t_tactics::ToString() const {
    std::u16string head = name.substr(0, 8);
    head.resize(8, u' ');
    std::string out;
    for (int32_t z = 0; z < zones; ++z) {
        out += two_digits(z);
        out += ':';
        for (int32_t s = 1; s < slots; ++s) {
            out += ' ';
            out += two_digits(tactics_grid_column(target[s][z]));
            out += '-';
            out += two_digits(tactics_grid_row(target[s][z]));
        }
        out += '\n';
    }
    out += "Pairs:";
    for (int32_t s = 1; s < slots; ++s) {
        out += ' ';
        out += two_digits(pairs[s] == unpaired ? 0 : pairs[s] + 1);
    }
    out += "\nBased on: " + std::to_string(based_on) + "\n";
    return head + u" \n" + plat::latin1_to_u16(out);
}

bool t_tactics::read_file(const std::string& path) {
    plat::bank_ptr in = plat::file_type(path) == plat::FILE_PLAIN ? plat::load_bank(path) : nullptr;
    // A file shorter than a tactics file is damaged; bytes past its size are not read.
    if (!in || in->size() < static_cast<size_t>(file_size)) return false;
    const uint8_t* raw = in->data();

    std::u16string new_name;
    for (int32_t i = 0; i < name_bytes && raw[i] != 0; ++i) new_name += char16_t(raw[i]);

    // A pair id outside 0..4 (the editor knows no other) or not held by exactly two outfield
    // slots would leave a player without partner: such slots become unpaired.
    std::array<int32_t, slots> new_pairs{};
    std::array<int32_t, 256> holders{};
    for (int32_t s = 1; s < slots; ++s) ++holders[raw[pairs_at + s - 1]];
    for (int32_t s = 1; s < slots; ++s) {
        int32_t id = raw[pairs_at + s - 1];
        new_pairs[s] = (id < pair_ids && holders[id] == 2) ? id : unpaired;
    }

    name = std::move(new_name);
    for (int32_t s = 1; s < slots; ++s)
        for (int32_t z = 0; z < zones; ++z) {
            int32_t v = raw[targets_at + zones * (s - 1) + z];
            target[s][z].x = 68 * (v / 16) - 476;
            target[s][z].y = 80 * (v % 16) - 600;
        }
    for (int32_t s = 1; s < slots; ++s) pairs[s] = new_pairs[s];
    // based_on indexes the 12 rows of the formation tables.
    based_on = raw[based_on_at] < presets ? raw[based_on_at] : 0;
    return true;
}

int t_tactics::load_file(const std::string& path) {
    if (!read_file(path)) plat::fatal("Cannot load from: " + path);
    return 0;
}

bool t_tactics::save_file(const std::string& path) const {
    plat::stream_ptr out = plat::write_stream(path);
    for (int32_t i = 0; i < name_bytes; ++i) out->write_byte(i < int32_t(name.size()) ? name[i] & 0xFF : 0);
    for (int32_t s = 1; s < slots; ++s)
        for (int32_t z = 0; z < zones; ++z) {
            const t_vec2d& p = target[s][z];
            out->write_byte((16 * tactics_grid_column(p) + tactics_grid_row(p)) & 0xFF);
        }
    for (int32_t s = 1; s < slots; ++s) out->write_byte(pairs[s] & 0xFF);
    out->write_byte(based_on & 0xFF);
    return out->close();
}

int t_tactics::copy(const t_tactics& other) {
    name = other.name;
    for (int32_t s = 1; s < slots; ++s) {
        target[s] = other.target[s];
        pairs[s] = other.pairs[s];
    }
    based_on = other.based_on;
    return 0;
}

int t_tactics::add_delete_pair(int32_t a, int32_t b) {
    const int32_t pa = pairs[a];
    const int32_t pb = pairs[b];
    if (pa == pb && pa != unpaired) {
        pairs[a] = pairs[b] = unpaired;
        return 0;
    }
    // Dissolve both old pairs; their former partners become unpaired.
    for (int32_t i = 1; i < slots; ++i) {
        if (pairs[i] == pa) pairs[i] = unpaired;
        if (pairs[i] == pb) pairs[i] = unpaired;
    }
    auto held = [this](int32_t id) {
        for (int32_t i = 1; i < slots; ++i)
            if (pairs[i] == id) return true;
        return false;
    };
    int32_t n = 0;
    while (held(n)) ++n;
    pairs[a] = pairs[b] = n;
    return 0;
}

int t_tactics::is_paired(int32_t s) const { return pairs[s] != unpaired ? 1 : 0; }

int t_tactics::get_paired(int32_t s) const {
    const int32_t p = pairs[s];
    if (p == unpaired) plat::fatal("this player is not paired");
    for (int32_t i = 1; i < slots; ++i)
        if (i != s && pairs[i] == p) return i;
    plat::fatal("paired player not found");
}

int t_tactics_stack::push(const t_tactics& tactics) {
    auto entry = std::make_shared<t_tactics>();
    entry->copy(tactics);
    entries_.push_front(std::move(entry));
    return 0;
}

std::shared_ptr<t_tactics> t_tactics_stack::pop() {
    if (entries_.empty()) return nullptr;
    std::shared_ptr<t_tactics> front = std::move(entries_.front());
    entries_.pop_front();
    return front;
}

std::string tactics_user_path(const std::u16string& name) {
    std::u16string safe = name;
    for (char16_t& c : safe)
        if (c < 32 || c == u'/' || c == u'\\' || c == u':' || c == 127) c = u'_';
    return "tactics/" + plat::u16_to_utf8(safe) + ".TAC";
}

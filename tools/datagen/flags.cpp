// Nationality flags: the table images/flags_t.txt (one 3-letter code a line), the sheet
// images/flags_t.png (20x10 flags on a 21x11 grid, 16 a row, the unknown flag at (0,176)) and
// a small flag images/flags/small/<code>.png for every nationality and confederation. Flags are
// painted from the layer descriptions of tables/flags.txt, supersampled for clean edges.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "gen.h"

namespace gen {

namespace {

// Builds every flag from the table files, where each line holds a code and a description of layers
// separated by semicolons, and each layer is a kind word followed by numbers and colour words.
// parse_flag turns a description into layers and reports unknown kinds and layers without colour
// through ctx.error. paint samples each pixel 16 times; at each sample it runs every layer in
// order, so a later layer covers an earlier one, and then averages the samples. gen_flags writes
// the code table in the same order as the sheet cells, so a code's line number is its cell number.
// flags_extra.txt supplies the unknown flag and extra small flags.
constexpr uint32_t kSheetMask = 0xFF3399;  // the sheet may be loaded masked with it

// colours and weights run in parallel, one entry per colour word, with a weight of 1 unless one is
// given; n keeps the numeric words in their order, and arg reads them with defaults.
struct layer {
    std::string kind;
    std::vector<uint32_t> colours;  // stripes: one per stripe; others: the first
    std::vector<float> weights;
    std::vector<float> n;  // numeric arguments
};

struct flag {
    std::string code;
    std::vector<layer> layers;
};

// True only when strtod uses up the whole word, so "1.5" counts as a number but "1.5x" or a colour
// word does not; an empty word never counts.
bool is_number(const std::string& s) {
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == 0;
}

flag parse_flag(context& ctx, const std::string& code, const std::string& desc) {
    flag f{code, {}};
    std::stringstream parts(desc);
    std::string part;
    while (std::getline(parts, part, ';')) {
        std::stringstream ws(part);
        std::vector<std::string> w;
        for (std::string t; ws >> t;) w.push_back(t);
        // Empty parts, such as the one after a trailing ';', add no layer.
        if (w.empty()) continue;
        layer l;
        l.kind = w[0];
        for (size_t i = 1; i < w.size(); i++) {
            // Numbers and colours may be mixed in any order; the numbers keep their own order in
            // n.
            if (is_number(w[i])) {
                l.n.push_back(float(std::atof(w[i].c_str())));
                continue;
            }
            std::string c = w[i];
            float weight = 1;
            size_t star = c.find('*');
            // A word "X*2" adds colour X with weight 2; if the text after '*' is not a number,
            // atof makes the weight 0.
            if (star != std::string::npos) {
                weight = float(std::atof(c.c_str() + star + 1));
                c = c.substr(0, star);
            }
            l.colours.push_back(parse_colour(c));
            l.weights.push_back(weight);
        }
        static const char* kinds[] = {"h",      "v",      "nordic",  "cross",   "plus", "saltire",  "diag",
                                      "tri",    "trifly", "tribr",   "disc",    "star", "crescent", "rect",
                                      "canton", "union",  "diamond", "quarter", "poly", "stars"};
        // A layer of unknown kind is still kept; layer_colour returns false for it, so it paints
        // nothing.
        if (std::find_if(std::begin(kinds), std::end(kinds), [&](const char* k) { return l.kind == k; }) ==
            std::end(kinds))
            ctx.error("flag " + code + ": unknown layer " + l.kind);
        // union is exempt because it paints its own fixed colours.
        if (l.kind != "union" && l.colours.empty()) ctx.error("flag " + code + ": layer without colour: " + part);
        f.layers.push_back(l);
    }
    return f;
}

// A missing argument falls back to def, so "disc" with no numbers is a disc of radius 2 at (10,
// 5).
float arg(const layer& l, size_t i, float def) { return i < l.n.size() ? l.n[i] : def; }

bool in_star(float x, float y, float cx, float cy, float r) {
    // Five-pointed star: inside when the polar radius is below the star's outline there.
    float dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
    if (d > r) return false;
    // With y growing downward, -dy points up; fabs makes the test mirror-symmetric about the
    // vertical axis.
    float a = std::atan2(dx, -dy);  // 0 at the top point
    float seg = 2.0f * 3.14159265f / 5.0f;
    float t = std::fmod(std::fabs(a), seg) / seg;  // 0 at a point, 0.5 between points
    float tri = std::fabs(t - 0.5f) * 2.0f;        // 1 at a point, 0 between
    // Example: a point 36 degrees from the top point gives t = 0.5 and tri = 0, so it is inside
    // only within 0.42 r.
    float inner = r * 0.42f;
    return d <= inner + (r - inner) * tri;
}

bool in_polygon(const std::vector<float>& p, float x, float y) {
    bool in = false;
    size_t n = p.size() / 2;
    // Even-odd ray casting over (x, y) pairs; j trails i, so the closing edge from the last vertex
    // to the first is included. An odd trailing number is ignored.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// Colour at a point of the 20 x 10 field, or no colour (keeps what lies below).
bool layer_colour(const layer& l, float x, float y, uint32_t& out) {
    const std::string& k = l.kind;
    uint32_t c = l.colours.empty() ? 0 : l.colours[0];
    // Example: weights 1, 2, 1 over len 10 give bounds 2.5, 7.5 and 10, so y = 3 takes the second
    // colour; the last colour also catches positions that rounding leaves past the final bound.
    auto stripes = [&](float pos, float len) {
        float total = 0;
        for (float w : l.weights) total += w;
        float acc = 0;
        for (size_t i = 0; i < l.colours.size(); i++) {
            acc += l.weights[i] / total * len;
            if (pos < acc || i + 1 == l.colours.size()) return l.colours[i];
        }
        return c;
    };
    // The comma expression stores the colour and then returns true.
    if (k == "h") return out = stripes(y, 10), true;
    if (k == "v") return out = stripes(x, 20), true;
    if (k == "nordic") {
        // Background, then the cross (wide), then the inner cross if given; centre at x = 7.
        out = c;
        // With an inner colour the outer cross is 3 wide and the inner one 1.5; with no inner
        // colour the cross is 2.5 wide.
        float w1 = l.colours.size() > 2 ? 1.5f : 1.25f;
        if (std::fabs(x - 7) < w1 || std::fabs(y - 5) < w1) out = l.colours.size() > 1 ? l.colours[1] : c;
        if (l.colours.size() > 2 && (std::fabs(x - 7) < 0.75f || std::fabs(y - 5) < 0.75f)) out = l.colours[2];
        return true;
    }
    if (k == "cross") {
        float w = arg(l, 0, 2) / 2;
        return (std::fabs(x - 10) < w || std::fabs(y - 5) < w) ? (out = c, true) : false;
    }
    if (k == "plus") {
        // s is half an arm's length and w a third of that; the default size 4 gives arms 4 long
        // and about 1.33 wide.
        float cx = arg(l, 0, 10), cy = arg(l, 1, 5), s = arg(l, 2, 4) / 2, w = s / 3;
        bool in = (std::fabs(x - cx) < w && std::fabs(y - cy) < s) || (std::fabs(y - cy) < w && std::fabs(x - cx) < s);
        return in ? (out = c, true) : false;
    }
    if (k == "saltire") {
        float w = arg(l, 0, 2) / 2;
        // Distance to both diagonals of the 20 x 10 field.
        float d1 = std::fabs(y - x * 0.5f) / std::sqrt(1.25f), d2 = std::fabs(y - (10 - x * 0.5f)) / std::sqrt(1.25f);
        return (d1 < w || d2 < w) ? (out = c, true) : false;
    }
    if (k == "diag") {
        float w = arg(l, 0, 3) / 2;
        float d = std::fabs(y - (10 - x * 0.5f)) / std::sqrt(1.25f);
        return d < w ? (out = c, true) : false;
    }
    if (k == "tri") {
        // A triangle from the hoist whose tip sits at depth, a fraction of the width, on the
        // middle row; the default 0.5 puts the tip at x = 10.
        float depth = arg(l, 0, 0.5f) * 20;
        return (x < depth * (1 - std::fabs(y - 5) / 5)) ? (out = c, true) : false;
    }
    if (k == "trifly") {
        float depth = arg(l, 0, 0.5f) * 20;
        return (20 - x < depth * (1 - std::fabs(y - 5) / 5)) ? (out = c, true) : false;
    }
    // The half below the diagonal from (0, 10) to (20, 0).
    if (k == "tribr") return (y > 10 - x * 0.5f) ? (out = c, true) : false;
    if (k == "disc") return std::hypot(x - arg(l, 0, 10), y - arg(l, 1, 5)) < arg(l, 2, 2) ? (out = c, true) : false;
    if (k == "star") return in_star(x, y, arg(l, 0, 10), arg(l, 1, 5), arg(l, 2, 2)) ? (out = c, true) : false;
    if (k == "stars") {
        float cx = arg(l, 0, 10), cy = arg(l, 1, 5), r = arg(l, 2, 3), s = arg(l, 4, 0.6f);
        // Stars are spaced evenly round a circle, the first at its top (a = 0 gives cy - r); the
        // defaults give 12 stars of radius 0.6 on a circle of radius 3.
        int count = int(arg(l, 3, 12));
        for (int i = 0; i < count; i++) {
            float a = 2.0f * 3.14159265f * float(i) / float(count);
            if (in_star(x, y, cx + r * std::sin(a), cy - r * std::cos(a), s)) return out = c, true;
        }
        return false;
    }
    if (k == "crescent") {
        float cx = arg(l, 0, 10), cy = arg(l, 1, 5), r = arg(l, 2, 2);
        // A disc minus a disc of 0.8 r moved 0.35 r to the right, which leaves the crescent
        // opening toward the fly.
        bool in = std::hypot(x - cx, y - cy) < r && std::hypot(x - cx - 0.35f * r, y - cy) >= 0.8f * r;
        return in ? (out = c, true) : false;
    }
    if (k == "rect") {
        float rx = arg(l, 0, 0), ry = arg(l, 1, 0), rw = arg(l, 2, 1), rh = arg(l, 3, 1);
        return (x >= rx && x < rx + rw && y >= ry && y < ry + rh) ? (out = c, true) : false;
    }
    if (k == "canton") return (x < arg(l, 0, 10) && y < arg(l, 1, 5)) ? (out = c, true) : false;
    if (k == "union") {
        // Confined to the top-left 10 x 5 quarter, where the diagonals also have slope 0.5.
        if (x >= 10 || y >= 5) return false;
        out = 0x012169;
        float d1 = std::fabs(y - x * 0.5f) / std::sqrt(1.25f), d2 = std::fabs(y - (5 - x * 0.5f)) / std::sqrt(1.25f);
        if (d1 < 0.7f || d2 < 0.7f) out = 0xFFFFFF;
        if (d1 < 0.3f || d2 < 0.3f) out = 0xC8102E;
        if (std::fabs(x - 5) < 1.1f || std::fabs(y - 2.5f) < 1.0f) out = 0xFFFFFF;
        if (std::fabs(x - 5) < 0.6f || std::fabs(y - 2.5f) < 0.55f) out = 0xC8102E;
        return true;
    }
    if (k == "diamond") return (std::fabs(x - 10) / 8.5f + std::fabs(y - 5) / 4.0f < 1) ? (out = c, true) : false;
    if (k == "quarter") {
        // q is 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; with fewer colours, the
        // later quarters reuse the last colour.
        size_t q = (x < 10 ? 0 : 1) + (y < 5 ? 0 : 2);
        return out = l.colours[std::min(q, l.colours.size() - 1)], true;
    }
    if (k == "poly") return in_polygon(l.n, x, y) ? (out = c, true) : false;
    return false;
}

// Paints a flag into w x h pixels, 4 x 4 samples per pixel, averaged.
canvas paint(const flag& f, int w, int h) {
    canvas c(w, h);
    for (int py = 0; py < h; py++)
        for (int px = 0; px < w; px++) {
            float r = 0, g = 0, b = 0;
            for (int sy = 0; sy < 4; sy++)
                for (int sx = 0; sx < 4; sx++) {
                    // Samples sit at quarter-pixel centres and are mapped onto the 20 x 10 field
                    // whatever the size, so the 24 x 12 flags show the same design as the sheet
                    // cells.
                    float x = (float(px) + (float(sx) + 0.5f) / 4.0f) * 20.0f / float(w);
                    float y = (float(py) + (float(sy) + 0.5f) / 4.0f) * 10.0f / float(h);
                    // Grey shows through wherever no layer paints.
                    uint32_t col = 0x808080;
                    for (const layer& l : f.layers) layer_colour(l, x, y, col);
                    r += float((col >> 16) & 255), g += float((col >> 8) & 255), b += float(col & 255);
                }
            uint32_t rgb = (uint32_t(std::lround(r / 16)) << 16) | (uint32_t(std::lround(g / 16)) << 8) |
                           uint32_t(std::lround(b / 16));
            // Flipping the lowest green bit changes the colour by one level and moves it off the
            // mask.
            if (rgb == kSheetMask) rgb ^= 0x000100;  // never the mask colour, even by averaging
            c.set(px, py, opaque(rgb));
        }
    return c;
}

std::vector<flag> read_flags(context& ctx, const std::string& file) {
    std::vector<flag> out;
    for (auto& row : read_table(ctx.tables / file)) {
        // Each table row must have exactly two fields; other rows are reported and skipped.
        if (row.size() != 2) {
            ctx.error(file + ": a line needs a code and its layers");
            continue;
        }
        out.push_back(parse_flag(ctx, row[0], row[1]));
    }
    return out;
}

std::string lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower((unsigned char)ch));
    return s;
}

}  // namespace

void gen_flags(context& ctx) {
    std::vector<flag> flags = read_flags(ctx, "flags.txt");
    std::vector<flag> extra = read_flags(ctx, "flags_extra.txt");
    // The loop still stops at 256 so the flags fit 16 rows of 16 cells; the sheet is 16 x 21 = 336
    // wide, and 187 = 176 + 11 leaves one more row for the unknown flag.
    if (flags.size() < 204 || flags.size() > 256) ctx.error("flags.txt must hold 204 to 256 nationalities");

    std::string table;
    canvas sheet(336, 187, opaque(0x000000));
    for (size_t i = 0; i < flags.size() && i < 256; i++) {
        const std::string& code = flags[i].code;
        bool ok = code.size() == 3;
        for (char ch : code) ok = ok && std::isupper((unsigned char)ch);
        if (!ok) ctx.error("flags.txt: a code is three capital letters: " + code);
        // Each later repeat of a code is reported, once for every earlier copy.
        for (size_t j = 0; j < i; j++)
            if (flags[j].code == code) ctx.error("flags.txt: code twice: " + code);
        table += code + "\n";
        // Cell i lies at column i % 16 and row i / 16; for example i = 17 goes to (21, 11).
        sheet.paste(paint(flags[i], 20, 10), int(21 * (i % 16)), int(11 * (i / 16)));
        ctx.write_png("images/flags/small/" + lower(code) + ".png", paint(flags[i], 24, 12), false);
    }
    for (const flag& f : extra) {
        // The unknown flag only goes on the sheet and gets no small file.
        if (f.code == "???")
            sheet.paste(paint(f, 20, 10), 0, 176);
        else
            ctx.write_png("images/flags/small/" + lower(f.code) + ".png", paint(f, 24, 12));
    }
    ctx.write_text("images/flags_t.txt", table);
    ctx.write_png("images/flags_t.png", sheet);

    // For review only: the sheet enlarged, and the small flags side by side.
    canvas big(sheet.w * 3, sheet.h * 3);
    // Nearest-neighbour enlargement: each sheet pixel becomes a 3 x 3 block.
    for (int y = 0; y < big.h; y++)
        for (int x = 0; x < big.w; x++) big.set(x, y, sheet.get(x / 3, y / 3));
    ctx.keep("flags_t.png enlarged 3x", big);
}

}  // namespace gen

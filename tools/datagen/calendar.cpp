// The league calendars: for every league size n = 2..24 the order of one cycle of fixtures,
// made by the circle method so that each matchday has no team twice and home and away
// alternate. Block n starts at byte n(n-1)(n-2)/3; the blocks fill exactly 4600 bytes.
#include "gen.h"

namespace gen {

std::vector<uint8_t> make_calendar() {
    std::vector<uint8_t> out;
    for (int n = 2; n <= 24; n++) {
        int m = n % 2 == 0 ? n : n + 1;  // with an odd n, team n is the "rest" of the matchday
        auto emit = [&](int a, int b) {
            if (a == n || b == n) return;
            out.push_back(uint8_t(a));
            out.push_back(uint8_t(b));
        };
        for (int r = 0; r <= m - 2; r++) {
            if (r % 2 == 0)
                emit(m - 1, r);
            else
                emit(r, m - 1);
            for (int k = 1; k <= m / 2 - 1; k++) {
                int x = ((r + k) % (m - 1) + (m - 1)) % (m - 1);
                int y = ((r - k) % (m - 1) + (m - 1)) % (m - 1);
                if (k % 2 == 1)
                    emit(y, x);
                else
                    emit(x, y);
            }
        }
    }
    return out;
}

void gen_calendar(context& ctx) {
    std::vector<uint8_t> cal = make_calendar();
    if (cal.size() != 4600) ctx.error("calendar is not 4600 bytes");
    ctx.write_bytes("data/calendars/calendars.bin", cal);
}

}  // namespace gen

// Small builders shared by the competition tests: teams with chosen starting elevens, a
// round-robin calendar and captured standard output.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common.h"
#include "core/lib_language.h"
#include "model/t_competition.h"
#include "model/t_player.h"
#include "model/t_team.h"
#include "platform/text.h"

namespace comp_test {

struct player_spec {
    int32_t pt, he, sh, fi;
    int32_t ta = 0, pa = 0, sp = 0, bc = 0, price = 0;
};

inline std::shared_ptr<t_team> make_team(const std::u16string& name, const std::vector<player_spec>& specs = {}) {
    auto t = std::make_shared<t_team>();
    t->name = name;
    for (const auto& s : specs) {
        auto p = std::make_shared<t_player>();
        p->team = t.get();
        p->pt = s.pt;
        p->he = s.he;
        p->sh = s.sh;
        p->fi = s.fi;
        p->ta = s.ta;
        p->pa = s.pa;
        p->sp = s.sp;
        p->bc = s.bc;
        p->price = s.price;
        t->players.push_back(p);
        t->size += 1;
    }
    return t;
}

// n teams named T00, T01, ... with no players.
inline std::shared_ptr<t_team_list> make_teams(int n) {
    auto list = std::make_shared<t_team_list>();
    for (int i = 0; i < n; ++i) {
        std::string s = (i < 10 ? "T0" : "T") + std::to_string(i);
        list->push_back(make_team(plat::latin1_to_u16(s)));
    }
    return list;
}

// Fills the global calendar as the calendar file lays it out: for n = 2..24 teams, a block of
// n x (n - 1) entries (every pair once, by the circle method) after the blocks of fewer teams.
inline void fill_calendar() {
    int base = 0;
    for (int n = 2; n <= 24; ++n) {
        int m = n % 2 ? n + 1 : n;  // a ghost team makes an odd count even
        std::vector<int> ring(m);
        for (int i = 0; i < m; ++i) ring[i] = i;
        int k = base;
        for (int day = 0; day < m - 1; ++day) {
            for (int i = 0; i < m / 2; ++i) {
                int a = ring[i], b = ring[m - 1 - i];
                if (a >= n || b >= n) continue;
                calendar[k++] = day % 2 ? b : a;
                calendar[k++] = day % 2 ? a : b;
            }
            std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
        }
        base += n * (n - 1);
    }
}

// While alive, every key the competition texts use translates to itself; the dictionary the
// other tests see is put back afterwards.
class translations {
public:
    translations() : saved_(dictionary) {
        dictionary = std::make_shared<t_dictionary>();
        for (const char16_t* k : {u"SEASON",
                                  u"PITCH TYPE",
                                  u"DAY",
                                  u"NIGHT",
                                  u"FINAL",
                                  u"SEMI-FINAL",
                                  u"QUARTER-FINAL",
                                  u"FIRST ROUND",
                                  u"SECOND ROUND",
                                  u"THIRD ROUND",
                                  u"REPLAY",
                                  u"REPLAYS",
                                  u"2ND REPLAY",
                                  u"2ND REPLAYS",
                                  u"3RD REPLAY",
                                  u"3RD REPLAYS",
                                  u"1ST LEG",
                                  u"2ND LEG",
                                  u"WIN",
                                  u"ON PENALTIES",
                                  u"AFTER EXTRA TIME",
                                  u"90 MINUTES",
                                  u"ON AGGREGATE",
                                  u"ON AWAY GOALS",
                                  u"OFF",
                                  u"AFTER 90 MINS",
                                  u"ONE LEG",
                                  u"TWO LEGS",
                                  u"NO EXTRA TIME",
                                  u"EXTRA TIME",
                                  u"EXTRA TIME IF REPLAY",
                                  u"NO PENALTIES",
                                  u"PENALTIES",
                                  u"PENALTIES IF REPLAY"})
            dictionary->map[k] = k;
    }
    ~translations() { dictionary = saved_; }
    translations(const translations&) = delete;
    translations& operator=(const translations&) = delete;

private:
    std::shared_ptr<t_dictionary> saved_;
};

inline std::string utf8(const std::u16string& s) { return plat::u16_to_utf8(s); }

}  // namespace comp_test

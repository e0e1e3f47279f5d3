// The layer check on small source trees: a tree that keeps the order passes, and an include of a
// higher layer, an include across one rank or a folder outside every layer fails with a line
// naming the file and the header.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct run_result {
    int status = -1;
    std::string out;
};

run_result check_layers(const std::string& tree) {
    const std::string cmd = std::string(TOVU_TEST_FIXTURES) + "/../../scripts/check-layers " +
                            std::string(TOVU_TEST_FIXTURES) + "/layers/" + tree + " 2>&1";
    run_result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

struct layer_case {
    const char* tree;
    int status;
    const char* line;  // a line the check must print; "" for none
};

const layer_case cases[] = {
    {"clean", 0, ""},
    {"upward", 1, "core/board.h:5: core includes model/team.h of the higher layer model\n"},
    {"sideways", 1, "menus/menu.h:4: menus includes match/ball.h of match, which shares its layer\n"},
    {"stray", 1, "widgets/button.h: lies in no layer"},
};

}  // namespace

TEST(CheckLayers, PassesAnOrderedTreeAndNamesEveryWrongInclude) {
    for (const layer_case& c : cases) {
        SCOPED_TRACE(c.tree);
        const run_result r = check_layers(c.tree);
        EXPECT_EQ(r.status, c.status) << r.out;
        if (c.status == 0) {
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("platform < core < model < match, menus, tactics_editor < game"), std::string::npos);
        }
    }
}

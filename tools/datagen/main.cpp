// Data generator: writes the game's data folders (data, images, language, keycodes, tactics,
// music, sfx) beside the program. Every family of files has its own unit; the output is the
// same, byte for byte, on every run.
#include <cstdio>
#include <exception>
#include <string>

#include "gen.h"
#include "match_art.h"

#ifndef TOVU_DATAGEN_TABLES
#define TOVU_DATAGEN_TABLES "tools/datagen/tables"
#endif
#ifndef TOVU_DATAGEN_SOURCES
#define TOVU_DATAGEN_SOURCES "src"
#endif

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tovu_datagen OUTPUT_FOLDER [TABLES_FOLDER [SOURCES_FOLDER [FAMILY,...]]]\n");
        return 1;
    }
    gen::context ctx;
    ctx.out = argv[1];
    // The text tables and the game's sources default to the ones of this checkout.
    ctx.tables = argc > 2 ? argv[2] : TOVU_DATAGEN_TABLES;
    ctx.sources = argc > 3 ? argv[3] : TOVU_DATAGEN_SOURCES;

    // Later data families add their generator here; the contact sheet stays last.
    struct step {
        const char* name;
        void (*run)(gen::context&);
    };
    const step steps[] = {
        {"folders", gen::gen_folders},
        {"languages", gen::gen_languages},
        {"keycodes", gen::gen_keycodes},
        {"team_tables", gen::gen_team_tables},
        {"flags", gen::gen_flags},
        {"calendar", gen::gen_calendar},
        {"tactics", gen::gen_tactics},
        {"fonts", gen::gen_fonts},
        {"backgrounds", gen::gen_backgrounds},
        {"pictures", gen::gen_pictures},
        {"sounds", gen::gen_sounds},
        {"match_art", gen::gen_match_art},
        {"world", gen::gen_world},
        {"contact_sheet", gen::gen_contact_sheet},
    };
    // An optional comma-separated list of families runs only those (for checking tables quickly).
    const std::string only = argc > 4 ? "," + std::string(argv[4]) + "," : std::string();
    try {
        // A family with a mistake in its tables stops the run: the build must not go on with it.
        for (const step& s : steps) {
            if (!only.empty() && only.find("," + std::string(s.name) + ",") == std::string::npos) continue;
            s.run(ctx);
            if (ctx.errors) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovu_datagen: %s\n", e.what());
        return 1;
    }
    return ctx.errors == 0 ? 0 : 1;
}

// Data generator: writes the game's data folders (data, images, language, keycodes, tactics,
// music, sfx) beside the program. Every family of files has its own unit; the output is the
// same, byte for byte, on every run.
#include <cstdio>
#include <exception>

#include "gen.h"

#ifndef TOVU_DATAGEN_TABLES
#define TOVU_DATAGEN_TABLES "tools/datagen/tables"
#endif
#ifndef TOVU_DATAGEN_SOURCES
#define TOVU_DATAGEN_SOURCES "src"
#endif

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tovu_datagen OUTPUT_FOLDER [TABLES_FOLDER [SOURCES_FOLDER]]\n");
        return 1;
    }
    gen::context ctx;
    ctx.out = argv[1];
    // The text tables and the game's sources default to the ones of this checkout.
    ctx.tables = argc > 2 ? argv[2] : TOVU_DATAGEN_TABLES;
    ctx.sources = argc > 3 ? argv[3] : TOVU_DATAGEN_SOURCES;

    // Later data families add their generator here; the contact sheet stays last.
    using step = void (*)(gen::context&);
    const step steps[] = {
        gen::gen_folders,     gen::gen_languages, gen::gen_keycodes, gen::gen_team_tables,
        gen::gen_flags,       gen::gen_calendar,  gen::gen_tactics,  gen::gen_fonts,
        gen::gen_backgrounds, gen::gen_pictures,  gen::gen_sounds,   gen::gen_contact_sheet,
    };
    try {
        // A family with a mistake in its tables stops the run: the build must not go on with it.
        for (step s : steps) {
            s(ctx);
            if (ctx.errors) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovu_datagen: %s\n", e.what());
        return 1;
    }
    return ctx.errors == 0 ? 0 : 1;
}

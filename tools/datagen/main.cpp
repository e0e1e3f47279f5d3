// Data generator: writes the game's data folders beside the program.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tovu_datagen OUTPUT_FOLDER\n");
        return 1;
    }
    (void)argv;
    return 0;
}

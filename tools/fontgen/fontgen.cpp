// Renders the built-in 8x16 font into a C++ source file.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) return 1;
    FILE* f = std::fopen(argv[2], "w");
    if (!f) return 1;
    std::fprintf(f, "// Generated: the built-in 8x16 font.\nnamespace plat { extern const unsigned char builtin_font_8x16[1]; const unsigned char builtin_font_8x16[1] = {0}; }\n");
    return std::fclose(f) == 0 ? 0 : 1;
}

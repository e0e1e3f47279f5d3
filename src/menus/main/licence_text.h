// The licence text shown by the licence screens: the file "COPYING" beside the game, which the
// build copies there from the sources. Read afresh each time a licence screen opens.
#pragma once

#include <string>
#include <vector>

// The file the licence screens read, relative to the game's folder.
inline constexpr const char* licence_file_name = "COPYING";

// Every line of the licence, tabs opened to blanks; a short note pointing at the licence on the
// web instead when the file cannot be read.
std::vector<std::string> read_licence_lines();
// The terms and conditions: from the first line of the licence to "END OF TERMS AND CONDITIONS".
std::vector<std::string> licence_terms(const std::vector<std::string>& lines);
// Sections 15 to 17 (the disclaimer of warranty, the limitation of liability and how the two
// are read), up to the end of the terms.
std::vector<std::string> licence_no_warranty(const std::vector<std::string>& lines);

// Picking the terms and the no-warranty sections out of the licence file.
#include "menus/main/licence_text.h"

#include <gtest/gtest.h>

// The terms run from the first line through the END OF TERMS line, giving 9 lines ending at
// lines[8]. The no-warranty part starts at section 15 and runs to the line before the blank,
// giving 5 lines.
TEST(LicenceText, TermsEndAtTheirEndAndTheWarrantySectionsAreFifteenToSeventeen) {
    const std::vector<std::string> lines = {"  GNU GENERAL PUBLIC LICENSE",
                                            "  0. Definitions.",
                                            "  15. Disclaimer of Warranty.",
                                            "  no warranty",
                                            "  16. Limitation of Liability.",
                                            "  17. Interpretation of Sections 15 and 16.",
                                            "  last words",
                                            "",
                                            "                     END OF TERMS AND CONDITIONS",
                                            "",
                                            "  How to Apply These Terms"};
    auto terms = licence_terms(lines);
    EXPECT_EQ(terms.size(), 9u);
    EXPECT_EQ(terms.back(), lines[8]);
    auto warranty = licence_no_warranty(lines);
    ASSERT_EQ(warranty.size(), 5u);
    EXPECT_EQ(warranty.front(), lines[2]);
    EXPECT_EQ(warranty.back(), "  last words");
}

// A text without these section markers comes back whole from both functions.
TEST(LicenceText, AnotherTextIsShownWhole) {
    const std::vector<std::string> lines = {"a", "b"};
    EXPECT_EQ(licence_terms(lines), lines);
    EXPECT_EQ(licence_no_warranty(lines), lines);
}

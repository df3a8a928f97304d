#include "plan/plan_record.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

struct ParseCase {
    const char* text;
    std::optional<SubjectRecord> expected;
};

class ParseRecord : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseRecord, ReadsFourFieldsOfSensibleCounts) {
    EXPECT_EQ(parseRecord(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseRecord,
                         ::testing::Values(ParseCase{"语文,10,10,2", SubjectRecord{"语文", 10, 10, 2}},
                                           ParseCase{"A,0,2,0", SubjectRecord{"A", 0, 2, 0}},
                                           ParseCase{",1,1,0", SubjectRecord{"", 1, 1, 0}},
                                           ParseCase{"1", std::nullopt}, // the text a missing record reads as
                                           ParseCase{"A,1,1", std::nullopt},     // too few fields
                                           ParseCase{"A,B,1,1,0", std::nullopt}, // a "," in the name
                                           ParseCase{"A,3,2,0", std::nullopt}, // more left than a pass holds
                                           ParseCase{"A,0,0,5",
                                                     std::nullopt}, // a pass of no chapters never ends
                                           ParseCase{"A,1,1,-1", std::nullopt},      // negative passes
                                           ParseCase{"A,1,abc,0", std::nullopt},     // not a number
                                           ParseCase{"A,1,1,99999999", std::nullopt} // beyond any plan
                                           ));

TEST(SubjectRecordText, RoundTripsAndFinishes) {
    SubjectRecord record{"数学", 0, 5, 0};
    EXPECT_EQ(formatRecord(record), "数学,0,5,0");
    EXPECT_TRUE(record.finished());
    record.passesToCome = 1;
    EXPECT_FALSE(record.finished());
}

TEST(SubjectRecordText, CommaInANameBecomesFullWidth) {
    EXPECT_EQ(cleanSubjectName("马列,毛概,邓论"), "马列，毛概，邓论");
    EXPECT_EQ(parseRecord(formatRecord({cleanSubjectName("a,b"), 1, 1, 0}))->name, "a，b");
}

} // namespace
} // namespace qc

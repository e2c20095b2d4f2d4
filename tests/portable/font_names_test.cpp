/*
 * Checks that CollapseAndReverse drops a name only when it equals the one just before it, and that
 * the rest comes back in reverse order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/font_names.h"

namespace {
std::vector<std::string> Collapse(const std::vector<std::string>& reported) {
    TextArray reports;
    for (const std::string& name : reported)
        reports.Append(Text::Copy(name.c_str()));
    TextArray names = CollapseAndReverse(reports);
    std::vector<std::string> result;
    // TextArray positions count from 1, so the last one equals Count().
    for (std::size_t position = 1; position <= names.Count(); ++position)
        result.push_back(names.At(position).Bytes());
    return result;
}
} // namespace

// X X Y X first becomes X Y X, which reads the same in both directions. The order is really proved
// by the Arial row, where two names differing in case both stay and swap places.
TEST(CollapseAndReverse, DropsOnlyRepeatsInARowAndReverses) {
    struct Row {
        const char* label;
        std::vector<std::string> reported;
        std::vector<std::string> expected;
    } rows[] = {
        {"X X Y X", {"X", "X", "Y", "X"}, {"X", "Y", "X"}},
        {"nothing reported", {}, {}},
        {"one name for each character set", {"宋体", "宋体", "宋体"}, {"宋体"}},
        {"vertical variants stay", {"@宋体", "宋体", "@宋体"}, {"@宋体", "宋体", "@宋体"}},
        {"names are compared byte for byte", {"Arial", "arial"}, {"arial", "Arial"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, Collapse(row.reported)) << row.label;
}

/*
 * Compares number formatters with tables of inputs and the exact text they must give. ExpectAll
 * runs one formatter over one table, and formatters that take whole numbers are wrapped in a
 * lambda that converts the input. No engine or scene is needed, since each text depends on its
 * input alone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/foundation/GameTool.h"
#include "game/foundation/VelmConverter.h"

namespace {

// One input type serves all the formatters. A double holds every int exactly, up to the largest,
// so the conversion back loses nothing.
struct Case {
    double input;
    std::string shown;
};

void ExpectAll(const std::function<std::string(double)>& format, const std::vector<Case>& cases) {
    for (const auto& [input, shown] : cases) EXPECT_EQ(format(input), shown) << "for " << input;
}

TEST(Formatting, ClockTexts) {
    // Hours do not wrap into days and may grow past two digits: 360000 / 3600 = 100. In 3725 there
    // are 1 hour, 2 minutes and 5 seconds.
    ExpectAll([](double s) { return GameTool::SecondsToHour(int(s)); },
              {{3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"}});
    ExpectAll([](double m) { return GameTool::MinuteToHour(int(m)); },
              {{65, "01h05m"}, {600, "10h00m"}, {0, "00h00m"}, {59, "00h59m"}, {6000, "100h00m"}});
    // This form has no leading zeros and no hours, so a full hour reads as 60 minutes.
    ExpectAll([](double s) { return GameTool::SecondsToMinute(int(s)); },
              {{45, "45s"}, {0, "0s"}, {59, "59s"}, {60, "1m0s"}, {75, "1m15s"}, {3600, "60m0s"}});
    ExpectAll([](double n) { return GameTool::ConvertToTens(int(n)); },
              {{5, "05"}, {0, "00"}, {9, "09"}, {12, "12"}});
    ExpectAll([](double s) { return Velmora::VelmConverter::SecondsToMinutes(int(s)); },
              {{75, "01:15"}, {0, "00:00"}, {59, "00:59"}, {3600, "60:00"}});
}

TEST(Formatting, MoneyBelowAThousandIsAWholeNumberWithHalvesToEven) {
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 999.5 is still below a
    // thousand when the form is chosen, and so it becomes 1000 without a suffix.
    ExpectAll(GameTool::ToMoney,
              {{0, "0"}, {999, "999"}, {-3, "-3"}, {2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {999.5, "1000"}});
}

TEST(Formatting, MoneyAboveTakesASuffixAndOneDecimal) {
    // Each suffix stands for another factor of a thousand. After T the letter pairs begin: AA is
    // 1e15, AZ lies 25 steps on at 1e90, BA follows at 1e93 and BZ ends the table at 1e168. 999960
    // is below a million, so it takes K, and 999.96 then rounds to 1000. A decimal of 0 is left
    // out.
    ExpectAll(GameTool::ToMoney, {
                                     {1000, "1K"},
                                     {1050, "1.1K"},  // a half in the shown decimal rounds up
                                     {1500, "1.5K"},
                                     {1949, "1.9K"},
                                     {999960, "1000K"},  // the suffix is chosen before rounding
                                     {1e6, "1M"},
                                     {2.34e9, "2.3B"},
                                     {1e12, "1T"},
                                     {1e15, "1AA"},
                                     {2.5e18, "2.5AB"},
                                     {1e90, "1AZ"},
                                     {1e93, "1BA"},
                                     {1e168, "1BZ"},
                                 });
}

TEST(Formatting, MoneyBeyondItsTableAndNotANumberStillEnds) {
    // Past the end of the table the last suffix stays and the number before it grows, so only the
    // ending is compared.
    EXPECT_THAT(GameTool::ToMoney(1e171), testing::EndsWith("BZ"));
    EXPECT_THAT(GameTool::ToMoney(std::numeric_limits<double>::max()), testing::EndsWith("BZ"));
    // Infinity divided by a thousand is still infinity, and NaN fails every comparison of size, so
    // these values need an answer that does not depend on scaling them down.
    EXPECT_EQ(GameTool::ToMoney(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(GameTool::ToMoney(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(GameTool::ToMoney(std::nan("")), "NaN");
}

TEST(Formatting, RanksAreEnglishOrdinals) {
    // Ranks count from 0 and the text shows one more. 11, 12 and 13 take th in spite of their last
    // digit, and so do 111, 112 and 113. For the largest int the shown number no longer fits an
    // int, so the 1 has to be added in a wider type.
    ExpectAll([](double i) { return GameTool::RankIntToText(int(i)); },
              {{0, "1st"},
               {1, "2nd"},
               {2, "3rd"},
               {3, "4th"},
               {10, "11th"},
               {11, "12th"},
               {12, "13th"},
               {20, "21st"},
               {21, "22nd"},
               {22, "23rd"},
               {100, "101st"},
               {110, "111th"},
               {111, "112th"},
               {112, "113th"},
               {std::numeric_limits<int>::max(), "2147483648th"}});
}

}  // namespace

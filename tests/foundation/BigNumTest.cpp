/*
 * Exercises a number that is kept as a value with a unit, where each unit is a thousand times the
 * one before: K, M and on to letter pairs ending in bz. Text is read, brought to the fitting unit
 * and written in several forms. Arithmetic results are compared in the unrounded form, so rounding
 * for display cannot hide a mistake.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "foundation/text/BigNum.h"

namespace {

// Below K the standard and shown forms drop the fraction: 999.9 gives 999. Above it the standard
// form keeps two decimals and the shown form three digits, so 456.7K becomes 457K. A negative
// number stays without a unit.
TEST(BigNumTest, ReadingNormalisesAndEachFormRoundsItsOwnWay) {
  const struct {
    const char *text, *real, *standard, *shown, *plain;
  } cases[] = {
      {"1500", "1.5K", "1.5K", "1.5K", "1500"},
      {"999.9", "999.9", "999", "999", "999"},
      {"0.001M", "1K", "1K", "1K", "1000"},
      {"0.0005K", "0.5", "0", "0", "0"},
      {"-5000", "-5000", "-5000", "-5000", "-5000"},
      {"1.234567M", "1.234567M", "1.23M", "1.23M", "1234567"},
      {"456.7K", "456.7K", "456.7K", "457K", "456700"},
      {"12.25K", "12.25K", "12.25K", "12.2K", "12250"},
      {"1.135K", "1.135K", "1.14K", "1.14K", "1135"},
      {"2500aa", "2.5ab", "2.5ab", "2.5ab", "2500000000000000000"},
  };
  for (const auto& [text, real, standard, shown, plain] : cases) {
    const BigNum number(text);
    EXPECT_EQ(number.GetRealString(), real);
    EXPECT_EQ(number.GetNumText(), standard);
    EXPECT_EQ(number.GetStringForShow(), shown);
    EXPECT_EQ(number.GetNumNoUnit(), plain);
  }
  EXPECT_EQ(BigNum("1.234").GetString(), "1.23");
  EXPECT_EQ(BigNum("2.5M").GetNum(), 2'500'000);
}

TEST(BigNumTest, ArithmeticCrossesUnits) {
  const BigNum two(2);
  const std::pair<BigNum, const char*> cases[] = {
      {BigNum("1.5K") + two, "1.502K"},
      {BigNum("1.5ab") + two, "1.5ab"},
      {two - BigNum("1.5ab"), "-1.5ab"},
      {BigNum("1K") - two, "998"},
      {BigNum("1M") - BigNum("1M"), "0"},
      {BigNum(5e7f) * 1, "50M"},
      {BigNum("500az") * BigNum("4"), "2ba"},
      {BigNum("900bz") * 10, "9000bz"},
      {BigNum("1K") / 4, "250"},
      {BigNum("3M") / BigNum("2K"), "1.5K"},
      {BigNum("3aa") / two, "1.5aa"},
      {two / BigNum("4K"), "0.0005"},
      {two / BigNum("1aa"), "0"},
      {two / BigNum("0aa"), "0"},
  };
  // 500az times 4 is 2000az and moves on to 2ba, but 900bz times 10 stays 9000bz, as no unit
  // follows. Adding 2 to 1.5ab changes nothing, being far below its precision.
  for (const auto& [result, expected] : cases) EXPECT_EQ(result.GetRealString(), expected);
}

TEST(BigNumTest, ComparisonsIgnoreADifferenceBelowOne) {
  const BigNum small(1.2f), close(1.9f), large("1K");
  EXPECT_TRUE(small < large && large > small && small <= large && large >= small);
  EXPECT_FALSE(large < small || small > large || large <= small || small >= large);
  // 1.2 and 1.9 are 0.7 apart and count as equal, so both hold with the smaller number on either
  // side.
  EXPECT_TRUE(small >= close && close <= small);
  EXPECT_FALSE(small < close || close > small);
}

TEST(BigNumTest, WhatIsNoNumberThrows) {
  for (const char* text : {"K", "5x", "5ca", "1,5K", "five"}) EXPECT_THROW(BigNum{text}, std::invalid_argument) << text;
  EXPECT_THROW(BigNum("1K") / 0, std::invalid_argument);
  EXPECT_THROW(BigNum(""), std::out_of_range);
  // Here the units themselves add up to one past bz, which is refused, whereas a plain factor only
  // makes the number before bz grow.
  EXPECT_THROW(BigNum("1bz") * BigNum("1K"), std::out_of_range);
}

}  // namespace

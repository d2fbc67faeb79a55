/*
 * Does arithmetic on numbers held as a mantissa times 1000 to the power of unitIndex. Sums and
 * differences bring both operands to the larger unit, while products add the unit indexes. Result
 * then writes mantissa and suffix as text and reads it back through the text constructor, which
 * normalises it and refuses what is not finite. The comparisons look at the text of a difference,
 * so they share its rounding.
 */
#include "foundation/text/BigNum.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "foundation/text/Parsing.h"

namespace {

constexpr float kUnitStep = 1000;
constexpr int kDigitsPerUnit = 3;
constexpr int kSignificantDigits = 7;
// A number more units than this below another is too small to change it.
constexpr int kUnitsThatCount = 4;
constexpr std::array kNamedUnits{"", "K", "M", "B", "T"};
constexpr int kLetters = 26;

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

std::string Written(float value, std::chars_format format, int precision) {
  // The longest text is the whole part of a float, 39 digits and a sign.
  std::array<char, 64> buffer{};
  // Adding zero turns -0 into 0.
  return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value + 0.f, format, precision).ptr};
}

std::string FloatText(float value) {
  // The general format drops trailing zeros and turns to an exponent from ten million up, as in
  // 1E+07, which ParseNumber can read back.
  std::string text = Written(value, std::chars_format::general, kSignificantDigits);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

std::string WholeText(float value) { return Written(std::trunc(value), std::chars_format::fixed, 0); }

// A float's seven significant digits: digits x 10^exponent.
struct Decimal {
  int digits, exponent;
};

Decimal DecimalOf(float value) {
  std::string text = Written(value, std::chars_format::scientific, kSignificantDigits - 1);
  std::erase(text, '.');
  const auto mark = text.find('e');
  // For 1.125 the text is 1.125000e+00, which gives the digits 1125000 and the exponent 0 - 6 =
  // -6.
  return {std::stoi(text.substr(0, mark)), std::stoi(text.substr(mark + 1)) - (kSignificantDigits - 1)};
}

// Rounds the decimal digits, so 1.125 and 1.135 are both halves. Halves go to the even digit.
std::string RoundedText(float value, int decimals) {
  const auto [digits, exponent] = DecimalOf(value);
  // With two decimals 1.125 drops 6 - 2 = 4 digits: 112.5 goes to 112 and the text is 1.12, while
  // 1.135 gives 113.5, then 114 and 1.14.
  const int dropped = -exponent - decimals;
  if (dropped <= 0) return FloatText(value);
  return FloatText(static_cast<float>(std::nearbyint(digits / std::pow(10.0, dropped)) / std::pow(10.0, decimals)));
}

// Takes one or two trailing characters that are no digits, and needs a text that is not empty. A
// longer tail, as in 1abc, leaves 1a over, which ParseNumber then refuses.
std::string_view GetUnitString(std::string_view value) {
  if (IsDigit(value.back())) return {};
  const bool twoLetters = value.size() >= 2 && !IsDigit(value[value.size() - 2]);
  return value.substr(value.size() - (twoLetters ? 2 : 1));
}

int GetUnitIndex(std::string_view unit) {
  for (int index = 0; index <= BigNum::unitMax; ++index) {
    if (BigNum::uintString(index) == unit) return index;
  }
  throw std::invalid_argument("unknown unit \"" + std::string(unit) + "\"");
}

BigNum Result(float mantissa, int unit) {
  const std::string suffix = BigNum::uintString(unit);
  // A zero drops its suffix and so gets unit 0, since the constructor's loops would leave it in
  // the larger unit.
  return BigNum(FloatText(mantissa) + (mantissa == 0 ? "" : suffix));
}

// The number's mantissa in a unit that is not below its own.
float MantissaIn(const BigNum& number, int unit) {
  const int steps = unit - number.unitIndex;
  // Seen in M, 1.5K is one step down and becomes 0.0015.
  return steps > kUnitsThatCount ? 0 : number.bigNumValue / std::pow(kUnitStep, static_cast<float>(steps));
}

}  // namespace

std::string BigNum::uintString(int index) {
  if (index < 0 || index > unitMax) throw std::out_of_range("there is no unit " + std::to_string(index));
  // Index 5 gives pair 0 and "aa"; index 56 gives pair 51, which is 1 x 26 + 25 and so "bz".
  const int pair = index - static_cast<int>(kNamedUnits.size());
  if (pair < 0) return kNamedUnits[index];
  return {static_cast<char>('a' + pair / kLetters), static_cast<char>('a' + pair % kLetters)};
}

BigNum::BigNum(std::string_view value) {
  // Must come first, because GetUnitString reads the last character.
  if (value.empty()) throw std::out_of_range("an empty text is no number");
  const std::string_view unit = GetUnitString(value);
  const auto mantissa = ParseNumber<float>(value.substr(0, value.size() - unit.size()));
  if (!mantissa) throw std::invalid_argument("\"" + std::string(value) + "\" is no number");
  unitIndex = GetUnitIndex(unit);
  bigNumValue = *mantissa;
  // "1500" becomes 1.5K here, and the next loop turns "0.5K" into 500. Both pass a negative
  // mantissa by.
  for (; bigNumValue >= kUnitStep && unitIndex < unitMax; ++unitIndex) bigNumValue /= kUnitStep;
  for (; bigNumValue > 0 && bigNumValue < 1 && unitIndex > 0; --unitIndex) bigNumValue *= kUnitStep;
}

std::string BigNum::GetNumText() const {
  return unitIndex == 0 ? WholeText(bigNumValue) : RoundedText(bigNumValue, 2) + uintString(unitIndex);
}

std::string BigNum::GetStringForShow() const { return unitIndex == 0 ? WholeText(bigNumValue) : GetString(); }

std::string BigNum::GetString() const {
  // Fewer decimals as the whole part grows: 1.234 gives 1.23, 12.34 gives 12.3 and 123.4 gives
  // 123.
  const int decimals = bigNumValue < 10 ? 2 : bigNumValue < 100 ? 1 : 0;
  return RoundedText(bigNumValue, decimals) + uintString(unitIndex);
}

std::string BigNum::GetRealString() const { return FloatText(bigNumValue) + uintString(unitIndex); }

std::string BigNum::GetNumNoUnit() const {
  auto [digits, exponent] = DecimalOf(bigNumValue);
  for (exponent += kDigitsPerUnit * unitIndex; exponent < 0; ++exponent) digits /= 10;
  return std::to_string(digits) + std::string(digits == 0 ? 0 : exponent, '0');
}

float BigNum::GetNum() const {
  float number = bigNumValue;
  // Becomes infinite past the range of a float, which a mantissa of 1 or more reaches at unit 13.
  for (int step = 0; step < unitIndex; ++step) number *= kUnitStep;
  return number;
}

BigNum BigNum::operator+(const BigNum& other) const {
  const int unit = std::max(unitIndex, other.unitIndex);
  return Result(MantissaIn(*this, unit) + MantissaIn(other, unit), unit);
}

BigNum BigNum::operator-(const BigNum& other) const {
  const int unit = std::max(unitIndex, other.unitIndex);
  // 1M - 500K is 0.5 in M, which Result brings down to 500K.
  return Result(MantissaIn(*this, unit) - MantissaIn(other, unit), unit);
}

BigNum BigNum::operator*(const BigNum& other) const {
  // 2K x 3M is 6 in unit 1 + 2 = 3, so 6B.
  return Result(bigNumValue * other.bigNumValue, unitIndex + other.unitIndex);
}

BigNum BigNum::operator/(const BigNum& other) const {
  const int lead = unitIndex - other.unitIndex;
  // This far apart MantissaIn would make the divisor 0, so the mantissas are divided directly and
  // the lead becomes the unit: 6aa / 2 is 3aa.
  if (lead > kUnitsThatCount) return Result(bigNumValue / other.bigNumValue, lead);
  // Five units or more below the divisor the quotient is 0, whatever the divisor holds.
  if (-lead > kUnitsThatCount) return Result(0, 0);
  const int unit = std::max(unitIndex, other.unitIndex);
  // The shared unit cancels out, so the quotient starts without one: 6M / 2K is 6 / 0.002, or
  // 3000, and is normalised to 3K.
  return Result(MantissaIn(*this, unit) / MantissaIn(other, unit), 0);
}

BigNum BigNum::operator*(float factor) const { return Result(bigNumValue * factor, unitIndex); }

BigNum BigNum::operator/(float divisor) const { return Result(bigNumValue / divisor, unitIndex); }

// 1.2 is not below 1.9, because the difference of -0.7 is cut to 0.
bool BigNum::operator<(const BigNum& other) const { return (*this - other).GetNumText().starts_with('-'); }

bool BigNum::operator<=(const BigNum& other) const {
  const std::string difference = (*this - other).GetNumText();
  return difference.starts_with('-') || difference == "0";
}

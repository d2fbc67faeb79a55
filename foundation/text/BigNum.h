#pragma once

#include <string>
#include <string_view>

// A very large quantity written the short way, as in 1.5K, 2.25M or 7.1ab: a mantissa of seven digits and a unit, each
// unit a thousand times the one before. Results of arithmetic are normalised as if they had been read from a text.
//
// A text that is no such number, and a result that is not finite, throw std::invalid_argument. An empty text, and a
// product beyond the last unit, throw std::out_of_range.
class BigNum {
 public:
  static constexpr int unitMax = 56;

  // "", "K", "M", "B", "T", then "aa" to "bz".
  static std::string uintString(int index);

  // Not normalised.
  explicit BigNum(float num) : bigNumValue(num) {}
  // Brings a positive mantissa into [1, 1000) as far as the units reach.
  explicit BigNum(std::string_view value);

  // Two decimals; without a unit, the whole part.
  std::string GetNumText() const;
  // Three digits; without a unit, the whole part.
  std::string GetStringForShow() const;
  // Three digits.
  std::string GetString() const;
  // Not rounded.
  std::string GetRealString() const;
  // The whole part, written out in digits.
  std::string GetNumNoUnit() const;
  float GetNum() const;

  BigNum operator+(const BigNum& other) const;
  BigNum operator-(const BigNum& other) const;
  BigNum operator*(const BigNum& other) const;
  BigNum operator/(const BigNum& other) const;
  BigNum operator*(float factor) const;
  BigNum operator/(float divisor) const;

  // A difference too small for GetNumText to show counts as none.
  bool operator<(const BigNum& other) const;
  bool operator>(const BigNum& other) const { return other < *this; }
  bool operator>=(const BigNum& other) const { return !(*this < other); }
  bool operator<=(const BigNum& other) const;

  int unitIndex = 0;
  float bigNumValue = 0;
};

#pragma once
// Value types shared by every layer: money, dates and the library's exception family.

#include <compare>
#include <cstdint>
#include <exception>
#include <string>

namespace tavro {

// Raises the library's error for an amount the money type cannot hold.
[[noreturn]] void RaiseCurrencyOverflow();

// Amount with four decimals, held as value x 10000 (the host passes amounts in this form).
// Never converted through double on the way to a record: cents come from integer rounding.
// No conversion or sum overflows: one whose result the type cannot hold raises instead, so a
// huge amount is refused in its own words rather than written as another.
class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
  static constexpr Currency FromCents(int64_t cents) { return FromRaw(Vezes(cents, 100)); }
  static constexpr Currency FromUnits(int64_t units) { return FromRaw(Vezes(units, kScale)); }
  // Nearest 1/10000, exact halves to even (how a floating value becomes an amount); a value out
  // of the type's range, or not a number, raises.
  static Currency FromDouble(double value);

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  // Whole cents, exact halves of a cent to the even cent.
  constexpr int64_t CentsHalfEven() const {
    int64_t q = raw_ / 100, r = raw_ % 100;
    if (r < 0) { r += 100; --q; }
    if (r > 50 || (r == 50 && (q & 1) != 0)) ++q;
    return q;
  }
  constexpr Currency RoundedToCents() const { return FromCents(CentsHalfEven()); }
  constexpr bool IsZero() const { return raw_ == 0; }

  constexpr Currency operator+(Currency o) const {
    int64_t r = 0;
    if (__builtin_add_overflow(raw_, o.raw_, &r)) RaiseCurrencyOverflow();
    return FromRaw(r);
  }
  constexpr Currency operator-(Currency o) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) RaiseCurrencyOverflow();
    return FromRaw(r);
  }
  constexpr Currency operator-() const { return Currency() - *this; }
  constexpr Currency& operator+=(Currency o) { return *this = *this + o; }
  constexpr Currency& operator-=(Currency o) { return *this = *this - o; }
  constexpr auto operator<=>(const Currency&) const = default;

 private:
  static constexpr int64_t Vezes(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) RaiseCurrencyOverflow();
    return r;
  }
  int64_t raw_ = 0;
};

// Day count since 1899-12-30 with the time of day as fraction; 0 means "not set".
using TDateTime = double;

// The run-time library's general error: a message in UTF-16, as the host receives it.
class Exception : public std::exception {
 public:
  explicit Exception(std::u16string message);
  const std::u16string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  std::u16string message_;
  std::string utf8_;
};

// Base of the library's own error classes.
class EZuvoException : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace tavro

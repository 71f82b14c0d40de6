/*
 * Converts dates to seconds and back, draws seeded random numbers and escapes text for URLs,
 * without asking the machine for anything. Dates pass through a day number counted from
 * 1970-01-01, so the two conversions between date and day number must stay exact inverses. Parsing
 * checks the text's shape before its numbers.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 in the proleptic Gregorian calendar; eras of 400 years keep it exact for any year.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years start in March here, so the leap day comes last and shifts no other month; January and
    // February belong to the year before.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;  // March first
    // Five months from March hold 153 days, which this formula spreads as 31, 30, 31, 30, 31:
    // April, shifted month 1, starts at day 31.
    const int dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01. For 2025-03-01: 5 * 146097 +
    // 9131 - 719468 = 20148.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(days - era * 146097);
    // The corrections take out leap days, so a leap year keeps its last day: day 1460 gives 1459 /
    // 365 = 3, not 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
}

// Rounds down where C++ division rounds toward zero, so times before 1970 still get a time of day
// from 0 up: second -1 is day -1 at 86399, or 1969-12-31T23:59:59.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

// ---- DateTime ----

int DateTime::daysInMonth() const {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + std::int64_t{hour} * 3600 +
           std::int64_t{minute} * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const auto inDay = static_cast<int>(seconds - days * kSecondsPerDay);
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = inDay / 3600;
    t.minute = inDay / 60 % 60;
    t.second = inDay % 60;
    return t;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    // Exactly "YYYY-MM-DDTHH:MM:SS": digits where digits belong, nothing before or after.
    static constexpr char kPattern[] = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != std::strlen(kPattern)) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // Once every digit is proven, std::stoi below cannot throw and no field can be negative,
        // so only upper limits matter for the time.
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
    DateTime t;
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > t.daysInMonth()) return std::nullopt;
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

// ---- Random ----
// Our own reductions rather than the standard distributions, whose results differ between libraries:
// the same seed must give the same run everywhere.

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The difference is taken in 64 bits because the widest ranges overflow an int. An empty range
    // has already returned without a draw, so the span is never zero.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    constexpr int kBits = 24;  // a float's mantissa: every share is exact, and both ends are reachable
    constexpr float kLargest = static_cast<float>((1u << kBits) - 1u);
    const float share = static_cast<float>(engine_() >> (64 - kBits)) / kLargest;
    const float v = minInclusive + (maxInclusive - minInclusive) * share;
    // Rounding could carry the sum just past an end. std::clamp needs its bounds in order, so they
    // are sorted and a reversed range works too.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

// ---- UrlEscape ----

std::string UrlEscape(const std::string& text) {
    static constexpr char kReserved[] = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative for UTF-8 bytes; unsigned keeps the kHex index within 0 to
        // 15, so byte 0xC3 becomes "%c3".
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out.push_back('+');
        } else if (byte < 32 || byte > 126 || std::strchr(kReserved, c) != nullptr) {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine

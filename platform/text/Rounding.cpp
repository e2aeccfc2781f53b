#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace talix::text {
namespace {

// Places finer than the double holds leave it as it is; places coarser than
// any double give zero. Neither may divide by an infinite or zero scale.
std::optional<double> beyondDigits(double value, double scale, double scaled)
{
    if (!std::isfinite(value) || !std::isfinite(scaled))
        return value;
    if (scale == 0.0)
        return 0.0;
    return std::nullopt;
}

// How near a decimal tie or step a scaled value must be to be taken as it: a
// few dozen ulps of the value (a fixed part for the smallest ones). A tolerance
// relative to the value itself would swallow whole cents of large amounts.
double tolerance(double magnitude)
{
    return std::max(1e-9, 64 * std::numeric_limits<double>::epsilon() * magnitude);
}

} // namespace

namespace {

// A binary double often stands just under the decimal tie it means (2.675 is
// 2.67499999...); a value within a few ulps of the tie is taken as the tie,
// which goes away from zero or to the even neighbour.
double roundDecimal(double value, int places, bool tiesToEven)
{
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    if (const auto edge = beyondDigits(value, scale, scaled))
        return *edge;
    const double magnitude = std::fabs(scaled);
    const double floorPart = std::floor(magnitude);
    double rounded = std::round(magnitude);
    if (std::fabs(magnitude - floorPart - 0.5) <= tolerance(magnitude))
        rounded = tiesToEven && std::fmod(floorPart, 2.0) == 0.0 ? floorPart : floorPart + 1.0;
    return std::copysign(rounded, scaled) / scale;
}

} // namespace

double roundHalfAway(double value, int places)
{
    return roundDecimal(value, places, false);
}

double roundHalfEven(double value, int places)
{
    return roundDecimal(value, places, true);
}

double truncPlaces(double value, int places)
{
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    if (const auto edge = beyondDigits(value, scale, scaled))
        return *edge;
    // Same tolerance as rounding: 0.29 * 100 is 28.999999999999996 and means 29.
    const double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) <= tolerance(std::fabs(scaled)))
        return nearest / scale;
    return std::trunc(scaled) / scale;
}

} // namespace talix::text

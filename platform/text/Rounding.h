// Decimal rounding of binary doubles as people (and Oracle) mean it: a value
// within a few ulps of a decimal tie or step is taken as that tie or step.
#pragma once

namespace talix::text {

// Half away from zero on the decimal value the double stands for (2.675 -> 2.68).
double roundHalfAway(double value, int places);
// Half to even on the decimal value the double stands for (2.665 -> 2.66, 2.675 -> 2.68).
double roundHalfEven(double value, int places);
// Toward zero at `places` decimals (0.29 keeps 0.29 at two places).
double truncPlaces(double value, int places);

} // namespace talix::text

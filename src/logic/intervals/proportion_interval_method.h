#pragma once

namespace orvane {

// The interval of a sample proportion: Wald (p̂ ± z·√(p̂(1 - p̂)/n)), the Wilson score interval,
// Agresti-Coull (the Wald interval about (x + z²/2)/(n + z²), "plus four" at 95%) and the exact
// Clopper-Pearson interval from beta quantiles.
enum class ProportionIntervalMethod { kWald, kWilson, kAgrestiCoull, kClopperPearson };

}  // namespace orvane

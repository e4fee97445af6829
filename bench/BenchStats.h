#pragma once
// The figures the comparisons print: medians and the spread of the ratios of neighbouring runs.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The value below which `share` (0 to 1) of the values lie, by the nearest rank.
inline double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  if (n == 0) return 0;
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each run over its neighbour of the other kind: the load of the machine moves between runs,
// much less between two neighbours.
inline std::vector<double> Ratios(const std::vector<double>& ours, const std::vector<double>& bare) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < ours.size() && i < bare.size(); ++i) {
    ratios.push_back(ours[i] / bare[i]);
  }
  return ratios;
}

}  // namespace bench

#include "logic/session/session_data.h"

#include <cmath>
#include <vector>

#include "logic/base/format.h"
#include "logic/base/text.h"
#include "logic/session/session_fields.h"

namespace orvane::session_data {
namespace {

using namespace session_json;

constexpr std::string_view kSection = "data";
// A file name, a column name or a value's name: longer ones (a whole paragraph in a cell) are cut
// when written, which only the ends of their lines on screen could show.
constexpr std::size_t kLongestText = 1000;
constexpr std::size_t kCutTextCharacters = 200;
// A data file is at most 10 MB, so it holds fewer values than this.
constexpr long long kMostValues = 10'000'000;
// Data values lie within 100,000 of zero, and so do their mean and SD.
constexpr double kLargestValue = 1e5;
// The display transform's limits, as the Settings part of the file has them.
using session_fields::kLargestScale;
using session_fields::kLargestShown;
// The shares of the values add up to 1, and each is a whole number of values, but for rounding.
constexpr double kShareSlack = 1e-9;
constexpr double kCountSlack = 1e-6;

std::string Kept(const std::string& text) {
  return text.size() > kLongestText ? CutText(text, kCutTextCharacters) : text;
}

bool Binomial(const Session& s) {
  return s.mode == MeasurementMode::kBinomial;
}

// The points that hold an exact share: 11 Discrete, 2 Binomial, none Continuous.
int SharedPoints(const Session& s) {
  switch (s.mode) {
    case MeasurementMode::kContinuous:
      return 0;
    case MeasurementMode::kDiscrete:
      return kDiscretePoints;
    case MeasurementMode::kBinomial:
      return kBinomialPoints;
  }
  return 0;
}

const json* Field(const json& root, std::string_view key, std::string& problem) {
  const json* v = Find(root, kSection, key);
  if (v == nullptr && problem.empty()) problem = Where(kSection, key) + " is missing";
  return v;
}

// A text of the data: any characters it gave (a quoted cell keeps tabs and line breaks) but none
// that ends a text.
std::string ReadDataText(const json& root, std::string_view key, std::string& out) {
  std::string problem;
  const json* v = Field(root, key, problem);
  if (v == nullptr) return problem;
  const std::string where = Where(kSection, key);
  if (!v->is_string()) return where + " must be a text";
  const std::string& text = v->get_ref<const std::string&>();
  if (text.size() > kLongestText) {
    return Format("%s is longer than %zu characters", where.c_str(), kLongestText);
  }
  if (text.find('\0') != std::string::npos) return where + " holds a null character";
  out = text;
  return {};
}

std::string ReadNumber(const json& root, std::string_view key, double min, double max,
                       double& out) {
  std::string problem;
  const json* v = Field(root, key, problem);
  return v == nullptr ? problem : ReadFinite(*v, Where(kSection, key), min, max, out);
}

std::string ReadShares(const json& root, Session& s, DataSourceState& d) {
  const int points = SharedPoints(s);
  const json* shares = Find(root, kSection, "shares");
  if (points == 0) {
    return shares == nullptr ? std::string() : "data.shares are only for a population of points";
  }
  if (shares == nullptr) return "data.shares is missing";
  if (!shares->is_array() || shares->size() != static_cast<std::size_t>(points)) {
    return Format("data.shares must be a list of %i shares", points);
  }
  double sum = 0;
  for (int k = 1; k <= points; ++k) {
    const std::string where = Format("data.shares[%i]", k);
    if (std::string p = ReadFinite((*shares)[k - 1], where, 0, 1, d.data_shares[k]); !p.empty()) {
      return p;
    }
    const double share = d.data_shares[k];
    const double count = share * d.data_value_count;
    if (std::fabs(count - std::round(count)) > kCountSlack) {
      return Format("%s is not a share of the %i values", where.c_str(), d.data_value_count);
    }
    // A Discrete bar stands where the data has values, and only there.
    if (!Binomial(s) && (share > 0) != (s.heights[k] > 0)) {
      return Format("%s is %s, but population.heights[%i] is %i", where.c_str(),
                    (*shares)[k - 1].dump().c_str(), k, s.heights[k]);
    }
    sum += share;
  }
  if (std::fabs(sum - 1) > kShareSlack) return "data.shares do not add up to 1";
  return {};
}

}  // namespace

void Write(const Session& s, ordered_json& root) {
  if (!s.data) return;
  const DataSourceState& d = *s.data;
  ordered_json& out = root[std::string(kSection)];
  out["source"] = Kept(d.data_source_name);
  out["column"] = Kept(d.data_column_name);
  out["values"] = d.data_value_count;
  out["mean"] = d.data_mean;
  out["sd"] = d.data_sd;
  if (const int points = SharedPoints(s); points > 0) {
    out["shares"] = std::vector<double>(d.data_shares + 1, d.data_shares + 1 + points);
  }
  out["display_center"] = static_cast<double>(d.data_display_center);
  out["display_scale"] = static_cast<double>(d.data_display_scale);
  out["display_mean"] = static_cast<double>(d.data_display_mean);
  if (Binomial(s)) {
    out["success"] = Kept(d.data_success_label);
    out["failure"] = Kept(d.data_failure_label);
  }
}

std::string Read(const json& root, Session& s) {
  if (root.find(std::string(kSection)) == root.end()) return {};
  DataSourceState d;
  long long count = 0;
  double center = 0, scale = 0, mean = 0;
  std::string problem;
  const json* values = Field(root, "values", problem);
  if (values == nullptr) return problem;
  if (std::string p = ReadWholeNumber(*values, "data.values", 2, kMostValues, count); !p.empty()) {
    return p;
  }
  d.data_value_count = static_cast<int>(count);
  const double largest_mean = Binomial(s) ? 1 : kLargestValue;
  const double lowest_mean = Binomial(s) ? 0 : -kLargestValue;
  for (std::string p : {
           ReadDataText(root, "source", d.data_source_name),
           ReadDataText(root, "column", d.data_column_name),
           ReadNumber(root, "mean", lowest_mean, largest_mean, d.data_mean),
           ReadNumber(root, "sd", 0, Binomial(s) ? 0.5 : kLargestValue, d.data_sd),
           ReadShares(root, s, d),
           ReadNumber(root, "display_center", 0, 10, center),
           ReadNumber(root, "display_scale", -kLargestScale, kLargestScale, scale),
           ReadNumber(root, "display_mean", -kLargestShown, kLargestShown, mean),
       }) {
    if (!p.empty()) return p;
  }
  if (!(scale > 0)) return "data.display_scale must be above 0";
  d.data_display_center = static_cast<float>(center);
  d.data_display_scale = static_cast<float>(scale);
  d.data_display_mean = static_cast<float>(mean);
  if (Binomial(s)) {
    for (std::string p : {ReadDataText(root, "success", d.data_success_label),
                          ReadDataText(root, "failure", d.data_failure_label)}) {
      if (!p.empty()) return p;
    }
  } else if (Find(root, kSection, "success") != nullptr ||
             Find(root, kSection, "failure") != nullptr) {
    return "data.success and data.failure are only for a binomial population";
  }
  d.data_loaded = true;
  d.data_mode = s.mode;
  s.data = std::move(d);
  return {};
}

}  // namespace orvane::session_data

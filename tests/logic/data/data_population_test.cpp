// Text as a student pastes or saves it, read into the population it calls for: the mode, the
// shares of a Discrete or Binomial population, the round range of a Continuous one, the columns,
// headers and decimal marks, the junk skipped and counted, and the input refused with its reason.
#include "logic/data/data_population.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/data/data_table.h"
#include "logic/population/population_model.h"
#include "logic/state/data_source_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"

namespace orvane {
namespace {

// The plan for the text's column (an error of the reader or the planner in error).
DataPlanResult Plan(const std::string& text, std::size_t column = 0) {
  const DataTableResult read = ReadDataTable(text);
  if (!read.error.empty()) return {{}, read.error};
  if (column >= read.table.columns.size()) return {{}, "no such column"};
  return PlanDataPopulation(ReadColumnValues(read.table.columns[column]));
}

TEST(DataPopulation, TheValuesChooseTheModeAndTheShares) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t column;
    MeasurementMode mode;
    int count, skipped;
    double range_low;   // Discrete: the value at point 1; Continuous: the axis's left end
    double range_high;  // Continuous only
    int point;          // a point whose share is checked (Discrete, Binomial)
    double share;
    const char* success;  // Binomial
  };
  using M = MeasurementMode;
  const Case cases[] = {
      {"dice, one a line", "1\n2\n3\n4\n5\n6\n1\n2\n3\n4\n5\n6\n", 0, M::kDiscrete, 12, 0, 0, 10, 2,
       2.0 / 12, ""},
      {"a 1..5 scale with a header and CRLF", "rating\r\n1\r\n5\r\n5\r\n3\r\n", 0, M::kDiscrete, 4,
       0, 0, 10, 6, 0.5, ""},
      {"values beyond 0..10 move by a round amount", "21\n23\n25\n29\n", 0, M::kDiscrete, 4, 0, 20,
       30, 4, 0.25, ""},
      {"negative whole numbers", "-3\n0\n3\n", 0, M::kDiscrete, 3, 0, -5, 5, 3, 1.0 / 3, ""},
      {"0/1 is Binomial, 1 the success", "0\n1\n1\n0\n1\n", 0, M::kBinomial, 5, 0, 0, 10, 2, 0.6,
       "1"},
      {"yes/no words under a header", "smoker\nyes\nno\nYes\nyes\n", 0, M::kBinomial, 4, 0, 0, 10,
       2, 0.75, "yes"},
      {"yes over two no's is an answer, not a header", "yes\nno\nno\n", 0, M::kBinomial, 3, 0, 0,
       10, 2, 1.0 / 3, "yes"},
      {"a separator at the end of every line", "height,weight,\n1.72,70,\n1.80,82,\n1.65,60,\n", 1,
       M::kContinuous, 3, 0, 60, 85, 0, 0, ""},
      {"two labels, the later one alphabetically the success", "red\nblue\nred\n", 0, M::kBinomial,
       3, 0, 0, 10, 2, 2.0 / 3, "red"},
      {"two numbers", "3.5\n7\n7\n7\n", 0, M::kBinomial, 4, 0, 0, 10, 2, 0.75, "7"},
      {"continuous, a range of 1..6 round to a half", "1.6\n2.1\n3.3\n4.4\n5.1\n", 0,
       M::kContinuous, 5, 0, 1, 6, 0, 0, ""},
      // Steps of 0.05 would show the one-decimal labels 1.5, 1.6, 1.6, 1.7, ...
      {"heights in metres on steps of 0.1 at least", "1.58\n1.87\n1.72\n1.65\n", 0, M::kContinuous,
       4, 0, 1.4, 2.4, 0, 0, ""},
      {"incomes", "12000\n30500\n95000\n41000\n", 0, M::kContinuous, 4, 0, 0, 100000, 0, 0, ""},
      {"semicolons and decimal commas, second column", "a;b\nx;1,5\ny;2,5\nz;3,25\n", 1,
       M::kContinuous, 3, 0, 1.5, 4, 0, 0, ""},
      {"one value a line with decimal commas", "2,5\n3\n4,25\n", 0, M::kContinuous, 3, 0, 2.4, 4.4,
       0, 0, ""},
      {"one value a line, every one with a decimal comma", "2,5\n3,1\n4,25\n1,75\n", 0,
       M::kContinuous, 4, 0, 1, 6, 0, 0, ""},
      {"decimal commas with trailing zeros", "2,50\n3,00\n4,25\n", 0, M::kContinuous, 3, 0, 2.4,
       4.4, 0, 0, ""},
      {"two columns of whole numbers under a header", "x,y\n1,2\n3,4\n5,7\n", 1, M::kDiscrete, 3, 0,
       0, 10, 3, 1.0 / 3, ""},
      {"a header in Windows-1252",
       "Gr\xF6\xDF"
       "e\n1.62\n1.75\n1.80\n",
       0, M::kContinuous, 3, 0, 1.6, 2.6, 0, 0, ""},
      {"UTF-16 with its byte-order mark",
       "\xFF\xFE" + std::string("1\0\n\0"
                                "2\0\n\0"
                                "5\0\n\0",
                                12),
       0, M::kDiscrete, 3, 0, 0, 10, 2, 1.0 / 3, ""},
      {"tabs, junk and empty cells skipped and counted",
       "n\tnote\n5\tx\nabc\ty\n7\t\n\tz\n8\tw\nNA\tv\n9.5\tu\n", 0, M::kContinuous, 4, 2, 5, 10, 0,
       0, ""},
      {"quoted cells with separators and quotes inside",
       "\"name\",\"score\"\n\"Lee, A\",3.5\n\"say \"\"hi\"\"\",4.75\n\"B\",9.25\n", 1,
       M::kContinuous, 3, 0, 2, 12, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DataPlanResult result = Plan(c.text, c.column);
    ASSERT_EQ(result.error, "");
    const DataPopulationPlan& plan = result.plan;
    EXPECT_EQ(plan.mode, c.mode);
    EXPECT_EQ(plan.value_count, c.count);
    EXPECT_EQ(plan.skipped_cells, c.skipped);
    if (c.mode != M::kBinomial) {
      EXPECT_NEAR(plan.range_low, c.range_low, 1e-9);
    }
    if (c.mode == M::kContinuous) {
      EXPECT_NEAR(plan.range_high, c.range_high, 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(plan.shares[c.point], c.share);
    }
    if (c.mode == M::kBinomial) {
      EXPECT_EQ(plan.success_label, c.success);
    }
  }
}

TEST(DataPopulation, BadInputIsRefusedWithItsReason) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"", "it is empty"},
      {"\n  \n\r\n", "it is empty"},
      // "apple" would read as the header of the three kinds of fruit under it.
      {"apple\npear\nplum\nfig\n",
       "it holds no numbers, and words only when there are two of them "
       "(yes and no)"},
      {"5\n", "it holds one value only: a population needs at least two different values"},
      {"3\n3\n3\n", "all 3 values are equal (3): a population needs some spread"},
      {"1\ninf\n2\n", "the value \"inf\" (column 1) is not a finite number"},
      {"1\n1e999\n2\n", "the value \"1e999\" (column 1) is not a finite number"},
      {"1\n-NaN\n2\n", "the value \"-NaN\" (column 1) is not a finite number"},
      {std::string("1\n\0\x01\x02\n", 6), "it is not a text file"},
      {"1\n\x1b[2J\x02\n", "it is not a text file"},
      {"\xFF\xFE" + std::string("1\0\n\0\0\xD8\n\0", 8), "it is not a text file"},
      {"a,b\n1,2,3\n4,5\n", "line 2 has 3 cells where line 1 has 2"},
      {"\"abc\n1\n2\n", "line 1 opens a quote that is never closed"},
      {"a\"b\n1\n", "line 1 has a quote inside a cell"},
      {"\"a\"b\n1\n", "line 1 has text after a quoted cell"},
      {"200000\n3\n4\n", "its values must lie within 100,000 of zero"},
      // 0.02 .. 0.09 would fill a few points of the narrowest range, 0 .. 1.
      {"0.022\n0.05\n0.088\n0.061\n",
       "its values span less than 0.1: multiply them by 10 or 100 first"},
      {"1,5\n2.5\n3,5\n4\n",
       "column 1 mixes decimal points (\"2.5\") and decimal commas (\"1,5\")"},
      {"1\n1e" + std::string(100, '9') + "\n2\n",
       "the value \"1e" + std::string(28, '9') + "...\" (column 1) is not a finite number"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Plan(c.text).error, c.reason) << c.text;
  }
}

TEST(DataPopulation, NamesAndCellsAreCutShortOnWholeCharacters) {
  // A header of 60 characters beginning "Größe", cells of seven "ä" and ten of a letter.
  const std::string word = std::string("Gr\xC3\xB6\xC3\x9F") + "e ";
  const std::string header = word + std::string(54, 'x');
  const std::string cell = "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4";
  std::string text = header + "\n";
  for (char letter : {'v', 'w', 'x', 'y'}) text += cell + std::string(10, letter) + "\n";
  const DataTableResult read = ReadDataTable(text);
  ASSERT_EQ(read.error, "");
  const DataColumn& column = read.table.columns[0];
  EXPECT_EQ(column.name, word + std::string(34, 'x') + "...");
  // The same word saved in Windows-1252 reads as the same name.
  EXPECT_EQ(ReadDataTable("Gr\xF6\xDF"
                          "e \n1\n2\n")
                .table.columns[0]
                .name,
            "Gr\xC3\xB6\xC3\x9F"
            "e");
  EXPECT_EQ(DescribeColumn(column), column.name + ": " + cell + "vvvvv..., " + cell + "wwwww..., " +
                                        cell + "xxxxx..., ... (4 values)");
}

TEST(DataPopulation, TheStateReadsInTheDataUnitsAndDefaultReturnsToThem) {
  ProgramState state;
  InitialisePopulationGeometry(state, 300, 432);
  const DataPlanResult result = Plan("1.6\n2.1\n3.3\n4.4\n5.1\n3.0\n2.8\n");
  ASSERT_EQ(result.error, "");
  SetDataPopulation(state, result.plan, "geyser.csv", "");
  // The axis's 0..10 reads the range 1..6.
  EXPECT_NEAR(DisplayValue(state, 0), 1.0, 1e-6);
  EXPECT_NEAR(DisplayValue(state, 10), 6.0, 1e-5);
  EXPECT_TRUE(DataPopulationInForce(state));
  // The population's mean, shown in the data's units, lies near the data's (the curve smooths).
  EXPECT_NEAR(DisplayValue(state, state.population_stats.population_mean),
              state.data_source.data_mean, 0.1);
  ResetDisplayTransform(state);
  ResetToDefaultUnits(state);
  EXPECT_NEAR(DisplayValue(state, 10), 6.0, 1e-5);
  // A changed curve is the student's own: DEFAULT then gives the internal scale.
  state.population.population_height[20] += 5;
  EXPECT_FALSE(DataPopulationInForce(state));
  ResetToDefaultUnits(state);
  EXPECT_DOUBLE_EQ(DisplayValue(state, 10), 10.0);
}

// The display transform is kept in single precision: up to the largest value allowed, μ shown in
// the data's units stays within half a unit of its second decimal. A Discrete population has
// exactly the data's shares, so its μ is the data's mean.
TEST(DataPopulation, TheMeanShownInTheDataUnitsIsFaithfulUpToTheLimit) {
  for (const double base : {99990.0, -100000.0}) {
    // Fourteen values at base + 10, one at base + 3, ten at base: the mean is base + 5.72.
    std::string text;
    for (int i = 0; i < 25; ++i) {
      text += Format("%.0f\n", base + (i < 14 ? 10 : i == 14 ? 3 : 0));
    }
    const DataPlanResult result = Plan(text);
    ASSERT_EQ(result.error, "") << base;
    ProgramState state;
    InitialisePopulationGeometry(state, 300, 432);
    state.population.measurement_mode = result.plan.mode;
    SetDataPopulation(state, result.plan, "pasted data", "");
    EXPECT_NEAR(DisplayValue(state, state.population_stats.population_mean), base + 5.72, 0.005)
        << base;
  }
}

TEST(DataPopulation, DiscreteAndBinomialDrawFromTheExactShares) {
  ProgramState state;
  InitialisePopulationGeometry(state, 300, 432);
  state.population.measurement_mode = MeasurementMode::kDiscrete;
  // 7 of 1000 at 0 would round to a height of 1 of 200 (0.5%) beside 993 at 1.
  std::string text = "0\n0\n0\n0\n0\n0\n0\n";
  for (int i = 0; i < 993; ++i) text += "1\n";
  text += "2\n";  // three values, so not Binomial
  SetDataPopulation(state, Plan(text).plan, "pasted data", "");
  EXPECT_FLOAT_EQ(state.population_stats.population_cum[1], 7.0f / 1001);
  EXPECT_FLOAT_EQ(state.population_stats.population_mean, 995.0f / 1001);

  ProgramState binomial;
  InitialisePopulationGeometry(binomial, 300, 432);
  binomial.population.measurement_mode = MeasurementMode::kBinomial;
  SetDataPopulation(binomial, Plan("no\nyes\nno\n").plan, "pasted data", "");
  EXPECT_FLOAT_EQ(binomial.population_stats.population_mean, 1.0f / 3);
  SwapSuccessAndFailure(binomial);
  EXPECT_FLOAT_EQ(binomial.population_stats.population_mean, 2.0f / 3);
  EXPECT_EQ(binomial.data_source.data_success_label, "no");
}

}  // namespace
}  // namespace orvane

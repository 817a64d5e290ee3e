// The lesson file's text: every field written reads back as the very value (floats to the last
// bit), a file leaves out what it likes and gets the start-up values, and the reader stops at the
// first problem and names the field.
#include "logic/session/session_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "logic/base/text.h"

namespace orvane {
namespace {

// A session with every field away from its start-up value, and awkward floats.
Session AwkwardSession() {
  Session s;
  s.mode = MeasurementMode::kDiscrete;
  s.heights = {0, 1, 2, 3, 260, 0, 17, 99, 100, 101, 5, 7};
  s.shape_name = "U-SHAPED";
  // From 1,000 values with awkward figures, names past what a file keeps whole, tabs and breaks.
  DataSourceState& data = s.data.emplace();
  // Index 0 is unused, so the points run from 1. The counts add up to 1000, the data_value_count
  // below, so the shares built from them add up to 1.
  const int counts[] = {0, 1, 2, 3, 260, 0, 17, 99, 100, 101, 5, 412};
  for (int k = 1; k <= kDiscretePoints; ++k) data.data_shares[k] = counts[k] / 1000.0;
  // The quotes and the tab need escaping in the text, and the 1212 characters run past the 200
  // that come back.
  data.data_source_name = "la \"classe\"\t" + std::string(1200, 'x');
  data.data_column_name = "dés\nlancés";
  data.data_value_count = 1000;
  data.data_mean = -99999.123456789012;
  // A third has no finite binary or decimal form, so it returns unchanged only if enough digits
  // are written.
  data.data_sd = 1.0 / 3.0;
  data.data_display_center = 7.77777f;
  data.data_display_scale = 1e-7f;
  data.data_display_mean = -1e6f;
  s.display_scale = 1.0f / 3.0f;
  s.display_center = 4.123456789f;
  s.display_mean = -999999.94f;
  s.display_shift = 1e-7f;
  s.settings_mean_text = "  5.00";
  s.settings_sd_text = "junk";
  // The leading blank belongs to the field's text and has to survive. The number in it must match
  // series_sample_size, as the reader refuses a series whose sample size differs.
  s.sample_size_text = " 25";
  s.sample_count_text = "1000";
  s.add_more_mode = 1;
  s.draw_speed = DrawSpeed::kS;
  s.histogram_width = HistogramWidth::k201;
  s.histogram_scroll = 37;
  s.show_normal_outline = 1;
  s.show_population_outline = 1;
  s.shown_values = ShownValues::kT;
  s.proportion_above = 1;
  s.slider_mode = SessionSliderMode::kTwoTandem;
  s.slider1_z = -1.95996397f;
  s.slider2_z = 3.4028e9f / 1e9f;
  s.samples_single_view = 0;
  s.samples_scroll_pos = 12;
  s.limit_low = 0.1f;
  s.limit_high = 9.9f;
  s.confidence_level_text = "99";
  s.sigma_known = 0;
  s.one_sided = 1;
  s.low_end = 1;
  s.use_z = 0;
  s.sort_intervals = 1;
  s.possible_mu = 1;
  s.hypothesised_mean = 0.30000001f;
  s.intervals_page_first = 211;
  // The largest unsigned 32-bit value, 2^32 - 1; read through a signed 32-bit int or a float it
  // would not come back.
  s.chosen_seed = 4294967295u;
  s.seed_offset = 32767;
  s.windows[2] = {1, 0, 300, -20, 1.75};
  s.active_window = ActiveWindow::kIntervals;
  s.series_sample_size = 25;
  // The draws add up to 10 + 1 + 9989 = 10000 samples, so selected_rank 10000 below picks the very
  // last one.
  s.draws = {{123, 10}, {0, 1}, {4294967295u, 9989}};
  s.selected_rank = 10000;
  return s;
}

TEST(SessionFile, EveryFieldReadsBackAsWritten) {
  const Session s = AwkwardSession();
  const std::string text = WriteSessionText(s);
  const SessionReading reading = ReadSessionText(text);
  // A failed read ends the test here, before the optional is dereferenced, and prints the reader's
  // own message.
  ASSERT_TRUE(reading.session) << reading.problem;
  // Written again, the text is the same: nothing was lost or rounded on the way.
  EXPECT_EQ(WriteSessionText(*reading.session), text);
  const Session& r = *reading.session;
  EXPECT_EQ(r.heights, s.heights);
  EXPECT_EQ(r.display_mean, s.display_mean);
  EXPECT_EQ(r.slider1_z, s.slider1_z);
  EXPECT_EQ(r.hypothesised_mean, s.hypothesised_mean);
  EXPECT_EQ(r.sample_size_text, " 25");
  EXPECT_EQ(r.sample_count_text, "1000");
  EXPECT_EQ(r.chosen_seed, s.chosen_seed);
  EXPECT_EQ(r.draws.size(), 3u);
  EXPECT_EQ(r.draws[2].seed, 4294967295u);
  EXPECT_EQ(r.windows[2].y, -20);
  EXPECT_EQ(r.windows[2].zoom, 1.75);
  ASSERT_TRUE(r.data);
  // The long name comes back cut, while the short one on the next line comes back whole with its
  // accents and line break. Rewriting still gives the same text, because a name already cut is not
  // cut further.
  EXPECT_EQ(r.data->data_source_name, CutText(s.data->data_source_name, 200));
  EXPECT_EQ(r.data->data_column_name, s.data->data_column_name);
  EXPECT_EQ(r.data->data_mean, s.data->data_mean);
  EXPECT_EQ(r.data->data_sd, s.data->data_sd);
  // 412 / 1000.0 and the literal 0.412 round to the same double, so an exact comparison holds.
  EXPECT_EQ(r.data->data_shares[11], 0.412);
  EXPECT_EQ(r.data->data_display_scale, 1e-7f);
  // AwkwardSession sets neither data_mode nor data_loaded; data read from a file has to arrive as
  // discrete and loaded.
  EXPECT_EQ(r.data->data_mode, MeasurementMode::kDiscrete);
  EXPECT_TRUE(r.data->data_loaded);
}

// What a field keeps as typed opens as it was typed: a level past 100 by a slip of the finger, a
// sign, a number of samples below 0; a number the field corrects as it is typed never reaches a
// file.
TEST(SessionFile, AFieldTextOpensAsTyped) {
  struct Case {
    const char* typed;
    // A pointer to member lets one loop set and read back whichever text field the row names.
    std::string Session::*field;
    const char* opens_as;
  };
  // Two rows come back changed: a sample size of 5000 becomes 1000, and a level of 41 digits
  // becomes 100, while one of 20 digits is kept as typed.
  const Case cases[] = {
      {"150", &Session::confidence_level_text, "150"},
      {"-5", &Session::confidence_level_text, "-5"},
      {"99999999999999999999", &Session::confidence_level_text, "99999999999999999999"},
      {"-5", &Session::sample_size_text, "-5"},
      {"-1", &Session::sample_count_text, "-1"},
      {" 25", &Session::sample_size_text, " 25"},
      {"5000", &Session::sample_size_text, "1000"},
      {"12345678901234567890123456789012345678901", &Session::confidence_level_text, "100"},
  };
  for (const Case& c : cases) {
    // A fresh session for each row keeps one row's text from affecting the next.
    Session s;
    s.*c.field = c.typed;
    const SessionReading reading = ReadSessionText(WriteSessionText(s));
    ASSERT_TRUE(reading.session) << c.typed << ": " << reading.problem;
    EXPECT_EQ((*reading.session).*c.field, c.opens_as) << c.typed;
  }
}

TEST(SessionFile, AShortHandWrittenFileGetsTheStartUpValues) {
  // The sample size stands as 40 in both blocks, since the two must agree.
  const SessionReading reading = ReadSessionText(R"({"format": "orvane-session", "version": 1,
      "population": {"mode": "binomial", "p": 0.25},
      "sampling": {"sample_size": 40, "samples": 100},
      "series": {"sample_size": 40, "draws": [{"seed": 7, "samples": 100}]}})");
  ASSERT_TRUE(reading.session) << reading.problem;
  const Session& s = *reading.session;
  EXPECT_EQ(s.mode, MeasurementMode::kBinomial);
  EXPECT_EQ(s.binomial_p, 0.25f);
  // Given as a number in the file, held as the text of the field.
  EXPECT_EQ(s.sample_size_text, "40");
  EXPECT_EQ(s.confidence_level_text, "95");
  EXPECT_EQ(s.draw_speed, DrawSpeed::k4);
  EXPECT_EQ(s.windows[0].shown, 1);
  // kKeepPlace stands for a window position the file left out.
  EXPECT_EQ(s.windows[1].x, SessionWindow::kKeepPlace);
  // The seed 7 belongs to a draw in the series and does not count as a chosen seed.
  EXPECT_FALSE(s.chosen_seed);
}

// The first problem, by the field it lies in.
struct Refusal {
  // Either a whole file or the part that follows kHead, whose opening brace the text then closes
  // itself.
  const char* text;
  // A piece of the expected message, so the wording around it may change.
  const char* problem;
};

constexpr const char* kHead = R"({"format": "orvane-session", "version": 1, )";

TEST(SessionFile, TheReaderNamesTheFirstProblem) {
  // Where a text has more than one problem, the earlier check wins: version 1.5 is reported though
  // the population is absent too. Positions in lists count from 1, so heights[2] is the 2.5 and
  // draws[1] the first draw. The seed 4294967296 is 2^32, one past the largest that the round trip
  // above carries.
  const Refusal cases[] = {
      {R"({"format": "orvane-session", "version": 1.5})", "format version is missing"},
      {R"({"format": "orvane-session", "version": 1, "population": []})",
       "\"population\" must be an object"},
      {R"({"format": "orvane-session", "version": 1})", "population.mode is missing"},
      {R"("population": {"mode": "normal", "heights": []}})", "population.mode must be one of"},
      {R"("population": {"mode": "binomial", "heights": [1, 2.5]}})",
       "population.heights[2] must be a whole number"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]}, "seed": {"chosen": 4294967296}})",
       "seed.chosen is 4294967296"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]}, "seed": {"chosen": -1}})",
       "seed.chosen is -1"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]},
          "series": {"draws": [{"seed": 1, "samples": 5}]}})",
       "series.sample_size must be 1 to 1000"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]},
          "series": {"sample_size": 5, "draws": [{"seed": 1}]}})",
       "series.draws[1] must hold a seed"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]},
          "windows": {"samples": {"x": 1e9}}})",
       "windows.samples.x must be a whole number"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]},
          "windows": {"samples": {"zoom": 100}}})",
       "windows.samples.zoom is 100, which is not a number from 0.25 to 8"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]}, "sampling": {"sample_size": 9},
          "series": {"sample_size": 5, "draws": [{"seed": 1, "samples": 5}]}})",
       "sampling.sample_size reads as 9, but the series has samples of 5"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]},
          "intervals": {"level": 101}})",
       "intervals.level is 101"},
      {R"("population": {"mode": "binomial", "heights": [1, 2]},
          "sampling": {"samples": "20000"}})",
       "sampling.samples reads as 20000, which is more than the field takes"},
  };
  for (const Refusal& c : cases) {
    std::string text = c.text;
    // Texts without an opening brace are completed with the shared head, so such a row shows only
    // the part under test.
    if (text.front() != '{') text = kHead + text;
    const SessionReading reading = ReadSessionText(text);
    // EXPECT rather than ASSERT, so one wrong row does not hide the others.
    EXPECT_FALSE(reading.session) << text;
    EXPECT_NE(reading.problem.find(c.problem), std::string::npos)
        << text << "\n  said: " << reading.problem;
  }
}

}  // namespace
}  // namespace orvane

// The lesson files in examples/, each opened as a teacher opens it, with the read-outs the lesson
// is about: the sample means' spread shrinking as sigma / sqrt(n) on a skewed population, the
// intervals' coverage near their level, and t against z for samples of four. The figures are
// those of the series each file draws again (its seeds fix them), and each lies where the theory
// puts it, within the sampling error of the series. The lessons made from data open without the
// data files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/program_state.h"
#include "resources/control_ids.h"
#include "support/config_folder.h"
#include "support/files.h"
#include "support/session_options.h"
#include "support/test_driver.h"

namespace orvane {
namespace {

namespace dist = res::dist;
namespace ci = res::intervals;

struct Example {
  const char* file;
  int window;  // 0 the Distribution, 1 the Intervals window
  int control;
  const char* shows;
};

const Example kExamples[] = {
    // Skew +, 1000 samples: the SD of the means is near sigma / sqrt(n), with the population's
    // sigma 2.063 (1.459, 0.923 and 0.413).
    {"central-limit-skew-plus-n2.orvane", 0, dist::kSdOfMeans, "1.437"},
    {"central-limit-skew-plus-n5.orvane", 0, dist::kSdOfMeans, "0.904"},
    {"central-limit-skew-plus-n25.orvane", 0, dist::kSdOfMeans, "0.412"},
    // 1000 intervals of n = 25 on the Normal shape: the share that covers mu is the level.
    {"interval-coverage-90.orvane", 1, ci::kInPercent, "90%"},
    {"interval-coverage-95.orvane", 1, ci::kInPercent, "95%"},
    {"interval-coverage-99.orvane", 1, ci::kInPercent, "99%"},
    // 2000 t values of n = 4 between t = -2 and 2: the z prediction (0.954) is far off, the t
    // prediction with 3 degrees of freedom (0.861) meets the share observed.
    {"z-against-t-small-n.orvane", 0, dist::kObservedProportion, "0.8580"},
    {"z-against-t-small-n.orvane", 0, dist::kNormalProportion, "0.9544"},
    {"z-against-t-small-n.orvane", 0, dist::kTProportion, "0.8607"},
    // From the data files, which need not be there: 1000 means of 10 horse-kick counts (mean
    // 0.61, SD 0.780) spread as 0.780 / sqrt(10) = 0.247; 1000 Wilson intervals of 40 people for
    // the 711 of 2201 who survived cover p about as often as the method does at that n (93.9%).
    {"horse-kicks-means-n10.orvane", 0, dist::kMeanOfMeans, "0.61"},
    {"horse-kicks-means-n10.orvane", 0, dist::kSdOfMeans, "0.249"},
    {"titanic-survival-wilson-intervals.orvane", 1, ci::kInPercent, "94%"},
};

TEST(ExampleLessons, EachOpensWithTheReadOutsOfItsLesson) {
  test::TemporaryFolder folder;
  test::ConfigFolder config(folder.Path());
  fw::testing::MessageBoxCapture boxes;
  for (const Example& example : kExamples) {
    SCOPED_TRACE(example.file);
    COrvaneApp app(test::SeededSession(1));
    app.InitInstance();
    const std::string path = std::string(ORVANE_SOURCE_DIR) + "/examples/" + example.file;
    ASSERT_EQ(app.Frame().OpenSessionFile(path), "");
    fw::Dialog& window = example.window == 0
                             ? static_cast<fw::Dialog&>(*app.Frame().DistributionWindow())
                             : static_cast<fw::Dialog&>(*app.Frame().IntervalsWindow());
    EXPECT_EQ(window.GetControlText(example.control), example.shows);
  }
  EXPECT_TRUE(boxes.Messages().empty());
}

}  // namespace
}  // namespace orvane

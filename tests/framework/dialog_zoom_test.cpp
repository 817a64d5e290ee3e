// An enlarged window as the back row sees it: its texts drawn again in fonts made at the zoom,
// as sharp as a window built at that scale shows them, while the picture it computes with stays
// as it drew it; a text drawn over is shown as the picture has it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "framework/font_data.h"
#include "framework/window_glue.h"
#include "support/test_driver.h"
#include "support/win_test_dialog.h"

namespace orvane::fw {
namespace {

using testing::ProcessEvents;

// A label where no control of the test template lies.
constexpr Point kLabelAt{205, 100};
constexpr int kLabelTenths = 95;

class LabelDlg : public Dialog {
 public:
  explicit LabelDlg(WindowArea& area) : Dialog(test::kTestTemplate, area) {
    Create(Visibility::kShown);
  }
  // Paints over the label's right half after drawing it.
  bool cover_half = false;

 protected:
  void OnPaint(DeviceContext& dc) override {
    const Rect client = GetClientRect();
    dc.FillRect(client, Brush(kStockWhite));
    dc.SelectFont(Font("Arial", kLabelTenths, DisplayScale()));
    dc.SetBkMode(BackgroundMode::kTransparent);
    dc.TextOut(kLabelAt.x, kLabelAt.y, "250");
    if (cover_half) dc.FillRect({kLabelAt.x + 12, 0, client.right, client.bottom}, Brush(kGreen));
  }
  static constexpr Color kGreen{0, 200, 0};
};

QImage ShownClient(Dialog& dlg) {
  ProcessEvents();
  return DialogAccess::Of(dlg).client->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The label's place on the client widget at zoom 2, with its glyphs' reach.
QRect ZoomedLabel(const Dialog& dlg) {
  const Font font("Arial", kLabelTenths, dlg.DisplayScale());
  const int width = font.GetData()->Advance("250");
  const int height = font.GetData()->metrics.height();
  return QRect(2 * kLabelAt.x, 2 * kLabelAt.y, 2 * width, 2 * height).adjusted(-2, -2, 2, 2);
}

TEST(DialogZoom, AnEnlargedWindowsTextsAreDrawnInFontsMadeAtTheZoom) {
  WindowArea area{640, 480};
  LabelDlg dlg(area);
  dlg.SetZoom(2.0);
  const QImage shown = ShownClient(dlg);

  // What a window built at twice the scale draws there: the same text in a font twice the size.
  QImage sharp(shown.size(), QImage::Format_RGB32);
  sharp.fill(Qt::white);
  {
    const Font font("Arial", kLabelTenths, 2 * dlg.DisplayScale());
    QPainter p(&sharp);
    p.setFont(font.GetData()->font);
    p.setPen(Qt::black);
    p.drawStaticText(QPointF(2 * kLabelAt.x, 2 * kLabelAt.y), font.GetData()->Prepared("250"));
  }
  const QRect label = ZoomedLabel(dlg);
  EXPECT_EQ(shown.copy(label), sharp.copy(label));
  // The window still computes with the picture it drew, at its own size.
  EXPECT_EQ(dlg.Surface().Width(), 250);
  EXPECT_NE(dlg.Surface().Texts().Find("250"), nullptr);
}

QImage SmoothlyScaled(const Dialog& dlg, QSize size) {
  QImage scaled(size, QImage::Format_RGB32);
  QPainter p(&scaled);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRectF(0, 0, size.width(), size.height()), dlg.Surface().Qt());
  return scaled;
}

// Each step of the drag costs one scaled copy; the texts are made sharp once it lets go.
TEST(DialogZoom, WhileTheCornerIsDraggedThePictureIsScaledAndItsTextsSharpWhenItLetsGo) {
  WindowArea area{640, 480};
  LabelDlg dlg(area);
  QImage during;
  {
    testing::CornerDrag drag(dlg);
    drag.MoveBy(250, 160);
    during = ShownClient(dlg);
    ASSERT_DOUBLE_EQ(dlg.Zoom(), 2.0);
    EXPECT_EQ(during.copy(ZoomedLabel(dlg)),
              SmoothlyScaled(dlg, during.size()).copy(ZoomedLabel(dlg)));
  }
  const QImage after = ShownClient(dlg);
  EXPECT_NE(after.copy(ZoomedLabel(dlg)), during.copy(ZoomedLabel(dlg)));
}

TEST(DialogZoom, ATextDrawnOverIsShownAsThePictureHasItScaled) {
  WindowArea area{640, 480};
  LabelDlg dlg(area);
  dlg.cover_half = true;
  dlg.Invalidate(EraseBackground::kNo);
  dlg.UpdateWindow();
  dlg.SetZoom(2.0);
  const QImage shown = ShownClient(dlg);

  const QRect label = ZoomedLabel(dlg);
  EXPECT_EQ(shown.copy(label), SmoothlyScaled(dlg, shown.size()).copy(label));
}

}  // namespace
}  // namespace orvane::fw

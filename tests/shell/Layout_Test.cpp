// Proportional layout from the design record: the design size restores every
// control exactly, each direction stretches on its own, fonts follow the
// smaller ratio, and the engine only hears of real size changes.
#include <QListWidget>
#include <QMenu>

#include "Cabinet_Fixture.h"

namespace orbivar::testing {
namespace {

// SetUp starts the cabinet and collects the design bounds and font size of its widgets from the
// form's Scaling_ListBox. The tests then resize the window and compare the live geometry with
// those values, scaled or as they stand, and the engine's playfield with the distance between the
// corner markers Button1 and Button2. As most expectations come from the record itself, the first
// test checks it against fixed numbers.
struct Design_Control {
  QWidget* control;
  QRect bounds;
  int points;
};

class Layout_Test : public Cabinet_Test {
 protected:
  void SetUp() override {
    Cabinet_Test::SetUp();
    start();
    // A menu is a QWidget too, but it pops up as a window of its own and has no place in the
    // client area, so it is left out.
    for (QObject* c : main->Components())
      if (auto* w = qobject_cast<QWidget*>(c); w && !qobject_cast<QMenu*>(c))
        design.push_back({w, design_bounds(w), design_points(w)});
  }

  // The record keeps every control's design bounds; the test reads them back from it.
  QRect design_bounds(QWidget* w) const {
    // A line holds left, width, top, height, points and name, so Button2 at QRect(560, 360, 75,
    // 25) begins "560 75 360 25". The space before the name keeps a longer name with the same
    // ending from matching. A missing or short line gives a null QRect.
    const auto items = main->Scaling_ListBox->findItems(" " + w->objectName(), Qt::MatchEndsWith);
    const QStringList f = items.isEmpty() ? QStringList() : items.front()->text().split(' ');
    return f.size() < 6 ? QRect() : QRect(f[0].toInt(), f[2].toInt(), f[1].toInt(), f[3].toInt());
  }
  int design_points(QWidget* w) const {
    const auto items = main->Scaling_ListBox->findItems(" " + w->objectName(), Qt::MatchEndsWith);
    return items.isEmpty() ? -1 : items.front()->text().split(' ')[4].toInt();
  }

  std::vector<Design_Control> design;
  const QSize design_client{705, 529};
};

TEST_F(Layout_Test, TheRecordHoldsTheDesignClientAndOneLinePerComponent) {
  // The extra line is the header with the client size, so the component at index i has its line at
  // row i + 1.
  ASSERT_EQ(main->Scaling_ListBox->count(), static_cast<int>(main->Components().size()) + 1);
  EXPECT_EQ(main->Scaling_ListBox->item(0)->text(), "705 529 W/H Mainform1");
  EXPECT_EQ(design_bounds(main->TV_Screen_Image), QRect(0, 0, 617, 421));
  EXPECT_EQ(design_bounds(main->Button2), QRect(560, 360, 75, 25));
  const auto timer_line = std::find(main->Components().begin(), main->Components().end(), main->Game_Animation_Timer) -
                          main->Components().begin();
  // A component that is no widget, such as this timer, has a bare "0" for its line, which keeps
  // the rows in step with the components.
  EXPECT_EQ(main->Scaling_ListBox->item(static_cast<int>(timer_line) + 1)->text(), "0");
}

TEST_F(Layout_Test, HalfWidthHalvesLeftsAndWidthsAndTheFontsFollowTheSmallerRatio) {
  // Integer division gives 352, so the ratio is 352/705, slightly under a half, and every scaled
  // value is truncated.
  const int half = design_client.width() / 2;
  main->resize(half, design_client.height());
  const double rW = static_cast<double>(half) / design_client.width();
  const auto scaled = [rW](int v) { return static_cast<int>(v * rW); };
  for (const Design_Control& d : design) {
    SCOPED_TRACE(d.control->objectName().toStdString());
    EXPECT_EQ(d.control->geometry(),
              QRect(scaled(d.bounds.left()), d.bounds.top(), scaled(d.bounds.width()), d.bounds.height()));
  }
  EXPECT_EQ(main->Read_Outs[0]->font().pointSize(), 3) << "8 points times 352/705 truncates to 3";
  // Each edge is truncated before the subtraction: 279 - 37 = 242, whereas scaling the width of
  // 484 directly would give 241.
  EXPECT_EQ(engine().Playfield_Width, scaled(560) - scaled(76));
}

TEST_F(Layout_Test, GrowingOnlyTheHeightKeepsTheDesignFonts) {
  main->resize(design_client.width(), design_client.height() * 2);
  // The ratios are 1 for the width and 2 for the height; the smaller one leaves the font at 8
  // points.
  EXPECT_EQ(main->Read_Outs[0]->font().pointSize(), 8);
  EXPECT_EQ(main->Button1->geometry(), QRect(76, 88, 75, 50));
  EXPECT_EQ(engine().Playfield_Height, 2 * (360 - 44));
}

TEST_F(Layout_Test, BackFromAZeroSizeClientEverythingIsExactlyAsDesigned) {
  main->resize(0, 0);
  main->resize(1, 1);  // Qt keeps top-level windows at least one pixel large
  // The size is read from a property because a QFont does not accept 0 points.
  EXPECT_EQ(main->Read_Outs[0]->property("Scaled_Font_Size").toInt(), 0);
  EXPECT_EQ(main->TV_Screen_Image->width(), 0);
  // Widths of 0 hold nothing to scale back up, so this works only if each resize starts from the
  // recorded design values.
  main->resize(design_client);
  for (const Design_Control& d : design) {
    SCOPED_TRACE(d.control->objectName().toStdString());
    EXPECT_EQ(d.control->geometry(), d.bounds);
    EXPECT_EQ(d.control->font().pointSize(), d.points);
  }
  EXPECT_EQ(engine().Playfield_Width, 484);
  EXPECT_EQ(engine().Playfield_Height, 316);
}

TEST_F(Layout_Test, APositionOnlyChangeOfThePlayfieldIsIgnoredByTheEngine) {
  // Shifting the corner markers by the same amount keeps the size; the engine keeps drawing where it was.
  main->Button1->move(main->Button1->x() + 10, main->Button1->y() + 5);
  main->Button2->move(main->Button2->x() + 10, main->Button2->y() + 5);
  const std::uint16_t left = engine().Playfield_Left, top = engine().Playfield_Top;
  // Set_Playfield takes the top before the left. The position is new but the size is the current
  // one, so the call must change nothing.
  engine().Set_Playfield(static_cast<std::uint16_t>(main->Button1->y()), static_cast<std::uint16_t>(main->Button1->x()),
                         engine().Playfield_Width, engine().Playfield_Height);
  EXPECT_EQ(engine().Playfield_Left, left);
  EXPECT_EQ(engine().Playfield_Top, top);
  tick();
  EXPECT_EQ(main->Playfield->geometry().topLeft(), QPoint(left, top));
}

TEST_F(Layout_Test, NothingScalesOnceClosingHasBegun) {
  main->Set_Mode(Mode_Exiting);
  const QRect before = main->TV_Screen_Image->geometry();
  main->resize(300, 200);
  EXPECT_EQ(main->TV_Screen_Image->geometry(), before);
  main->Set_Mode(Mode_Demo);
}

}  // namespace
}  // namespace orbivar::testing

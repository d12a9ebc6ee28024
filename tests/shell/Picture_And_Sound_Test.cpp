// The cabinet on a large screen: whole-picture scaling with the cabinet's shape
// kept, full screen across a restart, and the sound device held whenever no
// sound can play, its volume following the settings at once.
#include <QAction>
#include <QBackingStore>
#include <QFile>
#include <QGroupBox>
#include <QScreen>

#include "Cabinet_Fixture.h"

namespace orbivar::testing {
namespace {

// FormKeyDown takes virtual-key codes and not Qt's key values; 122 is the code of F11.
constexpr int VK_F11 = 122;

// Fixture that can also prepare a settings file. Such a file has to be written before start(),
// because a test checks the loaded values right after it.
class Picture_And_Sound_Test : public Cabinet_Test {
 protected:
  // Writes to the same path from which the cabinet is built, replacing what was there. A failed
  // ASSERT leaves this helper but not the test that called it.
  void write_settings(const std::string& lines) {
    QFile file(scratch.filePath("Orbivar.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.c_str());
  }
};

TEST_F(Picture_And_Sound_Test, WholePictureScalingComposesAtDesignSizeAndFillsTheScreenInsideBlackBars) {
  start();
  settings_form->Keep_Aspect_CheckBox->Set_Checked(true);
  // Item 1 scales the finished picture as a whole. Item 0, checked at the end, makes the playfield
  // itself larger.
  settings_form->Picture_Scaling_RadioGroup->Set_Item_Index(1);
  main->resize(1920, 1080);
  tick(3);
  EXPECT_EQ(engine().Playfield_Width, 484) << "the engine composes at the design size";
  EXPECT_EQ(engine().Playfield_Height, 316);
  EXPECT_EQ(main->Playfield_Width_Pixels, 484) << "random places stay inside the composed picture";

  // The cabinet's design size is 705 by 529. 1080 / 529 is about 2.04 and 1920 / 705 about 2.72,
  // so the smaller factor, from the height, applies to both directions. The picture becomes about
  // 988 by 645 pixels.
  const double ratio = 1080.0 / 529.0;  // the height limits; the width has room for bars
  const QRect area = main->Picture_Area;
  EXPECT_NEAR(area.width(), 484 * ratio, 2.0);
  EXPECT_NEAR(area.height(), 316 * ratio, 2.0);
  EXPECT_NEAR(double(area.width()) / area.height(), 484.0 / 316.0, 0.01) << "the picture keeps its shape";
  // The scaled cabinet is 1439 pixels wide, which leaves (1920 - 1439) / 2 = 240 on each side.
  const int bar = (1920 - static_cast<int>(705 * ratio)) / 2;
  EXPECT_NEAR(main->TV_Screen_Image->x(), bar, 1) << "the cabinet sits centred between the bars";
  EXPECT_EQ(main->Playfield->geometry(), area);

  const QImage shot = main->grab().toImage();
  shot.save(QString::fromStdString(output_path("fullscreen-scaled.png")));
  ASSERT_EQ(shot.size(), QSize(1920, 1080));
  // Column 120 is the middle of the left bar; the three rows are near the top, halfway down and
  // near the bottom.
  for (int y : {10, 540, 1070}) EXPECT_EQ(shot.pixel(bar / 2, y), qRgb(0, 0, 0)) << "black bar at row " << y;
  EXPECT_NE(shot.pixel(area.center()), qRgb(0, 0, 0)) << "the starfield fills the playfield area";

  // Back to the default: the playfield grows with the window, sprites keep their size.
  settings_form->Picture_Scaling_RadioGroup->Set_Item_Index(0);
  tick();
  // With this setting the engine composes at the size shown on screen, so its width now equals the
  // picture area and is no longer 484.
  EXPECT_EQ(engine().Playfield_Width, area.width());
  EXPECT_EQ(engine().Playfield_Height, area.height());
}

// Full screen keeps the cabinet's shape by default, whichever scaling: the playfield and
// the artwork take the screen's height, centred between black bars at the sides; unticked,
// the cabinet is stretched to the screen's shape again.
TEST_F(Picture_And_Sound_Test, FullScreenKeepsTheCabinetsShapeBetweenBars) {
  start();
  ASSERT_FALSE(settings_form->Keep_Aspect_CheckBox->Checked()) << "a window stretches, as it always has";
  main->resize(705, 529);
  tick();
  const auto shape = [](const QWidget* w) { return w->width() / double(w->height()); };
  const double design_shape = shape(main->TV_Screen_Image);
  main->FormKeyDown(VK_F11);
  tick(3);
  ASSERT_TRUE(main->isFullScreen());
  for (int i = 0; i < 20 && main->size() != main->screen()->geometry().size(); ++i) {
    QCoreApplication::processEvents();
    tick();
  }
  const QSize screen = main->size();
  const double ratio = std::min(screen.width() / 705.0, screen.height() / 529.0);
  const int bar = (screen.width() - static_cast<int>(705 * ratio)) / 2;
  EXPECT_NEAR(main->TV_Screen_Image->x(), bar, 1) << "the cabinet sits centred between the bars";
  EXPECT_NEAR(shape(main->TV_Screen_Image), design_shape, 0.02) << "the artwork keeps its shape";
  const QImage shot = main->grab().toImage();
  shot.save(QString::fromStdString(output_path("fullscreen-bars.png")));
  if (bar > 4) {
    for (int y : {10, screen.height() / 2, screen.height() - 10})
      EXPECT_EQ(shot.pixel(bar / 2, y), qRgb(0, 0, 0)) << "black bar at row " << y;
  }

  settings_form->Keep_Aspect_Full_Screen_CheckBox->Set_Checked(false);
  tick();
  EXPECT_LE(main->TV_Screen_Image->x(), 1) << "stretched to the screen's shape";
  if (bar > 4) {
    EXPECT_GT(shape(main->TV_Screen_Image), design_shape + 0.1);
  }
  main->FormKeyDown(VK_F11);
  tick();
  EXPECT_FALSE(main->isFullScreen());
}

// The window paints into its own backing store, where the sharp picture is
// scaled straight into the pixels: the pause panel above it must survive every frame.
TEST_F(Picture_And_Sound_Test, TheScaledPictureLeavesThePausePanelAboveItWhole) {
  start();
  settings_form->Picture_Scaling_RadioGroup->Set_Item_Index(1);
  // Exactly twice the design size of 705 by 529.
  main->resize(1410, 1058);
  main->Pause_Game_ButtonClick();
  QCoreApplication::processEvents();
  const QRect panel = main->Pause_Game_GroupBox->geometry();
  // If the panel did not lie over the picture, the checks below would pass without testing
  // anything.
  ASSERT_TRUE(main->Picture_Area.intersects(panel));
  const QPoint inside_panel = panel.topLeft() + QPoint(panel.width() / 2, 8);
  // A patch of 200 by 20 pixels, 20 below the panel and close to the picture's left edge, where
  // the new frame has to show.
  const QRect below_panel(QPoint(main->Picture_Area.left() + 10, panel.bottom() + 20), QSize(200, 20));
  QPaintDevice* painted_on = main->backingStore()->paintDevice();
  // The cast to QImage is valid only if the window paints into an image in memory, so the device
  // type is checked first.
  ASSERT_TRUE(painted_on != nullptr && painted_on->devType() == QInternal::Image);
  const QColor panel_face = static_cast<QImage*>(painted_on)->pixelColor(inside_panel);
  // A new frame while paused (a resize, the look changed) repaints the playfield under the panel.
  for (int i = 0; i < 3; ++i) {
    // A paused tick draws nothing, so the frame is made by calling the engine directly. repaint()
    // then paints at once, without waiting for the event loop.
    engine().Animate_Frame(main.get(), 0);
    main->Playfield->repaint();
    // Fetched again for each frame, so the check does not rely on the backing store keeping the
    // same image between paints.
    QPaintDevice* device = main->backingStore()->paintDevice();
    ASSERT_TRUE(device != nullptr && device->devType() == QInternal::Image);
    const QImage& store = *static_cast<QImage*>(device);
    EXPECT_EQ(store.pixelColor(inside_panel), panel_face) << "the panel's face, frame " << i;
    bool painted = false;
    // One pixel that is not black is enough: a starfield is mostly black, and the place of its
    // stars is not fixed here.
    for (int y = below_panel.top(); y <= below_panel.bottom(); ++y)
      for (int x = below_panel.left(); x <= below_panel.right(); ++x) painted |= store.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_TRUE(painted) << "the starfield beside the panel";
  }
}

TEST_F(Picture_And_Sound_Test, TheCrtLookLaysScanlinesOverTheRunningGame) {
  start();
  settings_form->Picture_Scaling_RadioGroup->Set_Item_Index(1);
  settings_form->CRT_Look_CheckBox->Set_Checked(true);
  main->resize(1058, 794);  // one and a half times the design
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  tick(10);
  const QImage shot = main->grab().toImage();
  shot.save(QString::fromStdString(output_path("crt.png")));
  // Every other row of the playfield is shaded: taken together, those rows are clearly darker.
  const QRect area = main->Picture_Area;
  double lit = 0, shaded = 0;
  // Rows are counted from the top of the picture area: rows 0, 2, 4 add to lit and rows 1, 3, 5 to
  // shaded. Over the whole area the game's content evens out between the two sums, so a fall below
  // 80 percent comes from the scanlines.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ((y - area.top()) % 2 ? shaded : lit) += qGray(shot.pixel(x, y));
  EXPECT_GT(lit, 0.0);
  EXPECT_LT(shaded, 0.8 * lit);
}

TEST_F(Picture_And_Sound_Test, FullScreenTogglesWithF11AndComesBackAfterARestart) {
  start();
  main->FormKeyDown(VK_F11);
  EXPECT_TRUE(main->isFullScreen());
  EXPECT_TRUE(main->Full_Screen_Popup_Option->isChecked());
  main->FormKeyDown(VK_Escape);
  EXPECT_TRUE(settings->Paused()) << "ESC still pauses in full screen";
  // Closing the window saves the settings, so the file can be read straight afterwards.
  main->close();
  EXPECT_NE(read_file(scratch.filePath("Orbivar.INI").toStdString()).find("WindowState_Fullscreen=1"),
            std::string::npos);

  // A second cabinet built from the same file plays the part of a restart; full screen can only
  // come from the saved value.
  tear_down();
  build(scratch.filePath("Orbivar.INI").toStdString());
  start();
  EXPECT_TRUE(main->isFullScreen());
  EXPECT_TRUE(main->Full_Screen_Popup_Option->isChecked());
  // Leaves full screen through the menu option, where F11 was used to enter it, so both ways have
  // to keep the window and the check mark in step.
  main->Full_Screen_Popup_Option->trigger();
  EXPECT_FALSE(main->isFullScreen());
  EXPECT_FALSE(main->Full_Screen_Popup_Option->isChecked());
  main->close();
  EXPECT_NE(read_file(scratch.filePath("Orbivar.INI").toStdString()).find("WindowState_Fullscreen=0"),
            std::string::npos);
}

// The share of the picture that is white: a full flash is nearly all of it.
double white_share(const Bitmap& picture) {
  long long white = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) white += picture.pixel(x, y) == White ? 1 : 0;
  return static_cast<double>(white) / (static_cast<double>(picture.width()) * picture.height());
}

// The flash as a player may need it: on as the cabinet had it, a soft edge at most three
// times a second, or off; the game is the same whichever, and a pause never holds one up.
TEST_F(Picture_And_Sound_Test, TheFlashIsOnSoftOrOffAndNeverHeldOverAPause) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  const auto flash_now = [this] {
    engine().Flash_Active = 1;
    engine().Flash_Start_Tick = engine().Now();
  };
  const struct {
    int look;
    double least, most;  // of the picture white while the flash lasts
  } looks[] = {{0, 0.9, 1.0}, {1, 0.0, 0.2}, {2, 0.0, 0.02}};
  for (const auto& l : looks) {
    SCOPED_TRACE(l.look);
    settings_form->Screen_Flash_RadioGroup->Set_Item_Index(l.look);
    tick(20);  // a third of a second since any flash
    flash_now();
    tick();
    const double share = white_share(engine().Back_Buffer_Bitmap);
    EXPECT_GE(share, l.least);
    EXPECT_LE(share, l.most);
  }
  // Soft: flashes five times a second draw at most three a second.
  settings_form->Screen_Flash_RadioGroup->Set_Item_Index(1);
  int drawn = 0;
  for (int t = 0; t < 33; ++t) {  // a second of ticks
    if (t % 6 == 0) flash_now();
    tick();
    drawn += engine().Picture_Flashed() ? 1 : 0;
  }
  EXPECT_LE(drawn, 3);
  EXPECT_GE(drawn, 2);
  // On, a flash at the moment of a pause is gone from the picture at once.
  settings_form->Screen_Flash_RadioGroup->Set_Item_Index(0);
  flash_now();
  tick();
  ASSERT_GT(white_share(engine().Back_Buffer_Bitmap), 0.9);
  main->Pause_Game_ButtonClick();
  EXPECT_LT(white_share(engine().Back_Buffer_Bitmap), 0.1) << "paused, the picture shows no flash";
  save_window_png(*main, "paused-after-flash.png");
  EXPECT_EQ(engine().Flash_Active, 1) << "the game's own flash state is untouched";
}

// The device must be free only while a game runs, is not paused and has sound effects on. The
// steps take away one of these conditions at a time and give it back, and output_held is read
// straight after each, without a tick.
TEST_F(Picture_And_Sound_Test, TheSoundDeviceIsHeldWheneverNoSoundCanPlay) {
  start();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->output_held) << "the demo";
  main->Start_Game_BitBtnClick();
  EXPECT_FALSE(sound->output_held) << "a game with sound";
  main->Pause_Game_ButtonClick();
  EXPECT_TRUE(sound->output_held) << "paused";
  main->Continue_BitBtnClick();
  EXPECT_FALSE(sound->output_held) << "continued";
  settings_form->Enable_Sound_Effects_CheckBox->Set_Checked(false);
  EXPECT_TRUE(sound->output_held) << "sound switched off";
  settings_form->Enable_Sound_Effects_CheckBox->Set_Checked(true);
  EXPECT_FALSE(sound->output_held) << "switched on again mid-game";
  main->Demo_ButtonClick();
  EXPECT_TRUE(sound->output_held) << "back to the demo";
}

TEST_F(Picture_And_Sound_Test, VolumeIsReadClampedAndHeardAtOnce) {
  // Written before start(), so 30 arrives as a loaded value and not through the settings window.
  // The device takes a fraction: 30 percent becomes 0.30.
  write_settings("[Orbivar_Settings]\r\nEffects_Volume_Percent=30\r\n");
  start();
  EXPECT_FLOAT_EQ(sound->volume, 0.30f) << "the loaded value reaches the device";
  main->Start_Game_BitBtnClick();
  settings_form->Effects_Volume_Percent->Set_Value(75);
  EXPECT_FLOAT_EQ(sound->volume, 0.75f) << "mid-game, at once";
  // 250 is cut to 100 in the setting itself and not just on the way to the device, so the stored
  // value and the volume of 1.0 agree.
  settings_form->Effects_Volume_Percent->Set_Value(250);
  EXPECT_EQ(settings_form->Effects_Volume_Percent->Value(), 100);
  EXPECT_FLOAT_EQ(sound->volume, 1.0f);
}

}  // namespace
}  // namespace orbivar::testing

// Pictures that are missing, cut off, damaged or stored top-down, and settings a
// new player may have in the file: each refusal is said once, with its reason,
// and the game goes on without the part it lacks.
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "Cabinet_Fixture.h"
#include "support/Top_Down_Bmp.h"

namespace orbivar::testing {
namespace {

// A file that cannot be opened gives the same empty string as an empty file.
std::string bytes_of(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Builds the cabinet on a program folder of the test's own, so that a single picture can be
// swapped, cut short or left out while the rest stay as generated. Tests that need no changed
// picture skip build_with and use the cabinet the base fixture provides.
class Refused_Pictures : public Cabinet_Test {
 protected:
  // A program folder whose pictures and sounds are the generated ones, except
  // for those `replace` names: given bytes, or missing when the bytes are empty.
  void build_with(const std::map<std::string, std::string>& replace) {
    QDir(program.path()).mkpath("bitmaps");
    QFile::link(QString(ORBIVAR_BUILD_DIR) + "/sounds", program.filePath("sounds"));
    for (const QFileInfo& picture : QDir(QString(ORBIVAR_BUILD_DIR) + "/bitmaps").entryInfoList(QDir::Files)) {
      const QString target = program.filePath("bitmaps/" + picture.fileName());
      const auto replaced = replace.find(picture.fileName().toStdString());
      if (replaced == replace.end()) {
        // Unchanged pictures are links into the build folder. A replaced one is written as a new
        // file and gets no link, because writing through a link would overwrite the generated
        // picture that other tests use.
        QFile::link(picture.absoluteFilePath(), target);
      } else if (!replaced->second.empty()) {
        QFile out(target);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(replaced->second.data(), static_cast<qint64>(replaced->second.size()));
      }
    }
    // The cabinet already standing was built on another program folder, so it is taken down before
    // one is built on this folder. Calls to start() must therefore come after build_with.
    tear_down();
    build(scratch.filePath("Orbivar.INI").toStdString(), {}, program.path().toStdString());
  }
  static std::string generated(const char* name) { return bytes_of(QString(ORBIVAR_BUILD_DIR) + "/bitmaps/" + name); }
  QTemporaryDir program;
};

// Loads one picture per case into a bare label. A taken picture must give no message and the right
// pixels; a refused one must give exactly one message that begins with the expected reason.
TEST_F(Refused_Pictures, CabinetPicturesAreTakenOrRefusedWithTheirReason) {
  const std::string whole = generated("Start_Game_Button.bmp");
  std::string damaged = whole;
  // The BMP file header takes 14 bytes, so offset 14 holds the size field of the information
  // header, stored low byte first. The length 4 is passed because the literal contains zero bytes,
  // at which a plain C string would end.
  damaged.replace(14, 4, std::string("\x07\0\0\0", 4));  // an information header 7 bytes long
  struct Case {
    const char* what;
    std::string bytes;    // empty: no file
    std::string message;  // empty: taken
  } cases[] = {
      {"top-down", top_down(whole), ""},
      {"truncated", whole.substr(0, whole.size() / 2),
       "Load_Image_From_File - Error: The following file could not be loaded (the file is truncated) : "},
      {"damaged", damaged,
       "Load_Image_From_File - Error: The following file could not be loaded (the BMP header is damaged) : "},
      {"missing", "", "Load_Image_From_File - Error: The following file does NOT exist : "},
      {"empty", "", "Load_Image_From_File - Error: The following file could not be loaded (the file is empty) : "},
      // Opened without blocking: a FIFO with no writer must not hang start-up.
      {"fifo", "",
       "Load_Image_From_File - Error: The following file could not be loaded (it is not a regular file) : "},
      {"folder", "", "Load_Image_From_File - Error: The following file could not be loaded (it is a folder) : "},
      {"zero_link", "",
       "Load_Image_From_File - Error: The following file could not be loaded (it is not a regular file) : "},
  };
  std::map<std::string, std::string> files;
  for (const Case& c : cases) files[std::string(c.what) + ".bmp"] = c.bytes;
  build_with({});
  const auto place = [this](const char* name) { return program.filePath(QString("bitmaps/") + name).toStdString(); };
  // Opening for writing creates the file, and the temporary QFile closes it at once, leaving it
  // with zero bytes.
  QFile(QString::fromStdString(place("empty.bmp"))).open(QIODevice::WriteOnly);
  ASSERT_EQ(::mkfifo(place("fifo.bmp").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(place("folder.bmp").c_str(), 0755), 0);
  // Reading /dev/zero does not come to an end, so this must be refused by the kind of file the
  // link leads to, not by what is read from it.
  ASSERT_EQ(::symlink("/dev/zero", place("zero_link.bmp").c_str()), 0);
  for (const auto& [name, bytes] : files) {
    // Cases without bytes are skipped: "missing" has to stay absent, the others were made above,
    // and opening the FIFO for writing would block because it has no reader.
    if (bytes.empty()) continue;
    QFile out(program.filePath(QString::fromStdString("bitmaps/" + name)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  for (const Case& c : cases) {
    // Cleared for each case, so the count below covers this load alone.
    messages.entries.clear();
    QLabel probe;
    // The path has a backslash and a capital B although the folder on disk is "bitmaps", so the
    // top-down case also shows that such a path is resolved.
    const bool taken = main->Load_Image_From_File(&probe, "Bitmaps\\" + std::string(c.what) + ".bmp");
    EXPECT_EQ(taken, c.message.empty()) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(messages.entries.empty()) << c.what;
      ASSERT_FALSE(probe.pixmap().isNull()) << c.what;
      const QImage shown = probe.pixmap().toImage();
      // The expected image comes from the unchanged picture: a top-down copy must show the same
      // way up. Both are converted to one pixel format so that only the colours are compared.
      const QImage expected = QImage::fromData(QByteArray::fromStdString(whole), "BMP");
      EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32)) << c.what;
      continue;
    }
    ASSERT_EQ(messages.entries.size(), 1u) << c.what;
    // rfind with position 0 returns 0 only if the text starts with the message; the file's path
    // may follow it.
    EXPECT_EQ(messages.entries[0].text.rfind(c.message, 0), 0u) << messages.entries[0].text;
  }
}

TEST_F(Refused_Pictures, TopDownSpritePicturesAndBackgroundLoad) {
  build_with(
      {{"Rocket.bmp", top_down(generated("Rocket.bmp"))}, {"background.bmp", top_down(generated("background.bmp"))}});
  start();
  EXPECT_EQ(errors(), 0) << (messages.entries.empty() ? "" : messages.entries[0].text);
  EXPECT_NE(types().Player_1_Ship_Type, 0);
}

TEST_F(Refused_Pictures, ARefusedRocketIsReportedOnceAndTheGameGoesOn) {
  const std::string rocket = generated("Rocket.bmp");
  // Dropping the last 100 bytes leaves the header whole but the pixel data short, which is
  // reported as a truncated file.
  build_with({{"Rocket.bmp", rocket.substr(0, rocket.size() - 100)}});
  start();
  ASSERT_EQ(errors(), 1);
  EXPECT_NE(messages.entries[0].text.find("Rocket.bmp\" could not be found / loaded."), std::string::npos);
  EXPECT_NE(messages.entries[0].text.find("(the file is truncated)"), std::string::npos) << messages.entries[0].text;
  main->Start_Game_BitBtnClick();
  tick(100);
  EXPECT_EQ(errors(), 1);
}

// The score labels are read once, at start-up: a missing one is said then, once, and its
// game type keeps the labels shown before while the others still change with the type.
TEST_F(Refused_Pictures, AMissingLabelPictureIsSaidOnceAtStartUp) {
  build_with({{"Rocket_Saucer_Time_Labels_2pVsS.bmp", ""}});
  start();
  ASSERT_EQ(errors(), 1);
  EXPECT_NE(messages.entries[0].text.find("Rocket_Saucer_Time_Labels_2pVsS.bmp"), std::string::npos);
  const auto shown = [this] {
    return main->Rocket_Saucer_Time_Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage one_player = shown();
  settings_form->Next_Game_Type_RadioGroup->Set_Item_Index(1);
  for (int game = 0; game < 2; ++game) {
    main->Start_Game_BitBtnClick();
    tick(3);
  }
  EXPECT_EQ(errors(), 1);
  EXPECT_EQ(main->Game_Mode(), Mode_Co_Op);
  EXPECT_EQ(shown(), one_player);
  settings_form->Next_Game_Type_RadioGroup->Set_Item_Index(2);
  main->Start_Game_BitBtnClick();
  const QImage deathmatch(QStringLiteral(ORBIVAR_BUILD_DIR "/bitmaps/Rocket_Saucer_Time_Labels_pVsp.bmp"));
  EXPECT_EQ(shown(), deathmatch.convertToFormat(QImage::Format_RGB32));
}

// An empty saucer picture leaves the formation without a type: each placement
// would add a sprite of type 0. The cause is told once, with the file's name.
TEST_F(Refused_Pictures, AnEmptySaucerPictureIsToldOnceNamingTheFile) {
  build_with({{"Saucer.bmp", std::string()}});
  // The empty string made build_with leave the picture out; creating it here with no bytes gives
  // "the file is empty" instead of a missing file.
  QFile(program.filePath("bitmaps/Saucer.bmp")).open(QIODevice::WriteOnly);
  start();
  tick(600);
  main->resize(640, 480);
  main->FormResize();
  tick(10);
  // Counts how often each text was said. Different messages may appear, but none twice, and one of
  // them must name the picture and the reason.
  std::map<std::string, int> said;
  for (const auto& entry : messages.entries) ++said[entry.text];
  ASSERT_FALSE(said.empty());
  bool named = false;
  for (const auto& [text, count] : said) {
    EXPECT_EQ(count, 1) << text;
    named = named || text.find(
                         "Saucer.bmp\" could not be found / loaded.  Please check the file exists and try "
                         "again.  (the file is empty)") != std::string::npos;
  }
  EXPECT_TRUE(named);
}

TEST_F(Refused_Pictures, WithoutPlayerTwosPictureCoOpRunsWithoutRepeatedBoxes) {
  // Empty bytes mean that the picture is missing from the folder.
  build_with({{"Rocket_2.bmp", ""}});
  start();
  ASSERT_EQ(errors(), 1);
  settings->Set_Next_Game_Type(1);
  main->Start_Game_BitBtnClick();
  ASSERT_EQ(main->Game_Mode(), Mode_Co_Op);
  tick(250);  // 7.5 s: three of player 2's would-be returns
  // Still the one message from start-up: player 2's failed returns must add none.
  EXPECT_EQ(errors(), 1);
  EXPECT_EQ(main->Game_Mode(), Mode_Co_Op);
}

TEST_F(Refused_Pictures, AFormationLargerThanTheTableIsToldOnceAndFillsIt) {
  start();
  messages.entries.clear();
  // Asking for 1000 saucers overruns the sprite table: it is filled up to Max_Sprites_On_Screen
  // and a single message tells of the rest.
  settings_form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(1000);
  EXPECT_EQ(errors(), 1);
  EXPECT_EQ(engine().Sprites_On_Screen_Count, Max_Sprites_On_Screen);
  main->Draw_Enemy_Ships_On_Screen_ButtonClick();
  EXPECT_EQ(errors(), 1) << "the same cause is told once a run";
}

TEST_F(Refused_Pictures, NoGameTypeChosenStartsTheFirst) {
  start();
  // With -1 no game type is selected. Starting falls back to index 0, the one-player game, and the
  // setting itself then reads 0.
  settings->Set_Next_Game_Type(-1);
  main->Start_Game_BitBtnClick();
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  tick_until_rocket();
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Player_1_Ship_Type), 1);
  EXPECT_EQ(settings->Next_Game_Type(), 0);
}

TEST_F(Refused_Pictures, PausePanelCaptionsFitTheirButtonsOnASmallWindow) {
  start();
  for (const QSize size : {QSize(160, 120), QSize(240, 180), QSize(360, 280), QSize(640, 480), QSize(705, 529)}) {
    main->resize(size);
    // Called directly, so the layout does not depend on when Qt delivers the resize event.
    main->FormResize();
    for (QPushButton* button : main->Pause_Game_GroupBox->findChildren<QPushButton*>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      // The style reports the width left for the caption inside the button's frame, which is less
      // than the button's own width. The caption is measured in the button's current font, so a
      // font too large for a small window fails here.
      const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), room)
          << button->text().toStdString() << " at " << size.width() << "x" << size.height();
    }
  }
}

}  // namespace
}  // namespace orbivar::testing

// The game in other languages: a German desktop gets German windows, and a
// pseudo-language 40 % longer than English, accented, shows that no window cuts a
// caption short (the pictures are in build/test-output/pseudo-*.png).
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "Cabinet_Fixture.h"
#include "net/Join_Code.h"
#include "net/Turn_Relay.h"
#include "platform/Data_Files.h"
#include "platform/widgets/Qt_Messages.h"
#include "platform/widgets/Translations.h"
#include "settings/Help_Window.h"
#include "settings/Settings_Scan.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Join_Window.h"
#include "shell/Net_Reasons.h"
#include "shell/Scan_Feedback.h"
#include "shell/Version.h"

namespace orbivar::testing {
namespace {

// Every letter accented, every text 40 % longer and in brackets, so a text that
// missed the translation stands out and a long language's room is tried. Place
// markers (%1), line breaks and the spaces around a caption are kept.
QString pseudo(const QString& source) {
  static const QString plain = "aeiouycnsgzAEIOUYCNSGZ";
  static const QString accented = QString::fromUtf8("åéîøüýçñšĝžÅÉÎØÜÝÇÑŠĜŽ");
  const qsizetype first = source.indexOf(QRegularExpression("\\S"));
  if (first < 0) return source;
  const qsizetype last = source.lastIndexOf(QRegularExpression("\\S"));
  const QString core = source.mid(first, last - first + 1);
  QString out;
  for (qsizetype i = 0; i < core.size(); ++i) {
    if (core[i] == '%' && i + 1 < core.size() && core[i + 1].isDigit()) {
      out += core.mid(i++, 2);
      continue;
    }
    const qsizetype at = plain.indexOf(core[i]);
    out += at >= 0 ? accented[at] : core[i];
  }
  const qsizetype padding = std::max<qsizetype>(1, (core.size() * 4 + 9) / 10 - 2);
  return source.left(first) + "[" + out + QString(padding, '~') + "]" + source.mid(last + 1);
}

class Pseudo_Translator final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return source && *source ? pseudo(QString::fromUtf8(source)) : QString();
  }
};

// What a window shows cut short: a label whose text needs more than its room, a
// button smaller than it asks to be, a group title or tab wider than its box.
std::vector<std::string> cut_captions(QWidget& window) {
  std::vector<std::string> cut;
  const auto report = [&cut](const QWidget& w, const QString& text, QSize need, QSize room) {
    cut.push_back((w.objectName().isEmpty() ? std::string(w.metaObject()->className()) : w.objectName().toStdString()) +
                  " \"" + text.toStdString() + "\" needs " + std::to_string(need.width()) + "x" +
                  std::to_string(need.height()) + ", has " + std::to_string(room.width()) + "x" +
                  std::to_string(room.height()));
  };
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(&window) && w != &window) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) continue;
      const QRect room =
          label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
      const QSize need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()) - 2 * label->margin())
                                           : label->fontMetrics().size(0, label->text());
      if (need.width() > room.width() || need.height() > room.height()) report(*w, label->text(), need, room.size());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().isEmpty()) continue;
      // A push or tool button's text within its frame (a style's extra padding is no cut);
      // a check box or radio button with its mark, as it asks to be.
      const bool framed = qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w);
      const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
      const QSize need = framed ? QSize(text.width() + 4, text.height()) : button->sizeHint();
      if (need.width() > button->width() || need.height() > button->height())
        report(*w, button->text(), need, button->size());
      // A button pushed past its window's edge is cut however large it is.
      const QRect in_window(button->mapTo(&window, QPoint(0, 0)), button->size());
      if (!window.rect().contains(in_window))
        report(*w, button->text() + " (outside the window)", in_window.size(), window.size());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      const int need = group->fontMetrics().horizontalAdvance(group->title()) + 8;
      if (!group->title().isEmpty() && need > group->width()) report(*w, group->title(), {need, 0}, group->size());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      // The page's own padding (5 pixels a side) around its name.
      for (int i = 0; i < tabs->count(); ++i)
        if (const int need = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + 10;
            tabs->tabRect(i).width() < need)
          report(*w, tabs->tabText(i), {need, 0}, tabs->tabRect(i).size());
    }
  }
  return cut;
}

std::string listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

class Language_Test : public Cabinet_Test {
 protected:
  // The cabinet in a game, so that the panel, the question and the switch page can open over it.
  void start_game() {
    start();
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
  }

  void check_window(QWidget& window, const std::string& picture) {
    QCoreApplication::processEvents();
    save_window_png(window, picture);
    EXPECT_EQ(listed(cut_captions(window)), "") << picture;
    if (pseudo_language) {
      EXPECT_EQ(listed(untranslated_buttons(window)), "") << picture;
    }
  }

  // In the pseudo-language every button that says words says them accented, in brackets
  // (an address or a number is no word to translate).
  static std::vector<std::string> untranslated_buttons(QWidget& window) {
    std::vector<std::string> plain;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      const QString text = button->text();
      if (!button->isVisibleTo(&window) || !text.contains(QRegularExpression("[A-Za-z]")) || text.contains('['))
        continue;
      plain.push_back(button->objectName().toStdString() + " \"" + text.toStdString() + "\"");
    }
    return plain;
  }

  // Every window a player meets, each checked and photographed.
  void check_every_window(const std::string& prefix) {
    messages.leave_checked = {true};
    start_game();
    check_window(*main, prefix + "cabinet.png");
    main->FormKeyDown(VK_Escape);
    ASSERT_FALSE(main->Pause_Game_GroupBox->isHidden());
    check_window(*main, prefix + "panel.png");
    main->Exit_Popup_OptionClick();
    ASSERT_FALSE(main->Confirm_Leave_GroupBox->isHidden());
    check_window(*main, prefix + "question.png");
    main->FormKeyDown(VK_Escape);  // No
    main->Open_Switch_Settings();
    ASSERT_FALSE(main->Switch_Settings_GroupBox->isHidden());
    check_window(*main, prefix + "switch-page.png");
    main->Move_Pause_Highlight(Switch_Page_More_Button);
    press_switch();
    ASSERT_FALSE(main->Switch_More_GroupBox->isHidden());
    check_window(*main, prefix + "switch-page-more.png");

    settings_form->show();
    for (int page = 0; page < settings_form->Settings_PageControl->count(); ++page) {
      settings_form->Set_Active_Page_Index(page);
      check_window(*settings_form, prefix + "settings-" + std::to_string(page) + ".png");
    }
    check_scanning_boxes(prefix);
    keyboard->show();
    check_window(*keyboard, prefix + "key-capture.png");
    keyboard->hide();
    settings_form->P1_One_Button_Game_CheckBox->Set_Checked(true);
    settings_form->Help_BitBtn->click();
    ASSERT_NE(settings_form->Help_Window_Shown(), nullptr);
    check_window(*settings_form->Help_Window_Shown(), prefix + "help.png");
    check_window(*splash, prefix + "splash.png");
    check_start_up_box(prefix + "start-up-box.png");
    check_join_window(prefix + "join.png");
  }

  bool pseudo_language = false;  // every text goes through the pseudo-language

  // A press of the switch on the lit button, as the tick sees it.
  void press_switch() {
    keys.press(VK_Space);
    tick();
    keys.release(VK_Space);
    tick();
  }

  // The boxes the switch works the settings window by: a number's actions under the
  // longest title (the switch's own setting), a choice's, and the question Join asks.
  void check_scanning_boxes(const std::string& prefix) {
    Settings_Scan& scan = settings_form->Scan();
    const auto open_page_of = [this](QWidget* control) {
      QTabWidget& pages = *settings_form->Settings_PageControl;
      for (int page = 0; page < pages.count(); ++page)
        if (pages.widget(page)->isAncestorOf(control)) settings_form->Set_Active_Page_Index(page);
    };
    const std::pair<QWidget*, const char*> controls[] = {
        {settings_form->Switch_Scan_Millisec_SpinEdit, "settings-number-actions.png"},
        {settings_form->Screen_Flash_RadioGroup, "settings-choice-actions.png"},
    };
    for (const auto& [control, picture] : controls) {
      open_page_of(control);
      scan.to_actions(control);
      ASSERT_FALSE(scan.Action_Panel->isHidden()) << picture;
      check_window(*settings_form, prefix + picture);
    }
    scan.to_tabs();
    settings_form->Net_Join_BitBtn->click();
    ASSERT_EQ(scan.level(), Settings_Scan::Level::Question);
    check_window(*settings_form, prefix + "settings-question.png");
    scan.Question_No->click();
  }

  // The join window while it tries a host that never answers (on this machine), Cancel lit.
  void check_join_window(const std::string& picture) {
    Join_Window join(main.get(), messages);
    join.Open("127.0.0.1:9", "ORBIT7", {"192.0.2.1:47600", "198.51.100.7:47600"});
    join.Join();
    ASSERT_TRUE(join.Trying());
    check_window(join, picture);
    join.Cancel();
  }

  // The start-up message in the game's own box, with its box to tick.
  void check_start_up_box(const std::string& picture) {
    ASSERT_FALSE(messages.entries.empty());
    const std::string text = messages.entries.front().text;
    Qt_Messages boxes;
    bool shown_box = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown_box = box->checkBox() != nullptr && box->checkBox()->isChecked();
      check_window(*box, picture);
      box->checkBox()->setChecked(false);
      box->accept();
    });
    bool again = true;
    boxes.show_with_check(Message_Kind::Information, text, messages.check_captions.front(), again);
    EXPECT_TRUE(shown_box) << "the box comes ticked";
    EXPECT_FALSE(again) << "unticked in the box, the message stays away";
  }
};

// The yardstick itself: the English windows have nothing cut short.
TEST_F(Language_Test, TheEnglishWindowsCutNoCaption) { check_every_window("english-"); }

TEST_F(Language_Test, ALanguageFortyPercentLongerFitsInEveryWindow) {
  Pseudo_Translator translator;
  QCoreApplication::installTranslator(&translator);
  pseudo_language = true;
  build(scratch.filePath("Pseudo.INI").toStdString());
  check_every_window("pseudo-");
  // A text that bypassed the translation shows as plain English among the accents.
  for (QWidget* window : {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(settings_form.get())})
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty() || !button->isVisibleTo(window)) continue;
      EXPECT_TRUE(button->text().contains('['))
          << button->objectName().toStdString() << " \"" << button->text().toStdString() << "\"";
    }
  tear_down();
  QCoreApplication::removeTranslator(&translator);
}

// As main does it: the desktop's language picks the catalogue beside the program,
// and every window holds its German captions whole.
TEST_F(Language_Test, AGermanDesktopGetsGermanWindows) {
  qputenv("LC_ALL", "de_DE.UTF-8");
  qunsetenv("LANGUAGE");
  if (!QLocale::system().uiLanguages().value(0).startsWith("de"))
    GTEST_SKIP() << "the application's locale was read before the test could set it";
  ASSERT_EQ(Install_Translations(ORBIVAR_BUILD_DIR, {}), "de");
  build(scratch.filePath("German.INI").toStdString());
  check_every_window("german-");
  EXPECT_EQ(main->windowTitle(), QString("Orbivar - v%1 - Ein-Schalter-Ausgabe").arg(Orbivar_Version));
  EXPECT_EQ(main->Pause_Buttons[0]->text(), "Weiter");
  EXPECT_EQ(main->Pause_Game_GroupBox->title(), " Pause : ");
  EXPECT_EQ(settings_form->Settings_PageControl->tabText(0), "Allgemein");
  EXPECT_EQ(settings_form->Player_1_Rotate_Clockwise_StaticText->Caption(), "Leertaste") << "key names too";
  ASSERT_FALSE(messages.entries.empty());
  EXPECT_NE(messages.entries.front().text.find("Diese „besondere“ Ausgabe"), std::string::npos)
      << messages.entries.front().text;
  EXPECT_NE(messages.entries.front().text.find("die Taste „Leertaste“"), std::string::npos);
  EXPECT_EQ(messages.check_captions.front(), "Diese Meldung beim Start zeigen");
  // The cabinet's painted words too: its pictures with words are the German ones drawn for it.
  const auto shown = [](const QLabel& image) { return image.pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
  const auto drawn = [](const char* path) {
    return QImage(QString(ORBIVAR_BUILD_DIR) + "/bitmaps/" + path).convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(shown(*main->Attraction_Panel_Image), drawn("de/Attraction_Panel.bmp"));
  EXPECT_NE(shown(*main->Attraction_Panel_Image), drawn("Attraction_Panel.bmp"));
  EXPECT_EQ(shown(*main->Start_Button_Image), drawn("de/Start_Game_Button.bmp"));
  EXPECT_EQ(shown(*main->Rocket_Saucer_Time_Image), drawn("de/Rocket_Saucer_Time_Labels_1pVsS.bmp"));
  // A picture with no German drawing of its own is the one named.
  EXPECT_EQ(Picture_In_Spoken_Language(Data_Files(ORBIVAR_BUILD_DIR), "Bitmaps\\tv_screen.bmp"),
            Data_Files(ORBIVAR_BUILD_DIR).resolve("Bitmaps\\tv_screen.bmp"));
}

// As --lang es does it, whatever the desktop speaks.
TEST_F(Language_Test, TheChosenLanguageIsSpokenInEveryWindow) {
  ASSERT_EQ(Install_Translations(ORBIVAR_BUILD_DIR, "es"), "es");
  build(scratch.filePath("Spanish.INI").toStdString());
  check_every_window("spanish-");
  EXPECT_EQ(main->Pause_Buttons[0]->text(), "Seguir");
  EXPECT_EQ(settings_form->Settings_PageControl->tabText(2), "Platillo");
  EXPECT_EQ(main->Switch_Settings_Buttons[0]->text(), "Volver");
  // What is said goes through the catalogue too: a result, a short caption, a page's title.
  EXPECT_EQ(Result_Of_Game(Mode_Deathmatch, 12, 8).spoken, "Gana el jugador 1, 12 a 8");
  EXPECT_EQ(Spoken_Caption(*main->Switch_More_Buttons[1]), "Sonido no") << "what a press on the sound does";
  EXPECT_EQ(main->Switch_More_GroupBox->property("Spoken_Title").toString(), "Más");
  EXPECT_EQ(Install_Translations(ORBIVAR_BUILD_DIR, "en"), "en") << "English needs no catalogue";
}

// Each catalogue holds every text: a missing one would show English among German.
TEST(Catalogues, GermanAndSpanishTranslateEveryText) {
  ensure_application();
  for (const char* language : {"de", "es"}) {
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QString(ORBIVAR_BUILD_DIR) + "/translations/orbivar_" + language + ".qm")) << language;
    QFile source(QString(ORBIVAR_SOURCE_DIR) + "/translations/orbivar_" + language + ".ts");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(source.readAll());
    // Each text still to translate, named, so the failure says what to do.
    const QRegularExpression unfinished("<source>([^<]*)</source>\\s*<translation type=\"unfinished\"");
    std::string waiting;
    for (auto match = unfinished.globalMatch(ts); match.hasNext();)
      waiting += "\n  " + match.next().captured(1).toStdString();
    EXPECT_EQ(waiting, "") << language << ": translate these in translations/orbivar_" << language
                           << ".ts (scripts/update-translations added them)";
    EXPECT_EQ(catalogue.translate("Settings", "Rocket"), language == std::string("de") ? "Rakete" : "Cohete");
    EXPECT_EQ(catalogue.translate("Settings", "Saucer"), language == std::string("de") ? "Untertasse" : "Platillo");
  }
}

// The network layer's reasons, as it words them, reach a German player in German with their
// addresses, codes and seconds; a reason it does not know goes as it came.
TEST(Catalogues, NetworkReasonsAreToldInTheGamesLanguage) {
  ensure_application();
  QTranslator german;
  ASSERT_TRUE(german.load(QString(ORBIVAR_BUILD_DIR) + "/translations/orbivar_de.qm"));
  QCoreApplication::installTranslator(&german);
  std::string port_error, code_error, relay_error;
  EXPECT_FALSE(net::parse_net_address("10.0.0.2:70000", true, port_error));
  EXPECT_FALSE(net::parse_join_code("ab", code_error));
  EXPECT_FALSE(net::parse_relay_account("nobody", relay_error));
  const std::pair<std::string, std::string> cases[] = {
      {port_error, "der Port 70000 liegt außerhalb des Bereichs (1 bis 65535)"},
      {code_error, "„ab“ ist kein Beitrittscode (4 bis 32 Buchstaben oder Ziffern)"},
      {relay_error, "„nobody“ ist kein Relay der Form BENUTZER@RECHNER:PORT"},
      {"No host answered at 10.0.0.2:47600 within 10 s",
       "Kein Gastgeber hat unter 10.0.0.2:47600 innerhalb von 10 s geantwortet"},
      {"No host answered at 10.0.0.2:47600 through the relay within 10 s",
       "Kein Gastgeber hat unter 10.0.0.2:47600 über das Relay innerhalb von 10 s geantwortet"},
      {"The host did not take the join code ORBIT8: ask the host for it again",
       "Der Gastgeber hat den Beitrittscode ORBIT8 nicht angenommen: frag den Gastgeber noch einmal danach"},
      {"Player 1 has left", "Spieler 1 ist gegangen"},
      {"The games went out of step at tick 120", "Die Spiele liefen bei Takt 120 auseinander"},
      // A typed address that holds a place marker of its own keeps it as typed.
      {"The address '%2x' is not known", "Die Adresse „%2x“ ist nicht bekannt"},
      {"The host already has a second player, and more", "The host already has a second player, and more"},
      {"", ""},
  };
  for (const auto& [english, in_german] : cases) EXPECT_EQ(Net_Reason_Text(english), in_german) << english;
  QCoreApplication::removeTranslator(&german);
}

TEST(Catalogues, LanguageCodesNameTheGamesLanguagesOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"de", "de"}, {"de_DE", "de"}, {"de-AT", "de"}, {"es_ES.UTF-8", "es"}, {"ES", "es"}, {"en_GB", "en"},
      {"fr", ""},   {"", ""},        {"C", ""},       {"deutsch", ""},
  };
  for (const auto& [code, language] : cases) EXPECT_EQ(Game_Language_Of(code), language) << code;
}

}  // namespace
}  // namespace orbivar::testing

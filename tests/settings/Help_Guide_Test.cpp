// The help window over guides made to hang it or swamp it: pictures that are
// FIFOs, devices, huge files or declare huge sizes, a guide too large, pages
// nested far too deep. Each is refused, naming the file and the reason, or shown
// with the rest of the guide; a hang would show as this program's timeout.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QTextCursor>
#include "settings/Guide_Html.h"

#include <QPushButton>
#include <QRegularExpression>

#include "platform/widgets/Translations.h"
#include "settings/Help_Window.h"
#include "settings/Settings_Fixture.h"

namespace orbivar::testing {
namespace {

void put(const QString& path, const std::string& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A file of that many bytes that takes no room on the disk.
void put_sparse(const QString& path, qint64 bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(bytes));
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

void put_big_endian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void put_little_endian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG whose header, checksums and all, declares the size, and no pixels.
std::string png_declaring(std::uint32_t width, std::uint32_t height) {
  std::string header = "IHDR";
  put_big_endian(header, width);
  put_big_endian(header, height);
  header += std::string("\x08\x02\x00\x00\x00", 5);
  std::string png = "\x89PNG\r\n\x1a\n";
  put_big_endian(png, 13);
  png += header;
  put_big_endian(png, crc32(header));
  put_big_endian(png, 0);  // an empty data chunk: the header is read up to the first one
  png += "IDAT";
  put_big_endian(png, crc32("IDAT"));
  png += std::string("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12);
  return png;
}

std::string bmp_declaring(std::uint32_t width, std::uint32_t height) {
  std::string bmp = "BM";
  put_little_endian(bmp, 54, 4);
  put_little_endian(bmp, 0, 4);
  put_little_endian(bmp, 54, 4);
  put_little_endian(bmp, 40, 4);
  put_little_endian(bmp, width, 4);
  put_little_endian(bmp, height, 4);
  put_little_endian(bmp, 1, 2);
  put_little_endian(bmp, 24, 2);
  bmp += std::string(24, '\0');
  return bmp;
}

std::string png_data_url(std::uint32_t width, std::uint32_t height) {
  return "data:image/png;base64," + QByteArray::fromStdString(png_declaring(width, height)).toBase64().toStdString();
}

std::string guide(const std::string& body) {
  return "<html><body><h1>Start of the guide</h1><p><img src=\"cabinet.png\"></p>" + body +
         "<p>End of the guide</p></body></html>";
}

class Help_Guide : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }

  // A copy of the real guide's folder under `name`, its page replaced by `html`.
  QString guide_folder(const QString& name, const std::string& html) {
    const QString help = scratch.filePath(name + "/help");
    QDir().mkpath(help);
    EXPECT_TRUE(QFile::copy(QString(ORBIVAR_BUILD_DIR) + "/help/cabinet.png", help + "/cabinet.png"));
    if (!html.empty()) put(help + "/Orbivar.html", html);
    return help;
  }

  QTemporaryDir scratch;
};

TEST_F(Help_Guide, HostileGuidesAreRefusedOrShownWithTheRestOfTheGuide) {
  const QImage cabinet(QString(ORBIVAR_BUILD_DIR) + "/help/cabinet.png");
  ASSERT_FALSE(cabinet.isNull());
  struct Case {
    const char* what;
    std::string html;  // empty: `make` writes the page
    std::function<void(const QString& help)> make;
    bool shown;
    std::string said;       // in the one problem told, after the file's name; empty: nothing told
    std::string named;      // the file named; the guide's page when empty
    std::string deep_text;  // text of the deep part, still shown
  } cases[] = {
      {"a FIFO picture", guide("<img src=\"fifo.png\">"),
       [](const QString& help) { ASSERT_EQ(::mkfifo((help + "/fifo.png").toLocal8Bit().constData(), 0644), 0); }, true,
       " (it is not a regular file)", "fifo.png", ""},
      {"a device picture", guide("<img src=\"/dev/zero\">"), {}, true, " (it is not a regular file)", "/dev/zero", ""},
      {"a picture of more than 16 MB", guide("<img src=\"big.png\">"),
       [](const QString& help) { put_sparse(help + "/big.png", 17 * 1024 * 1024); }, true,
       " (the file is larger than 16 MB)", "big.png", ""},
      {"a PNG declaring 100,000 x 100,000 pixels", guide("<img src=\"huge.png\">"),
       [](const QString& help) { put(help + "/huge.png", png_declaring(100000, 100000)); }, true,
       " (it declares 100000 x 100000 pixels, more than 8192 x 8192)", "huge.png", ""},
      {"a BMP one pixel too wide", guide("<img src=\"wide.bmp\">"),
       [](const QString& help) { put(help + "/wide.bmp", bmp_declaring(8193, 1)); }, true,
       " (it declares 8193 x 1 pixels, more than 8192 x 8192)", "wide.bmp", ""},
      {"a picture inside the page",
       guide("<img src=\"" + png_data_url(100000, 100000) + "\">"),
       {},
       true,
       " (it is not a file on this computer)",
       "data:",
       ""},
      // The guide keeps its style inside: a style sheet it names is never read.
      {"20,000 empty tags the viewer would take for containers",
       guide(repeated("<link><input><col>", 7000)),
       {},
       true,
       "",
       "",
       ""},
      {"a style sheet from a device", guide("<link rel=\"stylesheet\" href=\"/dev/zero\">"), {}, true, "", "", ""},
      {"a missing picture",
       guide("<img src=\"missing.png\">"),
       {},
       true,
       " (the file does not exist)",
       "missing.png",
       ""},
      {"tables 20,000 deep",
       guide(repeated("<table><tr><td>", 20000) + "deep inside" + repeated("</td></tr></table>", 20000)),
       {},
       true,
       " nests its parts more than 32 deep (or its tables more than 4)",
       "",
       "deep inside"},
      {"tables 20,000 deep and never closed",
       guide(repeated("<table><tr><td>", 20000) + "deep inside"),
       {},
       true,
       " nests its parts more than 32 deep (or its tables more than 4)",
       "",
       "deep inside"},
      {"blocks and lists 20,000 deep",
       guide(repeated("<div><ul><li><blockquote>", 5000) + "deep inside"),
       {},
       true,
       " nests its parts more than 32 deep (or its tables more than 4)",
       "",
       "deep inside"},
      // What HTML closes by itself is not nesting: nothing is cut or told.
      {"paragraphs, items and cells never closed",
       guide(repeated("<p>para", 5000) + "<ul>" + repeated("<li>item", 5000) + "</ul><table>" +
             repeated("<tr><td>cell", 5000) + "</table><p>deep inside"),
       {},
       true,
       "",
       "",
       "deep inside"},
      {"a quote hiding tags",
       guide("<b title='" + repeated("<div>", 20000) + "'>deep inside</b>"),
       {},
       true,
       "",
       "",
       "deep inside"},
      {"a guide of 122 MB", "", [](const QString& help) { put_sparse(help + "/Orbivar.html", 122 * 1024 * 1024); },
       false, " could not be shown (the file is larger than 4 MB)", "", ""},
      {"a FIFO for the guide", "",
       [](const QString& help) { ASSERT_EQ(::mkfifo((help + "/Orbivar.html").toLocal8Bit().constData(), 0644), 0); },
       false, " could not be shown (it is not a regular file)", "", ""},
      {"a folder for the guide", "", [](const QString& help) { QDir().mkpath(help + "/Orbivar.html"); }, false,
       " could not be shown (it is a folder)", "", ""},
  };
  const QString good = guide_folder("good", guide("<p>The good guide</p>"));
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString help = guide_folder(QString::number(++number), c.html);
    if (c.make) c.make(help);
    Help_Window window;
    ASSERT_TRUE(window.Load_Guide(good + "/Orbivar.html").shown);
    const std::string page = (help + "/Orbivar.html").toStdString();
    const Guide_Load load = window.Load_Guide(help + "/Orbivar.html");
    window.show();
    QCoreApplication::processEvents();  // drawn, as the player sees it
    EXPECT_EQ(load.shown, c.shown);
    if (c.said.empty()) {
      EXPECT_TRUE(load.problems.empty()) << load.problems.front();
    } else {
      ASSERT_EQ(load.problems.size(), 1u);
      const std::string& told = load.problems.front();
      EXPECT_NE(told.find("\"" + page + "\""), std::string::npos) << told;
      const std::string named =
          c.named.empty() ? page
                          : (c.named[0] == '/' || c.named == "data:" ? c.named : (help + "/").toStdString() + c.named);
      EXPECT_NE(told.find("\"" + named), std::string::npos) << told;
      EXPECT_NE(told.find(c.said), std::string::npos) << told;
    }
    const QString text = window.Browser->toPlainText();
    if (!c.shown) {
      EXPECT_TRUE(text.contains("The good guide")) << "the window keeps what it showed";
      continue;
    }
    EXPECT_TRUE(text.contains("Start of the guide"));
    EXPECT_TRUE(text.contains("End of the guide"));
    EXPECT_TRUE(text.contains(QString::fromStdString(c.deep_text)));
    const QVariant picture = window.Browser->loadResource(QTextDocument::ImageResource, QUrl("cabinet.png"));
    EXPECT_EQ(picture.value<QImage>().size(), cabinet.size()) << "the guide's own picture is shown";
  }
}

// The bounds change nothing of the game's own guide: the viewer shows the same
// text, tables and pictures as from the file itself, and tells nothing.
TEST_F(Help_Guide, TheGamesOwnGuideIsShownAsWritten) {
  const QString built = QString(ORBIVAR_BUILD_DIR) + "/help/Orbivar.html";
  QFile file(built);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QTextDocument direct;
  direct.setHtml(QString::fromUtf8(file.readAll()));
  Help_Window window;
  const Guide_Load load = window.Load_Guide(built);
  ASSERT_TRUE(load.shown);
  EXPECT_TRUE(load.problems.empty()) << load.problems.front();
  const auto shape = [](QTextDocument& document) {
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        pictures += fragment.fragment().charFormat().isImageFormat();
    std::function<int(const QTextFrame*)> tables = [&](const QTextFrame* frame) {
      int count = qobject_cast<const QTextTable*>(frame) != nullptr;
      for (const QTextFrame* child : frame->childFrames()) count += tables(child);
      return count;
    };
    return std::pair(tables(document.rootFrame()), pictures);
  };
  EXPECT_EQ(window.Browser->toPlainText(), direct.toPlainText());
  const auto [tables, pictures] = shape(direct);
  EXPECT_GT(tables, 5);
  EXPECT_GT(pictures, 5);
  EXPECT_EQ(shape(*window.Browser->document()), std::pair(tables, pictures));
}

// The guide is written small, for paper: in the window its text follows the desktop's
// font size and grows with the window, never below its written size, and back again.
TEST_F(Help_Guide, TheGuidesTextGrowsWithTheWindowAndTheDesktopsFont) {
  const QString built = QString(ORBIVAR_BUILD_DIR) + "/help/Orbivar.html";
  const QFont desktop = QApplication::font();
  QFont small = desktop;
  small.setPointSizeF(9);
  QApplication::setFont(small);
  Help_Window window;
  ASSERT_TRUE(window.Load_Guide(built).shown);
  // The body's first paragraph, as a reader finds it, and the title above it.
  const auto points_of = [&](const QString& words) {
    QTextCursor found = window.Browser->document()->find(words);
    return found.isNull() ? 0.0 : found.charFormat().fontPointSize();
  };
  const QString body = "recreates a space-combat arcade cabinet", title = "Orbivar Simulator";
  const double written_body = points_of(body), written_title = points_of(title);
  ASSERT_GT(written_body, 0);
  ASSERT_GT(written_title, written_body);
  const struct {
    const char* what;
    QSize size;
    double desktop_points, scale;
  } cases[] = {
      {"as written", {620, 560}, 9, 1.0},
      {"twice the window", {1240, 1120}, 9, 2.0},
      {"wider only: the height limits", {1240, 560}, 9, 1.0},
      {"smaller than first: never below written", {400, 300}, 9, 1.0},
      {"the desktop's larger font", {620, 560}, 13.5, 1.5},
      {"both", {930, 840}, 13.5, 2.25},
      {"back to the start", {620, 560}, 9, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFont font = desktop;
    font.setPointSizeF(c.desktop_points);
    QApplication::setFont(font);
    window.resize(c.size);
    QCoreApplication::sendPostedEvents();
    QResizeEvent resized(window.size(), window.size());
    QCoreApplication::sendEvent(&window, &resized);
    EXPECT_NEAR(window.Text_Scale(), c.scale, 0.01);
    EXPECT_NEAR(points_of(body), written_body * c.scale, 0.05);
    EXPECT_NEAR(points_of(title), written_title * c.scale, 0.05) << "headings keep their place above the body";
  }
  // A page shown again starts from its written sizes, whatever the window had made of them.
  window.resize(1240, 1120);
  QResizeEvent resized(window.size(), window.size());
  QCoreApplication::sendEvent(&window, &resized);
  ASSERT_TRUE(window.Load_Guide(built).shown);
  EXPECT_NEAR(points_of(body), written_body * 2.0, 0.05);
  QApplication::setFont(desktop);
}

// One picture named many ways is decoded only until the page's pictures reach
// the budget of one largest picture; a page of thousands of pictures keeps only
// the first (the viewer lays out a paragraph of them in quadratic time); and all
// that is refused is told in a few sentences, not thousands.
TEST_F(Help_Guide, APageOfManyPicturesStaysWithinItsBudgetAndItsWords) {
  std::string body;
  for (int i = 0; i < 10; ++i) body += "<img src=\"big.png?" + std::to_string(i) + "\">";
  for (int i = 0; i < 20000; ++i) body += "<img src=\"missing" + std::to_string(i) + ".png\">";
  const QString help = guide_folder("many", guide(body));
  QImage big(3000, 3000, QImage::Format_RGB32);  // nine of these are more than 8192 x 8192 pixels
  big.fill(Qt::darkBlue);
  ASSERT_TRUE(big.save(help + "/big.png"));
  Help_Window window;
  const Guide_Load load = window.Load_Guide(help + "/Orbivar.html");
  ASSERT_TRUE(load.shown);
  EXPECT_TRUE(window.Browser->toPlainText().contains("End of the guide"));
  ASSERT_EQ(load.problems.size(), Guide_Browser::Max_Told + 1);
  const std::string page = "The player's guide \"" + (help + "/Orbivar.html").toStdString() + "\"";
  EXPECT_EQ(load.problems[0], page + " shows more than 256 pictures; the rest are left out.");
  EXPECT_EQ(load.problems[1], page + " is shown without the picture \"" + (help + "/big.png").toStdString() +
                                  "\" (the page's pictures together would be larger than 8192 x 8192 pixels).");
  EXPECT_NE(load.problems[2].find("missing"), std::string::npos) << load.problems[2];
  EXPECT_EQ(load.problems.back(), "More of the player's guide was refused than is told here.");
  int shown = 0;
  for (int i = 0; i < 10; ++i) {
    const QUrl name("big.png?" + QString::number(i));
    shown +=
        window.Browser->document()->resource(QTextDocument::ImageResource, name).value<QImage>().size() == big.size();
  }
  EXPECT_EQ(shown, 7);
}

// A link in the guide is followed only to a page that passes the same checks;
// one refused leaves the page showing.
TEST_F(Help_Guide, LinksLeadOnlyToPagesThatPassTheChecks) {
  const QString help = guide_folder("links", guide("<a href=\"second.html\">on</a>"));
  put(help + "/second.html", "<html><body><p>The second page</p></body></html>");
  ASSERT_EQ(::mkfifo((help + "/fifo.html").toLocal8Bit().constData(), 0644), 0);
  put(help + "/notes.md", "# Not a page of the guide\n");
  Help_Window window;
  ASSERT_TRUE(window.Load_Guide(help + "/Orbivar.html").shown);
  for (const char* refused : {"fifo.html", "notes.md", "cabinet.png"}) {
    window.Browser->setSource(QUrl(refused));
    EXPECT_TRUE(window.Browser->toPlainText().contains("End of the guide")) << refused;
  }
  const std::vector<std::string> told = window.Browser->Take_Problems();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("fifo.html\" could not be shown (it is not a regular file)"), std::string::npos) << told[0];
  window.Browser->setSource(QUrl("second.html"));
  EXPECT_TRUE(window.Browser->toPlainText().contains("The second page"));
}

// The bounds hold whatever the page: nothing the viewer is given nests deeper.
TEST(Guide_Html, NoPartOfTheResultNestsBeyondTheBounds) {
  // How deep `tag` lies in the result, read as the viewer would: every end tag
  // must close the element opened last (-1 when one does not).
  const auto deepest = [](const std::string& html, const std::string& tag) {
    std::vector<std::string> open;
    int most = 0;
    for (std::size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i + 1)) {
      const bool closing = html[i + 1] == '/';
      const std::size_t start = i + (closing ? 2 : 1);
      const std::string name = html.substr(start, html.find_first_of(" >", start) - start);
      if (html.compare(html.find('>', i) - 1, 1, "/") == 0) continue;  // written closed
      if (!closing) {
        open.push_back(name);
        most = std::max(most, static_cast<int>(std::count(open.begin(), open.end(), tag)));
      } else if (open.empty() || open.back() != name) {
        return -1;
      } else {
        open.pop_back();
      }
    }
    return open.empty() ? most : -1;
  };
  std::string kinds;  // more kinds of tag than are numbered: the rest are closed as they were opened
  for (int i = 0; i < 70000; ++i) kinds += "<x" + std::to_string(i) + "></x" + std::to_string(i) + ">";
  const struct {
    std::string html;
    std::string tag;
    int deepest;
    bool cut;  // nesting or pictures
  } cases[] = {
      {repeated("<table><tr><td>", 100) + "x", "table", 4, true},
      {repeated("<div>", 100), "div", 32, true},
      {repeated("<DIV  class=a>", 100) + repeated("</div>", 100), "div", 32, true},
      {repeated("<div/>", 100), "div", 1, false},
      {repeated("<p>x", 100), "p", 1, false},
      {"<ul>" + repeated("<li>x", 100) + "</ul>", "li", 1, false},
      {"<table>" + repeated("<tr><td>x", 100) + "</table>", "td", 1, false},
      {"<b title=\"" + repeated("<i>", 100) + "\">", "i", 0, false},
      {"<!-- " + repeated("<i>", 100) + " -->", "i", 0, false},
      {"<style>" + repeated("<i>", 100) + "</style>", "i", 0, false},
      {"<script>" + repeated("<i>", 100) + "</script>", "i", 0, false},
      {repeated("<b><i>", 100) + repeated("</i></b>", 100), "i", 16, true},
      {repeated("<img src=a>", 300), "img", 0, true},
      {"<b><p>x</b>y</p>", "b", 1, false},
      {kinds, "span", 1, false},
  };
  for (const auto& c : cases) {
    const Bounded_Html bounded = Bound_Html_Nesting(c.html, {32, 4, 256});
    EXPECT_EQ(deepest(bounded.html, c.tag), c.deepest) << c.html.substr(0, 40) << "\n" << bounded.html.substr(0, 200);
    EXPECT_EQ(bounded.cut || bounded.pictures_cut, c.cut) << c.html.substr(0, 40);
  }
  // Text deeper than the bounds stays; so does what follows.
  const Bounded_Html kept =
      Bound_Html_Nesting(repeated("<div>", 50) + "deep" + repeated("</div>", 50) + "after", {32, 4, 256});
  EXPECT_NE(kept.html.find("deep"), std::string::npos);
  EXPECT_EQ(kept.html.substr(kept.html.size() - 5), "after");
}

// Through the settings window, as a switch player meets it: one message naming
// each picture refused, the guide shown, and nothing told again on the next Help.
TEST_F(Settings_Test, AGuidesRefusedPicturesAreToldOnceAndTheGuideIsShown) {
  const QString help = folder.filePath("help");
  QDir().mkpath(help);
  ASSERT_TRUE(QFile::copy(QString(ORBIVAR_BUILD_DIR) + "/help/cabinet.png", help + "/cabinet.png"));
  ASSERT_EQ(::mkfifo((help + "/fifo.png").toLocal8Bit().constData(), 0644), 0);
  put(help + "/Orbivar.html", guide("<img src=\"fifo.png\"><img src=\"/dev/zero\">"));
  form->P1_One_Button_Game_CheckBox->Set_Checked(true);
  form->Help_BitBtn->click();
  ASSERT_EQ(messages.entries.size(), 1u);
  EXPECT_EQ(messages.entries[0].kind, Message_Kind::Warning);
  const std::string guide_name = "The player's guide \"" + (help + "/Orbivar.html").toStdString() + "\"";
  EXPECT_EQ(messages.entries[0].text, guide_name + " is shown without the picture \"" +
                                          (help + "/fifo.png").toStdString() + "\" (it is not a regular file).\r\n" +
                                          guide_name +
                                          " is shown without the picture \"/dev/zero\" (it is not a regular file).");
  ASSERT_NE(form->Help_Window_Shown(), nullptr);
  EXPECT_TRUE(form->Help_Window_Shown()->isVisible());
  EXPECT_TRUE(form->Help_Window_Shown()->Browser->toPlainText().contains("End of the guide"));
  EXPECT_TRUE(opened.empty()) << "no PDF viewer for a switch player";
  form->Help_BitBtn->click();
  EXPECT_EQ(messages.entries.size(), 1u);
}

// Help shows the guide in the game's language, and its PDF button the PDF in that
// language; where the translation is missing, or the language has none, the English guide.
TEST_F(Settings_Test, HelpShowsTheGuideInTheGamesLanguage) {
  const QString built = QString(ORBIVAR_BUILD_DIR) + "/";
  const QString help = folder.filePath("help") + "/";
  QDir().mkpath(help);
  for (const char* name : {"Orbivar.html", "Orbivar_de.html", "Orbivar_es.html", "cabinet.png", "cabinet_de.png",
                           "cabinet_es.png", "rocket1.png", "rocket2.png", "saucer.png"})
    ASSERT_TRUE(QFile::copy(built + "help/" + name, help + name)) << name;
  for (const char* name : {"Orbivar.PDF", "Orbivar_de.PDF", "Orbivar_es.PDF"})
    ASSERT_TRUE(QFile::copy(built + name, folder.filePath(name))) << name;
  form->P1_One_Button_Game_CheckBox->Set_Checked(true);
  struct Case {
    const char* language;
    const char* removed;  // a translation taken away first
    const char* heading;
    const char* pdf;
  };
  const Case cases[] = {{"de", nullptr, "Schnellstart", "Orbivar_de.PDF"},
                        {"es", nullptr, "Para empezar", "Orbivar_es.PDF"},
                        {"en", nullptr, "Quick start", "Orbivar.PDF"},
                        {"fr", nullptr, "Quick start", "Orbivar.PDF"},
                        {"es", "Orbivar_es", "Quick start", "Orbivar.PDF"}};
  for (const Case& c : cases) {
    if (c.removed) {
      ASSERT_TRUE(QFile::remove(help + c.removed + ".html"));
      ASSERT_TRUE(QFile::remove(folder.filePath(QString(c.removed) + ".PDF")));
    }
    Install_Translations(ORBIVAR_BUILD_DIR, c.language);
    opened.clear();
    form->Help_BitBtn->click();
    ASSERT_NE(form->Help_Window_Shown(), nullptr) << c.language;
    Help_Window& window = *form->Help_Window_Shown();
    EXPECT_TRUE(window.isVisible()) << c.language;
    EXPECT_TRUE(window.Browser->toPlainText().contains(c.heading)) << c.language << ": " << c.heading;
    window.Open_Pdf_Button->click();
    ASSERT_EQ(opened.size(), 1u) << c.language;
    EXPECT_EQ(QFileInfo(QString::fromStdString(opened[0])).fileName(), c.pdf) << c.language;
  }
  EXPECT_TRUE(messages.entries.empty()) << messages.entries.front().text;
  Install_Translations(ORBIVAR_BUILD_DIR, "en");
}

// A translated guide keeps every chapter, paragraph, table row and picture of the
// English one, in the same order (the cabinet its language's), and its keys and command
// lines word for word.
TEST(Translated_Guides, HoldTheSameSectionsPicturesAndKeysAsTheEnglishGuide) {
  const auto skeleton = [](const QString& file) {
    QFile in(QString(ORBIVAR_BUILD_DIR) + "/help/" + file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    const QString html = QString::fromUtf8(in.readAll());
    QStringList tags, keys;
    static const QRegularExpression tag(R"(<(/?(?:h1|h2|h3|p|img|table|tr|th|td|ul|ol|li)\b[^>]*)>)"),
        key(R"(<span class="key">(.*?)</span>)");
    for (const auto& match : tag.globalMatch(html)) tags << match.captured(1);
    for (const auto& match : key.globalMatch(html)) keys << match.captured(1);
    return std::pair(tags, keys);
  };
  const auto [english_tags, english_keys] = skeleton("Orbivar.html");
  ASSERT_GT(english_tags.filter(QRegularExpression("^h[123]\\b")).size(), 30);
  ASSERT_GT(english_tags.filter(QRegularExpression("^img ")).size(), 5);
  for (const char* language : {"de", "es"}) {
    const QString file = QString("Orbivar_%1.html").arg(language);
    auto [tags, keys] = skeleton(file);
    // Its own picture of the cabinet, with the words the game in that language paints.
    const QString own = QString("cabinet_%1.png").arg(language);
    EXPECT_EQ(tags.filter(own).size(), 1) << language;
    tags.replaceInStrings(own, "cabinet.png");
    EXPECT_EQ(tags, english_tags) << language;
    EXPECT_EQ(keys, english_keys) << language;
  }
}

}  // namespace
}  // namespace orbivar::testing

// The help window's page: a text browser that reads the guide and every picture
// it names through the game's file checks, so that no file can hang the window.
#include "settings/Guide_Browser.h"

#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStringConverter>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdlib>
#include <utility>

#include "platform/Data_Files.h"
#include "settings/Guide_Html.h"

namespace orbivar {

namespace {

// In place of a picture refused: an empty frame, so the page shows where it was.
// Never a null image, which the viewer would answer by opening the file itself.
// One image shared by every refusal, however many the page holds.
QImage refused_picture() {
  static const QImage frame = [] {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&image);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.drawRect(0, 0, 31, 31);
    painter.drawLine(0, 0, 31, 31);
    painter.drawLine(0, 31, 31, 0);
    return image;
  }();
  return frame;
}

std::string quoted(const QUrl& url) {
  return "\"" + (url.isLocalFile() ? url.toLocalFile() : url.toDisplayString()).toStdString() + "\"";
}

// A picture file read after the checks every file of the game gets: a regular
// file, opened without blocking, of at most `max_bytes`, whose header declares
// at most `max_side` pixels a side and `pixels_left` in all before anything is
// decoded. A null image and the reason otherwise.
QImage read_checked_picture(const std::string& path, std::uint64_t max_bytes, int max_side, std::uint64_t pixels_left,
                            std::string& reason) {
  const int fd = Open_Data_File(path, max_bytes, reason);
  if (fd < 0) return {};
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    reason = "it cannot be opened";
    return {};
  }
  QImageReader reader(&file);
  QSize declared = reader.size();
  // A BMP stored top row first declares a negative height.
  declared.setHeight(std::abs(declared.height()));
  if (!declared.isValid() || declared.isEmpty()) {
    reason = "it is not a picture the game can read";
    return {};
  }
  if (declared.width() > max_side || declared.height() > max_side) {
    reason = "it declares " + std::to_string(declared.width()) + " x " + std::to_string(declared.height()) +
             " pixels, more than " + std::to_string(max_side) + " x " + std::to_string(max_side);
    return {};
  }
  if (static_cast<std::uint64_t>(declared.width()) * static_cast<std::uint64_t>(declared.height()) > pixels_left) {
    reason = "the page's pictures together would be larger than " + std::to_string(max_side) + " x " +
             std::to_string(max_side) + " pixels";
    return {};
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    reason = "it cannot be read (" + reader.errorString().toStdString() + ")";
    return {};
  }
  return image;
}

}  // namespace

Guide_Browser::Guide_Browser(QWidget* parent) : QTextBrowser(parent) {}

bool Guide_Browser::Show_Guide(const QString& html_file) {
  // A copy without the guide has the PDF alone: nothing refused, nothing to tell.
  if (Data_File_Missing(html_file.toStdString())) return false;
  const QUrl url = QUrl::fromLocalFile(html_file);
  setSource(url, QTextDocument::HtmlResource);
  Load_Pictures();
  return source() == url && !toPlainText().isEmpty();
}

QUrl Guide_Browser::resolved(const QUrl& name) const { return name.isRelative() ? source().resolved(name) : name; }

QVariant Guide_Browser::loadResource(int type, const QUrl& name) {
  const QUrl url = resolved(name);
  switch (type) {
    case QTextDocument::HtmlResource: return read_page(url);
    case QTextDocument::ImageResource: return read_picture(url);
    default: return QString();  // a style sheet or anything else: the guide keeps its style inside
  }
}

// Links lead only to pages of the guide's own kind; the viewer hands others on or ignores them.
void Guide_Browser::doSetSource(const QUrl& name, QTextDocument::ResourceType) {
  const QUrl url = resolved(name);
  const QString file = url.fileName().toLower();
  if (!url.isLocalFile() || !(file.endsWith(".html") || file.endsWith(".htm"))) return;
  // Looked at before the page is given up: a page refused leaves the last one showing.
  std::string reason;
  const int fd = Open_Data_File(url.toLocalFile().toStdString(), Max_Guide_Bytes, reason);
  if (fd < 0) {
    note("The player's guide " + quoted(url) + " could not be shown (" + reason + ").");
    return;
  }
  ::close(fd);
  if (url.adjusted(QUrl::RemoveFragment) != source().adjusted(QUrl::RemoveFragment)) page_pixels_ = 0;
  QTextBrowser::doSetSource(url, QTextDocument::HtmlResource);
}

QString Guide_Browser::read_page(const QUrl& url) {
  if (!url.isLocalFile()) {
    note("The page " + quoted(url) + " is not shown (it is not a file on this computer).");
    return {};
  }
  std::string bytes, reason;
  if (!Read_Data_File(url.toLocalFile().toStdString(), Max_Guide_Bytes, bytes, reason)) {
    note("The player's guide " + quoted(url) + " could not be shown (" + reason + ").");
    return {};
  }
  const QByteArray raw = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder decoder = QStringDecoder::decoderForHtml(raw);
  const QString text = decoder.isValid() ? QString(decoder(raw)) : QString::fromUtf8(raw);
  Bounded_Html page = Bound_Html_Nesting(text.toStdString(), {Max_Nesting, Max_Table_Nesting, Max_Pictures});
  if (page.pictures_cut)
    note("The player's guide " + quoted(url) + " shows more than " + std::to_string(Max_Pictures) +
         " pictures; the rest are left out.");
  if (page.cut)
    note("The player's guide " + quoted(url) + " nests its parts more than " + std::to_string(Max_Nesting) +
         " deep (or its tables more than " + std::to_string(Max_Table_Nesting) +
         "); what lies deeper is shown without that layout.");
  return QString::fromStdString(page.html);
}

QImage Guide_Browser::read_picture(const QUrl& url) {
  std::string reason = "it is not a file on this computer";
  QImage image;
  if (url.isLocalFile())
    image = read_checked_picture(url.toLocalFile().toStdString(), Max_Picture_Bytes, Max_Picture_Side,
                                 Max_Page_Pixels - page_pixels_, reason);
  if (!image.isNull()) {
    page_pixels_ += static_cast<std::uint64_t>(image.width()) * static_cast<std::uint64_t>(image.height());
    return image;
  }
  note("The player's guide " + quoted(source()) + " is shown without the picture " + quoted(url) + " (" + reason +
       ").");
  return refused_picture();
}

void Guide_Browser::Load_Pictures() {
  QTextDocument* page = document();
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      // As the viewer asks for it when it draws, so that what is read here is what it finds.
      if (format.isImageFormat()) page->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    }
}

void Guide_Browser::note(const std::string& problem) {
  if (noted_.size() > Max_Told || !noted_.insert(problem).second) return;
  problems_.push_back(noted_.size() > Max_Told ? "More of the player's guide was refused than is told here." : problem);
}

std::vector<std::string> Guide_Browser::Take_Problems() { return std::exchange(problems_, {}); }

}  // namespace orbivar

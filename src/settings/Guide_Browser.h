// The help window's page: a text browser that reads the guide and every picture
// it names through the game's file checks, so that no file can hang the window.
#pragma once

#include <QTextBrowser>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace orbivar {

class Guide_Browser final : public QTextBrowser {
  Q_OBJECT
 public:
  // The guide is text for a few dozen pages; its pictures are drawings for a screen.
  static constexpr std::uint64_t Max_Guide_Bytes = 4 * 1024 * 1024;
  static constexpr std::uint64_t Max_Picture_Bytes = 16 * 1024 * 1024;
  static constexpr int Max_Picture_Side = 8192;
  // All the pictures of one page together: a page naming one picture a thousand
  // ways must not decode it a thousand times.
  static constexpr std::uint64_t Max_Page_Pixels = std::uint64_t{Max_Picture_Side} * Max_Picture_Side;
  // Sentences told about one guide; the rest are summed up in one more.
  static constexpr std::size_t Max_Told = 10;
  // Far beyond the guide's own, and far below what makes the viewer stall.
  static constexpr int Max_Nesting = 32;
  static constexpr int Max_Table_Nesting = 4;
  static constexpr int Max_Pictures = 256;

  explicit Guide_Browser(QWidget* parent = nullptr);

  // Shows the guide's HTML file (its pictures lie beside it); false when it is
  // missing or may not be shown, and the page keeps what it showed.
  bool Show_Guide(const QString& html_file);
  // Loads every picture of the page now (the viewer would at its first drawing),
  // so that what was refused is known at once.
  void Load_Pictures();
  // What was refused or cut since the last call, one sentence each naming the file.
  std::vector<std::string> Take_Problems();

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  QUrl resolved(const QUrl& name) const;
  QString read_page(const QUrl& url);
  QImage read_picture(const QUrl& url);
  void note(const std::string& problem);

  std::vector<std::string> problems_;
  std::set<std::string> noted_;
  std::uint64_t page_pixels_ = 0;  // of the pictures read for the page shown
};

}  // namespace orbivar

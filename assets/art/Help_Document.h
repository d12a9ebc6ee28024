// The help document the game opens from its Help button: how to play, the
// one-switch controls, the game types, the settings pages and the keys.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace orbivar_art {

// Pictures shown in the document beside the text.
struct Help_Pictures {
  QImage rocket_1, rocket_2, saucer, cabinet;
  // The cabinet with its words in another language ("de", "es"), for that language's guide.
  std::vector<std::pair<QString, QImage>> translated_cabinets;
};

// The PDF at `pdf_path`, and the same pages as Orbivar.html with its pictures in `html_folder`.
bool write_help_document(const QString& pdf_path, const QString& html_folder, const Help_Pictures& pictures);

}  // namespace orbivar_art

#include "platform/widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Data_Files.h"

namespace orbivar {

QStringList Game_Languages() { return {"en", "de", "es"}; }

QString Game_Language_Of(const QString& code) {
  // "de_DE.UTF-8@euro" and "es-ES" name their language before the first separator.
  const QString language = code.section('.', 0, 0).section('@', 0, 0).section('_', 0, 0).section('-', 0, 0).toLower();
  return Game_Languages().contains(language) ? language : QString();
}

namespace {

QString spoken = "en";

// A catalogue is a child of the application, so it lives as long as the windows that use it.
bool install(const QString& name, const QLocale& locale, const QString& folder) {
  auto* catalogue = new QTranslator(QCoreApplication::instance());
  if (catalogue->load(locale, name, "_", folder) && QCoreApplication::installTranslator(catalogue)) return true;
  delete catalogue;
  return false;
}

QString install_translations(const std::string& data_folder, const QString& language) {
  const QString folder = QString::fromStdString(data_folder) + "/translations";
  // The desktop's preferences in order, so "LANGUAGE=fr:es" speaks Spanish; English
  // among them before any catalogue of ours means the source texts.
  QStringList wanted = language.isEmpty() ? QLocale::system().uiLanguages() : QStringList{language};
  for (const QString& ui_language : wanted) {
    const QString ours = Game_Language_Of(ui_language);
    if (ours.isEmpty()) continue;
    if (ours == "en") return ours;
    const QLocale locale(ui_language.section('.', 0, 0).replace('-', '_'));
    if (!install("orbivar", locale, folder)) continue;
    // Qt's own words (a file dialog's buttons, a context menu) where Debian's catalogues are installed.
    install("qtbase", locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return ours;
  }
  return "en";
}

}  // namespace

QString Install_Translations(const std::string& data_folder, const QString& language) {
  spoken = install_translations(data_folder, language);
  return spoken;
}

QString Spoken_Language() { return spoken; }

std::string In_Spoken_Language(const Data_Files& files, const std::string& english) {
  if (spoken != "en") {
    const auto dot = english.rfind('.');
    const std::string translated = english.substr(0, dot) + "_" + spoken.toStdString() + english.substr(dot);
    const std::string path = files.resolve_document(translated);
    if (file_exists(path)) return path;
  }
  return files.resolve_document(english);
}

std::string Picture_In_Spoken_Language(const Data_Files& files, const std::string& relative_name) {
  if (spoken != "en") {
    const auto split = relative_name.find_last_of("\\/");
    if (split != std::string::npos) {
      const std::string translated = relative_name.substr(0, split + 1) + spoken.toStdString() + relative_name[split] +
                                     relative_name.substr(split + 1);
      const std::string path = files.resolve(translated);
      if (!Data_File_Missing(path)) return path;
    }
  }
  return files.resolve(relative_name);
}

}  // namespace orbivar

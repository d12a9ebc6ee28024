// Hands a document or a web address to the desktop, and says when that surely
// failed, so the game can offer its own window instead of nothing at all.
#include "platform/widgets/Desktop_Opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orbivar {

namespace {

bool is_address(const QString& target) {
  return target.startsWith(QLatin1String("https://")) || target.startsWith(QLatin1String("http://"));
}

// xdg-open accepts a PDF even where nothing can show it, and fails later where
// no one sees; asking the MIME database first tells the two apart.
bool nothing_registered_for(const QString& file) {
  if (QFileInfo::exists(QStringLiteral("/.flatpak-info"))) return false;
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return false;
  QProcess process;
  process.start(query,
                {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(file).name()});
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool Open_With_Desktop(const QString& file_or_address) {
  if (is_address(file_or_address)) return QDesktopServices::openUrl(QUrl(file_or_address));
  if (!QFileInfo(file_or_address).isFile() || nothing_registered_for(file_or_address)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file_or_address));
}

}  // namespace orbivar

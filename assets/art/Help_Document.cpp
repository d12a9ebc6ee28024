// The help document the game opens from its Help button: how to play, the
// one-switch controls, the game types, the settings pages and the keys.
#include "Help_Document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace orbivar_art {

namespace {

QString body() {
  return QStringLiteral(R"(
<h1>Orbivar Simulator</h1>
<p class="sub">One Switch version &mdash; player's guide</p>
<h2>How to play</h2>
<p>Fly your rocket against a formation of flying saucers. Shoot saucers to score for the rockets;
every rocket the saucers destroy scores for the saucers. A game runs until its time limit.</p>
<h2>One-switch play</h2>
<p>Your rocket thrusts by itself. Hold your one key to turn clockwise and fire: Space for player 1,
L for player 2.</p>
)");
}

}  // namespace

bool write_help_document(const QString& path, const Help_Pictures& pictures) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(QStringLiteral("Orbivar Simulator - Help"));
  writer.setCreator(QStringLiteral("Orbivar Simulator"));
  QTextDocument document;
  document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("rocket1.png")), pictures.rocket_1);
  document.setHtml(body());
  document.print(&writer);
  return true;
}

}  // namespace orbivar_art

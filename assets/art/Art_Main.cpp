// The picture generator's entry: draws every picture, checks the rules the
// engine relies on, and writes them beside the game (with previews on request).
#include "Cabinet_Art.h"
#include "Help_Document.h"
#include "Icon_Svg.h"
#include "Pixel_Art.h"
#include "Sprite_Art.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <utility>
#include <vector>

using namespace orbivar_art;

namespace {

// The name does three jobs: it is the file name without its extension, the key that find()
// searches for, and the prefix check() uses to recognise rockets. Renaming a picture therefore
// means changing the string literals elsewhere too.
struct Picture {
  QString name;
  QImage image;
  int frame_width;  // 0 for pictures that are not strips
};

// The splash title is not in this list because it is painted from the finished rocket and saucer
// strips; main() appends it once they exist.
std::vector<Picture> draw_pictures() {
  return {
      {"Rocket", rocket_strip(Player::One), Rocket_Frame},
      {"Rocket_2", rocket_strip(Player::Two), Rocket_Frame},
      {"Saucer", saucer_strip(), Saucer_Frame_Width},
      {"Rocket_Bomb", rocket_bomb(), Bomb_Size},
      {"Saucer_Bomb", saucer_bomb(), Bomb_Size},
      {"Rocket_Explosion", explosion_strip(Player::One), Explosion_Frame},
      {"Rocket_2_Explosion", explosion_strip(Player::Two), Explosion_Frame},
      {"background", starfield_background(), 0},
      {"tv_screen", tv_screen(), 0},
      {"Attraction_Panel", attraction_panel(), 0},
      {"Start_Game_Button", start_game_button(), 0},
      {"Rocket_Saucer_Time_Labels_1pVsS", score_labels(Label_Set::One_Player), 0},
      {"Rocket_Saucer_Time_Labels_2pVsS", score_labels(Label_Set::Co_Op), 0},
      {"Rocket_Saucer_Time_Labels_pVsp", score_labels(Label_Set::Deathmatch), 0},
  };
}

// The result is a reference into the vector, so it holds only until the vector grows. An unknown
// name yields a null image, which draws as nothing, so a misspelt name shows up as a gap and not
// as an error.
const QImage& find(const std::vector<Picture>& pictures, const char* name) {
  for (const auto& picture : pictures)
    if (picture.name == QLatin1String(name)) return picture.image;
  static const QImage none;
  return none;
}

// Shared by the checks and the writers. Nothing resets it, and main() turns any count above zero
// into exit code 1.
int failures = 0;

// Reports and carries on, so one run lists all the problems it meets instead of stopping at the
// first.
void complain(const QString& what) {
  std::fprintf(stderr, "orbivar_art: %s\n", qPrintable(what));
  ++failures;
}

// The engine takes the first lit pixel, rows from the top and each row from the
// left, as the gun; a stray pixel above the nose would make rockets fire sideways.
void check_nose(const Picture& rocket) {
  for (int y = 0; y < Rocket_Frame; ++y)
    for (int x = 0; x <= Rocket_Frame; ++x)
      if ((rocket.image.pixel(x, y) & 0xFFFFFFu) != 0) {
        if (x != Rocket_Nose_X || y != Rocket_Nose_Y)
          complain(QStringLiteral("%1: first lit pixel at (%2, %3), not the nose").arg(rocket.name).arg(x).arg(y));
        // The first lit pixel settles the matter, right or wrong, so a rocket gets at most one
        // complaint here.
        return;
      }
  complain(rocket.name + QStringLiteral(": no lit pixel in the first frame"));
}

// Anything beyond the circle a frame turns in is cut off in some rotation.
void check_fits_rotation(const Picture& rocket) {
  const double half = Rocket_Frame / 2.0;
  for (int f = 0; f < Rocket_Frames; ++f)
    for (int y = 0; y < Rocket_Frame; ++y)
      for (int x = 0; x < Rocket_Frame; ++x) {
        // Distance is measured from the pixel's centre, hence the 0.5. In a 32-pixel frame half is
        // 16, so pixel (0, 0) gives 15.5² + 15.5² = 480.5, beyond 256 and outside, while (0, 15)
        // gives 240.5 and fits.
        const double dx = x + 0.5 - half, dy = y + 0.5 - half;
        if ((rocket.image.pixel(f * Rocket_Frame + x, y) & 0xFFFFFFu) != 0 && dx * dx + dy * dy > half * half)
          complain(QStringLiteral("%1 frame %2: pixel (%3, %4) is clipped when turned")
                       .arg(rocket.name)
                       .arg(f + 1)
                       .arg(x)
                       .arg(y));
      }
}

// Frames count from zero here, while the messages in check() count from one.
bool frames_equal(const QImage& strip, int width, int a, int b) {
  return strip.copy(a * width, 0, width, strip.height()) == strip.copy(b * width, 0, width, strip.height());
}

void check(const std::vector<Picture>& pictures) {
  for (const auto& picture : pictures) {
    const QImage& image = picture.image;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFFu) == 0x808080u) {
          complain(picture.name + QStringLiteral(": holds the flash-boundary grey"));
          // The break leaves just the row, so y is moved to the end as well; a picture with many
          // such pixels is then reported once.
          y = image.height();
          break;
        }
    // Besides skipping pictures that are not strips, this keeps a zero width out of the division
    // and remainder below.
    if (picture.frame_width == 0) continue;
    // Division rounds down: a strip 100 wide with 32-pixel frames counts as 3 frames, and the 4
    // columns left over raise the complaint below.
    const int frames = image.width() / picture.frame_width;
    if (image.width() % picture.frame_width != 0)
      complain(picture.name + QStringLiteral(": strip is not whole frames"));
    // Only neighbours are compared, so a sequence that returns to an earlier frame, such as A B A,
    // passes. A strip of one frame has nothing to compare.
    for (int f = 1; f < frames; ++f)
      if (frames_equal(image, picture.frame_width, f - 1, f))
        complain(QStringLiteral("%1: frames %2 and %3 are the same").arg(picture.name).arg(f).arg(f + 1));
    // The prefix alone is too wide, since Rocket_Bomb and Rocket_Explosion carry it too; the frame
    // width has to tell the rocket strips apart.
    if (picture.name.startsWith(QLatin1String("Rocket")) && picture.frame_width == Rocket_Frame) {
      check_nose(picture);
      check_fits_rotation(picture);
    }
  }
}

// Saving and reading back proves the files are what the engine will load.
void save_bitmap(const QString& folder, const Picture& picture) {
  const QString path = folder + QLatin1Char('/') + picture.name + QStringLiteral(".bmp");
  if (!picture.image.save(path, "BMP")) {
    complain(QStringLiteral("cannot write ") + path);
    return;
  }
  // A file that cannot be read gives a null image of size 0 x 0, which fails the size test. Size
  // and depth are compared, not the pixels.
  const QImage back(path);
  if (back.size() != picture.image.size() || back.depth() < 24)
    complain(QStringLiteral("%1 reads back as %2 x %3").arg(path).arg(back.width()).arg(back.height()));
}

// Puts the pictures together at their window positions, for the previews and for the help
// document. Later pictures cover earlier ones, so the wood comes first and sprites and digits
// last.
QImage cabinet_mock(const std::vector<Picture>& pictures, const char* labels) {
  QImage mock(713, 533, QImage::Format_RGB32);
  mock.fill(Qt::black);
  QPainter p(&mock);
  p.drawImage(0, 0, find(pictures, "tv_screen"));
  p.drawImage(0, 412, find(pictures, "Attraction_Panel"));
  p.drawImage(Label_Column_Left, 0, find(pictures, labels));
  p.drawImage(Label_Column_Left, 440, find(pictures, "Start_Game_Button"));
  const QRect playfield(Playfield_Left, Playfield_Top, Playfield_Right - Playfield_Left,
                        Playfield_Bottom - Playfield_Top);
  p.drawImage(playfield, find(pictures, "background"));
  // A few sprites and the digits where the game puts them, to judge the whole.
  auto sprite = [&](const char* name, int frame_width, int frame, QPointF at) {
    const QImage& strip = find(pictures, name);
    p.drawImage(at, with_black_transparent(strip.copy(frame * frame_width, 0, frame_width, strip.height())));
  };
  for (int i = 0; i < 5; ++i) sprite("Saucer", Saucer_Frame_Width, i, QPointF(120 + i * 56, 80));
  sprite("Rocket", Rocket_Frame, 1, QPointF(250, 290));
  sprite("Rocket_2", Rocket_Frame, 2, QPointF(330, 300));
  sprite("Rocket_Explosion", Explosion_Frame, 2, QPointF(180, 200));
  sprite("Rocket_2_Explosion", Explosion_Frame, 4, QPointF(420, 210));
  sprite("Rocket_Bomb", Bomb_Size, 0, QPointF(266, 260));
  sprite("Saucer_Bomb", Bomb_Size, 0, QPointF(300, 150));
  p.setPen(Qt::white);
  p.setFont(Fonts::mono(40));
  const char* digits[] = {"120", "35", "07"};
  // The rows come from score_digit_top(), the same function that places the label plates, so
  // labels and digits move together. The height of 42 matches the half height of 21 added in
  // score_labels().
  for (int i = 0; i < 3; ++i)
    p.drawText(QRect(Playfield_Left, score_digit_top(i), Playfield_Right - Playfield_Left - 5, 42),
               Qt::AlignRight | Qt::AlignTop, QString::fromLatin1(digits[i]));
  p.end();
  return mock;
}

// The splash window as it will look: its progress bar, progress text and the
// credit lines it lays over the title picture.
QImage splash_mock(const QImage& title) {
  // The conversion gives a separate image to paint on, so the title in the list keeps its own
  // pixels.
  QImage mock = title.convertToFormat(QImage::Format_RGB32);
  QPainter p(&mock);
  p.fillRect(QRect(105, 258, 400, 18), QColor(60, 60, 70));
  p.fillRect(QRect(105, 258, 260, 18), QColor(40, 140, 230));
  p.setFont(Fonts::sans(11, false));
  p.setPen(Qt::white);
  p.drawText(QRect(105, 282, 400, 40), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("Rotating Sprite 2 of 2 with 6 frames by 180 degrees ..."));
  p.setPen(QColor(200, 232, 255));
  p.drawText(QRect(0, 372, 610, 20), Qt::AlignCenter, QStringLiteral("Written by the Orbivar Simulator team"));
  p.drawText(QRect(0, 392, 610, 20), Qt::AlignCenter, QStringLiteral("Made with Qt, OpenAL Soft and our own pictures"));
  p.setPen(QColor(111, 182, 255));
  p.drawText(QRect(0, 416, 610, 20), Qt::AlignCenter, QStringLiteral("Orbivar.PDF - how to play"));
  p.end();
  return mock;
}

void write_previews(const QString& folder, const std::vector<Picture>& pictures) {
  QDir().mkpath(folder);
  for (const auto& picture : pictures) {
    // Strips narrower than 400 pixels are enlarged four times with square pixels, so 160 becomes
    // 640. Wider strips and whole pictures keep their size.
    const int zoom = picture.frame_width && picture.image.width() < 400 ? 4 : 1;
    picture.image.scaled(picture.image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(folder + QStringLiteral("/art_") + picture.name + QStringLiteral(".png"));
  }
  cabinet_mock(pictures, "Rocket_Saucer_Time_Labels_1pVsS").save(folder + QStringLiteral("/cabinet_mock.png"));
  splash_mock(find(pictures, "Splash_Title")).save(folder + QStringLiteral("/splash_mock.png"));
  cabinet_mock(pictures, "Rocket_Saucer_Time_Labels_2pVsS").save(folder + QStringLiteral("/cabinet_mock_coop.png"));
  cabinet_mock(pictures, "Rocket_Saucer_Time_Labels_pVsp")
      .save(folder + QStringLiteral("/cabinet_mock_deathmatch.png"));
}

// The icon theme's folders as a desktop installs them: the vector icon and the
// pixel icon at the sizes panels and menus ask for.
constexpr const char* Icon_Name = "io.github.orbivar.Orbivar";

void write_icon_theme(const QString& theme, const QImage& icon) {
  const QString scalable = theme + QStringLiteral("/scalable/apps");
  QDir().mkpath(scalable);
  QSaveFile svg(scalable + QLatin1Char('/') + QLatin1String(Icon_Name) + QStringLiteral(".svg"));
  // The conditions run in order and stop at the first failure. QSaveFile writes to a temporary
  // file and replaces the target in commit(), so a failed write leaves an earlier icon as it was.
  if (!svg.open(QIODevice::WriteOnly) || svg.write(desktop_icon_svg().toUtf8()) < 0 || !svg.commit())
    complain(QStringLiteral("cannot write ") + svg.fileName());
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    // Both places marked %1 take the same number, giving folders such as 48x48/apps.
    const QString folder = theme + QStringLiteral("/%1x%1/apps").arg(size);
    QDir().mkpath(folder);
    const QImage sized =
        size == icon.width() ? icon : icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString path = folder + QLatin1Char('/') + QLatin1String(Icon_Name) + QStringLiteral(".png");
    if (!sized.save(path, "PNG")) complain(QStringLiteral("cannot write ") + path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: orbivar_art <build folder> [--preview <folder>]\n");
    return 2;
  }
  Fonts::load();
  const QString out = args[1];
  const QString bitmaps = out + QStringLiteral("/bitmaps");
  if (!QDir().mkpath(bitmaps)) complain(QStringLiteral("cannot create ") + bitmaps);

  std::vector<Picture> pictures = draw_pictures();
  pictures.push_back({"Splash_Title", splash_title(find(pictures, "Rocket"), find(pictures, "Saucer")), 0});
  check(pictures);
  for (const auto& picture : pictures) save_bitmap(bitmaps, picture);
  // The pictures that carry words, again in each other language the game speaks, in a
  // folder of that language's name: the game takes them from there when it speaks it.
  std::vector<std::pair<QString, QImage>> translated_cabinets;
  for (const char* language : Painted_Languages) {
    const Cabinet_Words& words = Words_Of(QString::fromLatin1(language));
    const std::vector<Picture> worded = {
        {"Attraction_Panel", attraction_panel(words), 0},
        {"Start_Game_Button", start_game_button(words), 0},
        {"Rocket_Saucer_Time_Labels_1pVsS", score_labels(Label_Set::One_Player, words), 0},
        {"Rocket_Saucer_Time_Labels_2pVsS", score_labels(Label_Set::Co_Op, words), 0},
        {"Rocket_Saucer_Time_Labels_pVsp", score_labels(Label_Set::Deathmatch, words), 0},
        {"Splash_Title", splash_title(find(pictures, "Rocket"), find(pictures, "Saucer"), words), 0},
    };
    check(worded);
    const QString folder = bitmaps + QLatin1Char('/') + QString::fromLatin1(language);
    if (!QDir().mkpath(folder)) complain(QStringLiteral("cannot create ") + folder);
    for (const auto& picture : worded) save_bitmap(folder, picture);
    // The guide in that language shows the cabinet as the game in that language does.
    std::vector<Picture> cabinet = pictures;
    for (Picture& picture : cabinet)
      for (const Picture& words_drawn : worded)
        if (picture.name == words_drawn.name) picture.image = words_drawn.image;
    translated_cabinets.push_back(
        {QString::fromLatin1(language), cabinet_mock(cabinet, "Rocket_Saucer_Time_Labels_1pVsS")});
  }

  const QImage icon = desktop_icon(find(pictures, "Rocket"), find(pictures, "Saucer"));
  write_icon_theme(out + QStringLiteral("/icons/hicolor"), icon);

  const Help_Pictures help{find(pictures, "Rocket"), find(pictures, "Rocket_2"), find(pictures, "Saucer"),
                           cabinet_mock(pictures, "Rocket_Saucer_Time_Labels_1pVsS"), translated_cabinets};
  if (!write_help_document(out + QStringLiteral("/Orbivar.PDF"), out + QStringLiteral("/help"), help))
    complain(QStringLiteral("cannot write the help document"));

  const int preview = args.indexOf(QStringLiteral("--preview"));
  if (preview > 0 && preview + 1 < args.size()) {
    write_previews(args[preview + 1], pictures);
    icon.save(args[preview + 1] + QStringLiteral("/art_icon.png"));
  }
  return failures == 0 ? 0 : 1;
}

#include "shell/Window_Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "engine/Bitmap.h"

namespace orbivar {

namespace {

// Enough of the title bar to grab the window with.
constexpr std::int64_t Title_Strip_Height = 24;
constexpr std::int64_t Grip_Width = 32;

struct Span {
  std::int64_t left, top, right, bottom;  // right and bottom exclusive
};

// QRect's own right() and bottom() name the last pixel inside, so the exclusive edges are built
// from the width and height, in 64 bits to avoid overflow.
Span span_of(const QRect& r) {
  return {r.left(), r.top(), std::int64_t{r.left()} + r.width(), std::int64_t{r.top()} + r.height()};
}

bool title_shows(const Span& title, const Span& screen) {
  const std::int64_t width = std::min(title.right, screen.right) - std::max(title.left, screen.left);
  const std::int64_t height = std::min(title.bottom, screen.bottom) - std::max(title.top, screen.top);
  // A title from 1900 to 2700 on a screen ending at 1920 shows 20 pixels, too few to count. A
  // window narrower than the grip must show its whole width.
  return height > 0 && width >= std::min(Grip_Width, title.right - title.left);
}

// Squared distance between the window's centre and the nearest point of the screen.
double distance_to(const Span& window, const Span& screen) {
  const double cx = (static_cast<double>(window.left) + static_cast<double>(window.right)) / 2.0;
  const double cy = (static_cast<double>(window.top) + static_cast<double>(window.bottom)) / 2.0;
  // The distance is 0 while the centre lies between the edges; a centre at 2100 beside a screen
  // from 0 to 1920 gives 180.
  const double dx = std::max({static_cast<double>(screen.left) - cx, 0.0, cx - static_cast<double>(screen.right)});
  const double dy = std::max({static_cast<double>(screen.top) - cy, 0.0, cy - static_cast<double>(screen.bottom)});
  return dx * dx + dy * dy;
}

std::int64_t fit(std::int64_t start, std::int64_t length, std::int64_t low, std::int64_t high) {
  // The low edge is applied last and wins when the length does not fit. On 0 to 1920, a start of
  // 1800 with length 800 becomes 1120, while a length of 2500 gives -580 and then 0.
  return std::max(low, std::min(start, high - length));
}

}  // namespace

QPoint Place_On_Nearest_Screen(std::int64_t left, std::int64_t top, QSize size, const std::vector<QRect>& screens) {
  const std::int64_t width = std::max(1, size.width()), height = std::max(1, size.height());
  const Span window{left, top, left + width, top + height};
  const Span title{left, top, left + width, top + std::min(height, Title_Strip_Height)};
  const Span* nearest = nullptr;
  std::vector<Span> spans;
  spans.reserve(screens.size());
  for (const QRect& screen : screens) spans.push_back(span_of(screen));
  double best = std::numeric_limits<double>::infinity();
  for (const Span& screen : spans) {
    if (title_shows(title, screen)) return {static_cast<int>(left), static_cast<int>(top)};
    const double distance = distance_to(window, screen);
    // The strict comparison keeps the earlier screen when two are equally near.
    if (distance < best) {
      best = distance;
      nearest = &screen;
    }
  }
  if (nearest == nullptr) {
    // With no screen to fit to, the position is kept but held to the signed 16-bit range, so the
    // narrowing to int cannot change it.
    const auto clamp = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -32768, 32767)); };
    return {clamp(left), clamp(top)};
  }
  return {static_cast<int>(fit(left, width, nearest->left, nearest->right)),
          static_cast<int>(fit(top, height, nearest->top, nearest->bottom))};
}

QSize Fit_Window_Size(std::int64_t width, std::int64_t height, QSize design, const std::vector<QRect>& screens,
                      QSize smallest) {
  std::int64_t widest = 0, tallest = 0;
  for (const QRect& screen : screens) {
    widest = std::max<std::int64_t>(widest, screen.width());
    tallest = std::max<std::int64_t>(tallest, screen.height());
  }
  if (widest <= 0 || tallest <= 0) widest = tallest = Max_Bitmap_Side;
  const auto fit = [](std::int64_t wanted, std::int64_t least, std::int64_t largest, int design_side) {
    return static_cast<int>(wanted <= 0 || wanted < least ? design_side : std::min(wanted, largest));
  };
  return {fit(width, smallest.width(), widest, design.width()),
          fit(height, smallest.height(), tallest, design.height())};
}

QPoint Place_Clear_Of(QSize size, const QRect& panel, const QRect& cabinet, const QRect& screen) {
  const int w = size.width(), h = size.height();
  // The order decides ties. The + 1 is needed because right() and bottom() are the last pixels
  // inside the rectangle.
  const QPoint candidates[] = {
      {cabinet.right() + 1, cabinet.top()},
      {cabinet.left() - w, cabinet.top()},
      {panel.center().x() - w / 2, panel.bottom() + 1},
      {panel.center().x() - w / 2, panel.top() - h},
      {panel.right() + 1, panel.top()},
      {panel.left() - w, panel.top()},
  };
  const auto area = [](const QRect& r) { return r.isEmpty() ? std::int64_t{0} : std::int64_t{r.width()} * r.height(); };
  QPoint best;
  std::pair<std::int64_t, std::int64_t> best_cost{std::numeric_limits<std::int64_t>::max(), 0};
  for (const QPoint& wanted : candidates) {
    // Each candidate is first pushed onto the screen, which can move it back over the panel or
    // cabinet, so the cost is taken from the final position.
    const QPoint at(static_cast<int>(fit(wanted.x(), w, screen.left(), std::int64_t{screen.left()} + screen.width())),
                    static_cast<int>(fit(wanted.y(), h, screen.top(), std::int64_t{screen.top()} + screen.height())));
    const QRect window(at, size);
    // Pairs compare by their first number, so any overlap with the panel outweighs the cabinet:
    // (0, 5000) beats (1, 0).
    const std::pair<std::int64_t, std::int64_t> cost{area(window & panel), area(window & cabinet)};
    if (cost < best_cost) {
      best_cost = cost;
      best = at;
    }
  }
  return best;
}

// Needs a running QGuiApplication; the available geometry leaves out space the desktop reserves,
// such as task bars, where the platform reports it.
std::vector<QRect> Screen_Areas() {
  std::vector<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
  return areas;
}

}  // namespace orbivar

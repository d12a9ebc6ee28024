// The desktop icon as a vector drawing, for desktops that scale icons freely:
// the same scene as the pixel icon, a rocket climbing towards a saucer.
#include "Icon_Svg.h"

#include "Pixel_Art.h"

namespace orbivar_art {

namespace {

// Stars from the same repeatable generator as the pictures, so every build
// writes the same file.
QString stars() {
  // Every star draws from this one sequence in turn, so an extra or missing draw changes all the
  // stars after it.
  Repeatable_Random random(256u);
  QString out;
  for (int i = 0; i < 44; ++i) {
    // Centres stay 20 units in from the canvas edge; a star near a corner can still cross the
    // rounded badge, whose clip path trims it.
    const double x = random.range(20, 236), y = random.range(20, 236);
    // Stars 0, 11, 22 and 33 get the fixed radius 2.0 and skip a draw, so they use up three random
    // numbers where the others use four.
    const double r = i % 11 == 0 ? 2.0 : random.range(0.6, 1.3);
    const int level = static_cast<int>(random.range(140, 255));
    // One level fills both %4 markers, so red and green stay equal under full blue and the stars
    // run from pale blue to nearly white.
    out += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"rgb(%4,%4,255)\"/>\n")
               .arg(x, 0, 'f', 1)
               .arg(y, 0, 'f', 1)
               .arg(r, 0, 'f', 1)
               .arg(level);
  }
  return out;
}

// Drawn about its own origin and moved into place, so the hull spans x from 177 - 58 = 119 to 177
// + 58 = 235. The dome and hull fills refer to gradient ids defined in desktop_icon_svg(), and
// must be renamed together with them.
const char* const saucer = R"svg(
<g transform="translate(177 60)">
  <ellipse cx="0" cy="-8" rx="20" ry="17" fill="url(#dome)"/>
  <ellipse cx="0" cy="4" rx="58" ry="15" fill="url(#hull)" stroke="#3b4452" stroke-width="2"/>
  <rect x="-36" y="6" width="72" height="5" rx="2" fill="#5b6472"/>
  <circle cx="-42" cy="4" r="4" fill="#ff4040"/>
  <circle cx="-18" cy="9" r="4" fill="#40ff70"/>
  <circle cx="6" cy="9" r="4" fill="#ffd040"/>
  <circle cx="30" cy="6" r="4" fill="#40c8ff"/>
  <ellipse cx="0" cy="22" rx="14" ry="6" fill="#ff9a30" opacity="0.8"/>
</g>)svg";

// Placed in canvas coordinates, just beyond the rocket's nose, which its turn puts near (140,
// 107). Moving or turning the rocket means moving these circles by hand.
const char* const shot = R"svg(
<circle cx="151" cy="90" r="9" fill="#00dcff" opacity="0.6"/>
<circle cx="151" cy="90" r="5" fill="#ffffff"/>)svg";

// Drawn nose up about the rocket's centre, then turned as in the pixel icon.
const char* const rocket = R"svg(
<g transform="translate(100 164) rotate(35)">
  <path d="M -9 52 L 0 80 L 9 52 Z" fill="#ffb030"/>
  <path d="M -5 52 L 0 68 L 5 52 Z" fill="#fff2a0"/>
  <path d="M -14 20 L -30 50 L -12 46 Z" fill="#1fa8ff"/>
  <path d="M 14 20 L 30 50 L 12 46 Z" fill="#1fa8ff"/>
  <path d="M 0 -70 C 12 -52 15 -30 15 0 L 14 52 L -14 52 L -15 0 C -15 -30 -12 -52 0 -70 Z"
        fill="url(#body)" stroke="#2a4a7a" stroke-width="2"/>
  <path d="M 0 -70 C 7 -60 10 -50 11 -42 L -11 -42 C -10 -50 -7 -60 0 -70 Z" fill="#ff4050"/>
  <circle cx="0" cy="-20" r="6" fill="#22d4ff" stroke="#2a4a7a" stroke-width="2"/>
  <rect x="-3" y="0" width="6" height="40" fill="#8fb8e8"/>
</g>)svg";

}  // namespace

QString desktop_icon_svg() {
  // SVG paints in document order, so the sky comes first, then stars, saucer, shot and rocket. The
  // clipped group opened in this literal is closed in the last one, and the orange frame follows
  // outside it, because the clip would cut off the outer half of its 6-unit stroke.
  return QStringLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<defs>
  <radialGradient id="space" cx="0.35" cy="0.3" r="0.9">
    <stop offset="0" stop-color="#1c1240"/>
    <stop offset="0.55" stop-color="#0a0a22"/>
    <stop offset="1" stop-color="#03040e"/>
  </radialGradient>
  <linearGradient id="hull" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#e8eef6"/>
    <stop offset="1" stop-color="#7a8494"/>
  </linearGradient>
  <linearGradient id="dome" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#a8e8ff"/>
    <stop offset="1" stop-color="#2a78d8"/>
  </linearGradient>
  <linearGradient id="body" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#9ab8e0"/>
    <stop offset="0.45" stop-color="#ffffff"/>
    <stop offset="1" stop-color="#7e9cc8"/>
  </linearGradient>
  <clipPath id="badge"><rect x="8" y="8" width="240" height="240" rx="44"/></clipPath>
</defs>
<g clip-path="url(#badge)">
<rect x="0" y="0" width="256" height="256" fill="url(#space)"/>
)svg") + stars() +
         QString::fromLatin1(saucer) + QString::fromLatin1(shot) + QString::fromLatin1(rocket) + QStringLiteral(R"svg(
</g>
<rect x="8" y="8" width="240" height="240" rx="44" fill="none" stroke="#ff9628" stroke-width="6"/>
</svg>
)svg");
}

}  // namespace orbivar_art

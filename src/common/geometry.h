#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The design measures everything in twips: 1440 to the inch, 15 to a logical
// pixel at 96 dots per inch. Qt's high-DPI scaling takes logical pixels to the
// screen, so this is the one place where twips become pixels.
namespace geometry {

inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int pixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr QPoint pixels(int left, int top) { return {pixels(left), pixels(top)}; }
constexpr QSize pixelSize(int width, int height) { return {pixels(width), pixels(height)}; }
constexpr QRect pixels(const Twips& t) { return {pixels(t.left), pixels(t.top), pixels(t.width), pixels(t.height)}; }

} // namespace geometry

#pragma once
// Fonts by face name and the dialog units measured through them. Faces are resolved by
// fontconfig, so "Arial Narrow" and "Times New Roman" land on their metric-compatible
// Liberation faces; the few faces fontconfig has no alias for get one here.

#include <string_view>

#include <QFont>
#include <QRect>

namespace platform {

// A dialog's font: its face and its size in points.
struct FontSpec {
    std::string_view face;
    int pointSize;
};

// a * b / c rounded half away from zero, computed without overflow.
int MulDiv(int a, int b, int c);

// Vertical logical dots per inch of the screen; 96 where there is no screen.
int ScreenDpiY();

// A font whose character (em) height is pixelHeight.
QFont FontByFace(std::string_view face, int pixelHeight, int weight = 400, bool italic = false);

// A font of tenthsOfPoint tenths of a point, sized through the screen's vertical resolution.
QFont PointFont(int tenthsOfPoint, std::string_view face);

// A dialog's font: its points through the screen's vertical resolution.
QFont DialogFont(const FontSpec& font);

// The base units of a dialog font: the average character width (the width of the 52
// Latin letters / 52, rounded) and the font height.
struct BaseUnits {
    int cx;
    int cy;
};
BaseUnits DialogBaseUnits(const QFont& font);

// Dialog units to pixels: x * cx / 4, y * cy / 8, each rounded.
QRect MapDialogRect(const QRect& units, BaseUnits base);

}  // namespace platform

#include "platform/fonts.h"

#include <cstdint>
#include <cstdlib>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "platform/utf8.h"

namespace platform {

namespace {

// Faces that fontconfig has no metric alias for: the nearest face we can count on.
void InsertSubstitutions() {
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"),
                                  QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}

// The "Black" faces are the heaviest cut of their family; asked for by name alone, they
// still come out heavy where the face itself is missing.
int WeightForFace(std::string_view face, int weight) {
    if (face.ends_with(" Black") && weight < 900) return 900;
    return weight;
}

}  // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX || result < INT32_MIN) return -1;
    return static_cast<int>(result);
}

int ScreenDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 96;
    const int dpi = qRound(screen->logicalDotsPerInchY());
    return dpi > 0 ? dpi : 96;
}

QFont FontByFace(std::string_view face, int pixelHeight, int weight, bool italic) {
    InsertSubstitutions();
    QFont font(FromUtf8(face));
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    font.setWeight(static_cast<QFont::Weight>(WeightForFace(face, weight > 0 ? weight : 400)));
    font.setItalic(italic);
    return font;
}

QFont PointFont(int tenthsOfPoint, std::string_view face) {
    // Truncated, as the size is converted for the screen.
    const std::int64_t pixels = static_cast<std::int64_t>(tenthsOfPoint) * ScreenDpiY() / 720;
    return FontByFace(face, static_cast<int>(pixels));
}

QFont DialogFont(const FontSpec& font) {
    return FontByFace(font.face, MulDiv(font.pointSize, ScreenDpiY(), 72));
}

BaseUnits DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(width + 26) / 52, metrics.height()};
}

QRect MapDialogRect(const QRect& units, BaseUnits base) {
    return {MulDiv(units.x(), base.cx, 4), MulDiv(units.y(), base.cy, 8),
            MulDiv(units.width(), base.cx, 4), MulDiv(units.height(), base.cy, 8)};
}

}  // namespace platform

// Fonts by face name, and the light theme the program draws with on any desktop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QStyle>

#include "platform/application.h"
#include "platform/fonts.h"

namespace {

TEST(Fonts, FacesResolveToInstalledMetricCompatibleFaces) {
    struct Case {
        const char* face;
        const char* family;
        bool bold;
    };
    const Case cases[] = {
        {"Arial Narrow", "Liberation Sans Narrow", false},
        {"Times New Roman", "Liberation Serif", false},
        {"Arial", "Liberation Sans", false},
        {"Arial Black", "Liberation Sans", true},
        {"MS Shell Dlg", "Liberation Sans", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const QFontInfo info(platform::FontByFace(c.face, 13));
        EXPECT_EQ(info.family(), c.family);
        EXPECT_EQ(info.bold(), c.bold);
        EXPECT_EQ(info.pixelSize(), 13);
    }
}

TEST(Fonts, PointSizesGoThroughTheScreenResolution) {
    ASSERT_EQ(platform::ScreenDpiY(), 96);
    EXPECT_EQ(platform::PointFont(180, "Arial").pixelSize(), 24);
    EXPECT_EQ(platform::PointFont(300, "Times New Roman").pixelSize(), 40);
    EXPECT_EQ(platform::DialogFont({"Arial Narrow", 10}).pixelSize(), 13);
    EXPECT_EQ(platform::DialogFont({"MS Shell Dlg", 8}).pixelSize(), 11);
}

TEST(Theme, ProgramDrawsLightOnADarkDesktop) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);

    platform::InitCommonControls();

    const QPalette palette = QApplication::palette();
    EXPECT_GT(palette.color(QPalette::Window).lightness(), 200);
    EXPECT_GT(palette.color(QPalette::Base).lightness(), 200);
    EXPECT_LT(palette.color(QPalette::WindowText).lightness(), 60);
    EXPECT_LT(palette.color(QPalette::Text).lightness(), 60);
    EXPECT_EQ(QApplication::style()->name(), "fusion");
}

}  // namespace

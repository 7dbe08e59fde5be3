// Reference for the start-up measurement: the least a Qt Widgets program must do to show a
// window like rivkam's main window. One dialog of the same size, a menu bar with four menus,
// one static text, and hidden child pages holding as many controls as rivkam's two pages.
// Nothing is calculated; whatever rivkam takes beyond this is its own start-up cost.
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct PageShape {
    int controls = 0;
    int edits = 0;
};

// Control counts of rivkam's two pages (all controls : edits among them).
const char* const kDefaultPages[] = {"69:25", "86:31"};

std::optional<QSize> ParseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2) return std::nullopt;
    bool okW = false;
    bool okH = false;
    const int w = parts[0].toInt(&okW);
    const int h = parts[1].toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0 || w > 10000 || h > 10000) return std::nullopt;
    return QSize(w, h);
}

std::optional<PageShape> ParsePage(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2) return std::nullopt;
    bool okC = false;
    bool okE = false;
    PageShape page{parts[0].toInt(&okC), parts[1].toInt(&okE)};
    if (!okC || !okE || page.controls < 0 || page.edits < 0 || page.edits > page.controls ||
        page.controls > 10000) {
        return std::nullopt;
    }
    return page;
}

// Dialog units to pixels through the font's base units, as rivkam lays out its templates.
QSize DialogUnitsToPixels(const QSize& units, const QFont& font) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (metrics.horizontalAdvance(alphabet) + 26) / 52;
    const int baseY = metrics.height();
    return QSize(units.width() * baseX / 4, units.height() * baseY / 8);
}

// A hidden page: a column of edits, then static texts, spread over the page's area.
QWidget* MakePage(QWidget* parent, const PageShape& shape, const QSize& area) {
    auto* page = new QWidget(parent);
    page->setGeometry(0, 0, area.width(), area.height());
    page->hide();
    const int cellW = 60;
    const int cellH = 20;
    const int perColumn = std::max(1, area.height() / cellH);
    for (int i = 0; i < shape.controls; ++i) {
        QWidget* control = nullptr;
        if (i < shape.edits) {
            control = new QLineEdit(page);
        } else {
            control = new QLabel(QStringLiteral("Надпись %1").arg(i), page);
        }
        control->setObjectName(QString::number(1000 + i));
        control->setGeometry((i / perColumn) * cellW, (i % perColumn) * cellH, cellW - 4,
                             cellH - 4);
    }
    return page;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench_minimal_dialog"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows one dialog shaped like rivkam's main window, for start-up timing."));
    parser.addHelpOption();
    const QCommandLineOption sizeOption(
        QStringLiteral("size"),
        QStringLiteral("Whole window size in pixels, WxH (default: 445x212 dialog units "
                       "of Arial Narrow 10 pt, plus the menu bar)."),
        QStringLiteral("WxH"));
    const QCommandLineOption pageOption(
        QStringLiteral("page"),
        QStringLiteral("One hidden page of N controls, E of them edits; repeat per page "
                       "(default: %1 and %2).")
            .arg(QLatin1String(kDefaultPages[0]), QLatin1String(kDefaultPages[1])),
        QStringLiteral("N:E"));
    // Not "--title": Qt on X11 takes that one for itself before the parser sees it.
    const QCommandLineOption titleOption(QStringLiteral("window-title"),
                                         QStringLiteral("Window title."), QStringLiteral("text"),
                                         QStringLiteral("Vemsor start-up reference"));
    parser.addOption(sizeOption);
    parser.addOption(pageOption);
    parser.addOption(titleOption);
    parser.process(app);

    std::optional<QSize> windowSize;
    if (parser.isSet(sizeOption)) {
        windowSize = ParseSize(parser.value(sizeOption));
        if (!windowSize) {
            std::fprintf(stderr, "bench_minimal_dialog: --size wants WxH in pixels\n");
            return 2;
        }
    }
    std::vector<PageShape> pages;
    QStringList pageTexts = parser.values(pageOption);
    if (pageTexts.isEmpty()) {
        for (const char* text : kDefaultPages) pageTexts << QLatin1String(text);
    }
    for (const QString& text : pageTexts) {
        const auto page = ParsePage(text);
        if (!page) {
            std::fprintf(stderr, "bench_minimal_dialog: --page wants N:E with E <= N\n");
            return 2;
        }
        pages.push_back(*page);
    }

    QDialog dialog;
    dialog.setWindowTitle(parser.value(titleOption));
    const QFont font(QStringLiteral("Arial Narrow"), 10);
    dialog.setFont(font);

    auto* menuBar = new QMenuBar(&dialog);
    QMenu* file = menuBar->addMenu(QStringLiteral("Меню 1"));
    file->addAction(QStringLiteral("Пункт 1"));
    file->addAction(QStringLiteral("Пункт 2"));
    QMenu* kinds = menuBar->addMenu(QStringLiteral("Меню 2"));
    kinds->addAction(QStringLiteral("Пункт 3"));
    kinds->addAction(QStringLiteral("Пункт 4"));
    menuBar->addMenu(QStringLiteral("Меню 3"))->addAction(QStringLiteral("Пункт 5"));
    menuBar->addAction(QStringLiteral("Меню 4"));

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(&dialog);
    layout->addWidget(client);

    const QSize clientSize =
        windowSize ? QSize(windowSize->width(), windowSize->height() - menuBar->sizeHint().height())
                   : DialogUnitsToPixels(QSize(445, 212), font);
    client->setFixedSize(clientSize);

    auto* prompt = new QLabel(QStringLiteral("Надпись главного окна"), client);
    prompt->move(clientSize.width() * 169 / 445, clientSize.height() * 80 / 212);
    for (const PageShape& page : pages) MakePage(client, page, clientSize);

    if (windowSize) dialog.setFixedSize(*windowSize);
    // Modal, as rivkam runs its main window.
    dialog.exec();
    return 0;
}

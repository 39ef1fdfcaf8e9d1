// Draws the screenshots of docs/ on a real X server (Xvfb): the window with the
// first display selected, the advanced panel open and one field highlighted,
// then photographs the screen with ImageMagick's import. The language follows
// the system locale (LANG), as when the program starts.
// Usage: mainwindow_screenshot OUTPUT.png minimum|maximised [RANGE [SHOWN...]]
//   RANGE: the byte range ("offset,count") of the field to highlight, by
//   default the colour characteristics ("25,10"); SHOWN: ranges of further
//   fields whose branches are opened too.
#include "windowprobe.h"

#include "imageresources.h"
#include "languagefiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include <cstdio>

namespace {
// The first row whose hidden byte range is `range`: found alike in every language.
QModelIndex findrange(const QAbstractItemModel *model, const QString &range, const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.siblingAtColumn(2).data().toString() == range)
            return index;
        const QModelIndex below = findrange(model, range, index);
        if (below.isValid())
            return below;
    }
    return {};
}

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: mainwindow_screenshot OUTPUT.png minimum|maximised [RANGE [SHOWN...]]\n");
        return 2;
    }
    const bool maximised = arguments.at(2) == QLatin1String("maximised");

    // The translations the build puts beside the program.
    languagefiles::setfolder(QStringLiteral(LANGUAGE_DIR));
    velquin window(nullptr, {QStringLiteral("Velquin")});
    windowprobe probe(window);
    if (!window.initialize())
        return 1;
    probe.advancedaction()->setChecked(true);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (maximised) {
        // Xvfb has no window manager to do it: the window takes the whole screen.
        window.setGeometry(screen);
    } else {
        window.resize(window.minimumSizeHint());
        window.move(0, 0);
    }
    window.show();
    settle();
    if (maximised) {
        window.setWindowState(Qt::WindowMaximized);
        window.setGeometry(screen);
        settle();
    }

    // Highlight the field: by default the ten bytes of the colour
    // characteristics (the first of their rows, red).
    QTreeView *tree = probe.treeview();
    QStringList ranges = arguments.mid(3);
    if (ranges.isEmpty())
        ranges.append(QStringLiteral("25,10"));
    QModelIndex field;
    for (const QString &range : ranges) {
        const QModelIndex found = findrange(tree->model(), range);
        if (!found.isValid()) {
            std::fprintf(stderr, "mainwindow_screenshot: no field with the bytes %s\n", qPrintable(range));
            return 1;
        }
        for (QModelIndex above = found.parent(); above.isValid(); above = above.parent())
            tree->expand(above);
        if (!field.isValid())
            field = found;
    }
    const QModelIndex value = field.siblingAtColumn(1);
    tree->setCurrentIndex(value);
    tree->scrollTo(value, QAbstractItemView::PositionAtCenter);
    emit tree->clicked(value);
    settle();

    QRect area = window.frameGeometry();
    area = area.intersected(screen);
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(QString::number(area.width()), QString::number(area.height()),
                                                          QString::number(area.x()), QString::number(area.y()));
    const int status = QProcess::execute(QStringLiteral("import"),
                                         {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                                          crop, QStringLiteral("+repage"), arguments.at(1)});
    return status == 0 ? 0 : 1;
}

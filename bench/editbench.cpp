// Times one edit in the main window with many entries listed: the new value
// encoded into the bytes by the table of fields, the step pushed, the entry
// decoded again, the tree and the raw table updated with the user's place
// kept, the events it posts and a repaint of the whole window, on whatever
// platform QT_QPA_PLATFORM names (offscreen for the figure in
// docs/measurements.md). The goal is a frame at 60 Hz: at most 16 ms.
//
// Usage: editbench [--entries N] [--edits M] [--expanded] [--advanced] FILE.bin
// Loads FILE N times (default 256), opens the tree at a field in the last
// branch, edits the horizontal screen size of the current entry M times
// (default 200), every time to another value, and prints the median time of
// one edit in milliseconds: the CPU time of the program's one thread, which
// on an idle machine is the time the edit takes (nothing in it waits), and
// which a machine busy with other work leaves as it is.
#include "fieldcodec.h"
#include "fieldtable.h"
#include "velquin.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextStream>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

QAction *actionwithshortcut(const velquin &window, const char *shortcut)
{
    const QKeySequence sequence(QString::fromLatin1(shortcut));
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->shortcut() == sequence)
            return action;
    }
    return nullptr;
}

int usage()
{
    std::fputs("usage: editbench [--entries N] [--edits M] [--expanded] [--advanced] FILE.bin\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    int entries = 256;
    int edits = 200;
    bool expanded = false;
    bool advanced = false;
    QString file;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--entries") && i + 1 < arguments.size())
            entries = arguments.at(++i).toInt();
        else if (argument == QLatin1String("--edits") && i + 1 < arguments.size())
            edits = arguments.at(++i).toInt();
        else if (argument == QLatin1String("--expanded"))
            expanded = true;
        else if (argument == QLatin1String("--advanced"))
            advanced = true;
        else if (argument.startsWith(QLatin1String("--")) || !file.isEmpty())
            return usage();
        else
            file = argument;
    }
    if (file.isEmpty() || entries < 1 || edits < 1)
        return usage();

    velquin window(nullptr, {QStringLiteral("Velquin")});
    QAction *expandaction = actionwithshortcut(window, "F4");
    QAction *advancedaction = actionwithshortcut(window, "F8");
    auto *tree = window.findChild<QTreeView *>();
    if (!expandaction || !advancedaction || !tree) {
        std::fputs("editbench: the window lacks the tree or its actions\n", stderr);
        return 1;
    }
    expandaction->setChecked(expanded);
    advancedaction->setChecked(advanced);
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();
    for (int n = 0; n < entries; ++n) {
        if (!window.loadfile(file)) {
            std::fprintf(stderr, "editbench: %s cannot be loaded\n", qPrintable(file));
            return 1;
        }
    }
    const int current = entries - 1;

    // The user's place: the last branch open, a field in it chosen.
    const QAbstractItemModel *model = tree->model();
    const QModelIndex last = model->index(model->rowCount() - 1, 0);
    tree->expand(last);
    tree->setCurrentIndex(model->index(model->rowCount(last) - 1, 1, last));
    tree->scrollTo(tree->currentIndex());
    QCoreApplication::processEvents();
    window.repaint();

    field width;
    for (const field &f : fieldtable::fields(window.currentbytes())) {
        if (qstrcmp(f.def->key, "screen.width") == 0)
            width = f;
    }
    if (!width.def) {
        std::fputs("editbench: no screen width field\n", stderr);
        return 1;
    }
    const int scrolled = tree->verticalScrollBar()->value();

    const auto cputime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    const auto one = [&](int n) {
        const qint64 start = cputime();
        QByteArray bytes = window.currentbytes();
        fieldcodec::write(width, bytes, double(20 + n % 200));
        window.applyedit(current, bytes, QStringLiteral("Breite"), width.first(), 1);
        QCoreApplication::processEvents();
        window.repaint();
        return cputime() - start;
    };
    // A few edits first, so that fonts and glyphs are cached.
    for (int n = 0; n < 5; ++n)
        one(n);

    std::vector<qint64> times;
    times.reserve(size_t(edits));
    for (int n = 0; n < edits; ++n)
        times.push_back(one(n + 5));
    if (tree->verticalScrollBar()->value() != scrolled) {
        std::fputs("editbench: the tree did not keep its place\n", stderr);
        return 1;
    }
    std::sort(times.begin(), times.end());
    const qint64 median = times.at(times.size() / 2);
    QTextStream(stdout) << QString::number(double(median) / 1e6, 'f', 3) << Qt::endl;
    return 0;
}

// Times "Sicherungen…" over a large backups folder: the list of the folder
// alone (backuplist::load, QtCore only), and the whole dialog from its
// construction until it is painted, on whatever platform QT_QPA_PLATFORM
// names (offscreen is meant).
//
// Usage: backupsbench [--backups N] [--runs R] [FOLDER]
// Without FOLDER, N backups (default 10000) of 256 bytes are written into a
// temporary folder first, named as sending names them. Prints the median of
// R runs (default 9) of each, in milliseconds.
#include "backupfile.h"
#include "backuplist.h"
#include "backupsdialog.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int usage()
{
    std::fputs("usage: backupsbench [--backups N] [--runs R] [FOLDER]\n", stderr);
    return 2;
}

// A 256-byte EDID-like block: the header, a maker and product per display.
void makebackups(const QString &folder, int count)
{
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    unsigned char bytes[backupfile::size] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x4C, 0x2D};
    for (int i = 0; i < count; ++i) {
        const int display = i % 4 + 1;
        bytes[10] = static_cast<unsigned char>(display);
        bytes[12] = static_cast<unsigned char>(i);
        QString error;
        const QString path = backupfile::save(folder, start.addSecs(qint64(i) * 37),
                                              QStringLiteral("Anzeige %1 : SAM (05CD)").arg(display),
                                              QStringLiteral("card0-DP-%1").arg(display), bytes, error);
        if (path.isEmpty()) {
            std::fprintf(stderr, "backupsbench: %s\n", qPrintable(error));
            std::exit(1);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    int backups = 10000;
    int runs = 9;
    QString folder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--backups") && i + 1 < arguments.size())
            backups = arguments.at(++i).toInt();
        else if (argument == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = arguments.at(++i).toInt();
        else if (argument.startsWith(QLatin1String("--")) || !folder.isEmpty())
            return usage();
        else
            folder = argument;
    }
    if (backups < 1 || runs < 1)
        return usage();

    QTemporaryDir made;
    if (folder.isEmpty()) {
        folder = made.path();
        // Writing them syncs every file and the folder: not for the benchmark.
        backupfile::setsync([](int) { return 0; });
        makebackups(folder, backups);
        backupfile::setsync({});
    }

    std::vector<double> loads;
    std::vector<double> shown;
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        backuplist list;
        list.load(folder);
        loads.push_back(double(clock.nsecsElapsed()) / 1e6);
        rows = list.rowCount();

        clock.restart();
        {
            backupsdialog dialog(nullptr, folder);
            dialog.show();
            QCoreApplication::processEvents();
            dialog.repaint();
            shown.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        QCoreApplication::processEvents();
    }
    std::printf("backups listed: %d\n", rows);
    std::printf("list (backuplist::load): %.1f ms (median of %d)\n", median(loads), runs);
    std::printf("dialog built, shown and painted: %.1f ms (median of %d)\n", median(shown), runs);
    return 0;
}

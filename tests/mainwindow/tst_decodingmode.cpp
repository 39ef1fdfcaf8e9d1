// Optionen -> "CTA-861-H Dekodierung": on by default, kept in config.ini, and
// a switch decodes the entries again at once, as a change of language does.
#include "languagefolder.h"
#include "windowfixture.h"
#include "windowhelpers.h"
#include "windowprobe.h"

#include "edid.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>

using namespace fixture;

namespace {

QAction *decodingaction(windowprobe &probe)
{
    for (QAction *action : probe.optionsmenu()->actions()) {
        if (action->text() == QLatin1String("CTA-861-H Dekodierung"))
            return action;
    }
    return nullptr;
}

// An EDID whose extension reads differently in the two decodings: a video
// capability block (tag 7, which ends the classic walk) in front of a video
// data block with VIC 97.
QByteArray ctaedid()
{
    QByteArray b(256, '\0');
    const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    b.replace(0, 8, QByteArray(header, 8));
    b[18] = 1;
    b[19] = 3;
    b[126] = 1;
    const char extension[] = {0x02, 0x03, 0x0A, 0x00, char(0xE2), 0x00, 0x40, 0x42, 0x61, 0x10};
    b.replace(128, int(sizeof extension), QByteArray(extension, int(sizeof extension)));
    b[127] = char(-blocksum(b, 0) + b.at(127));
    b[255] = char(-blocksum(b, 128) + b.at(255));
    return b;
}

bool hasline(const edid *decoder, const QString &line)
{
    return decoder->reportlines().contains(line);
}

// The first row, depth first, with this name and byte range.
QModelIndex findfield(const QAbstractItemModel *model, const QString &name, const QString &range,
                      const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex entry = model->index(row, 0, parent);
        if (entry.data().toString().trimmed() == name && entry.siblingAtColumn(2).data().toString() == range)
            return entry;
        const QModelIndex below = findfield(model, name, range, entry);
        if (below.isValid())
            return below;
    }
    return {};
}

// Every row of the tree, and whether the view shows it open.
bool allopen(const QTreeView *tree, const QModelIndex &parent = {})
{
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex entry = model->index(row, 0, parent);
        if (model->hasChildren(entry) && (!tree->isExpanded(entry) || !allopen(tree, entry)))
            return false;
    }
    return true;
}

} // namespace

class tst_decodingmode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { instantpauses(); }
    void cleanup() { edid::setdecoding(edid::cta861h); }
    void restored_data();
    void restored();
    void switchdecodesagain();
    void switchkeepsfield_data();
    void switchkeepsfield();
    void switchopensnewblocks();
};

void tst_decodingmode::restored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("cta861h");
    QTest::newRow("absent: CTA-861-H") << QVariant() << true;
    QTest::newRow("on") << QVariant(true) << true;
    QTest::newRow("off: classic") << QVariant(false) << false;
}

void tst_decodingmode::restored()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, cta861h);
    languagefolder folder(QStringLiteral("C"), {});
    if (stored.isValid())
        folder.store(QStringLiteral("CTA861H"), stored);
    {
        velquin window(nullptr, {});
        windowprobe probe(window);
        QAction *action = decodingaction(probe);
        QVERIFY(action);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), cta861h);
        QCOMPARE(edid::currentdecoding(), cta861h ? edid::cta861h : edid::classic);
        // Written back as it is when the window closes.
        action->setChecked(!cta861h);
        QVERIFY(window.close());
    }
    QCOMPARE(folder.stored(QStringLiteral("CTA861H")), QVariant(!cta861h));
}

void tst_decodingmode::switchdecodesagain()
{
    languagefolder folder(QStringLiteral("C"), {});
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("cta.bin"));
    writefile(file, ctaedid());

    velquin window(nullptr, {});
    windowprobe probe(window);
    window.loadfile(file);
    QCOMPARE(probe.entries().size(), 1);
    const QString videoline = QStringLiteral("   VIC 97\t3840x2160(p) 59.94/60Hz 16:9\t136,1");
    QVERIFY(hasline(&probe.entries().first()->decoder(), videoline));

    QAction *action = decodingaction(probe);
    QVERIFY(action);
    action->trigger(); // off: the classic walk ends at the tag-7 block
    QCOMPARE(edid::currentdecoding(), edid::classic);
    QCOMPARE(probe.entries().size(), 1);
    QVERIFY(!hasline(&probe.entries().first()->decoder(), videoline));
    QVERIFY(!hasline(&probe.entries().first()->decoder(), QStringLiteral("  Video Capability Data Block")));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Klassische Dekodierung eingeschaltet."));

    action->trigger(); // on again
    QCOMPARE(edid::currentdecoding(), edid::cta861h);
    QVERIFY(hasline(&probe.entries().first()->decoder(), videoline));
    QVERIFY(hasline(&probe.entries().first()->decoder(), QStringLiteral("  Video Capability Data Block")));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("CTA-861-H Dekodierung eingeschaltet."));
}

void tst_decodingmode::switchkeepsfield_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("column");
    // A real EDID whose second audio block the two decodings put in other
    // places of the tree; the HDMI block's identifier is where it was.
    QTest::newRow("audio descriptor of the second audio block, by its value")
        << QStringLiteral("Maximum Channel Count") << QStringLiteral("163,1") << 1;
    QTest::newRow("audio descriptor of the second audio block, by its name")
        << QStringLiteral("Audio Format") << QStringLiteral("169,1") << 0;
    QTest::newRow("HDMI identifier") << QStringLiteral("IEEE Registration Identifier") << QStringLiteral("157,3") << 1;
}

void tst_decodingmode::switchkeepsfield()
{
    QFETCH(QString, name);
    QFETCH(QString, range);
    QFETCH(int, column);
    languagefolder folder(QStringLiteral("C"), {});
    velquin window(nullptr, {});
    windowprobe probe(window);
    QVERIFY(window.loadfile(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/real/digital-acer-acr02ff-57c7a0.bin")));
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTreeView *tree = probe.treeview();
    const QModelIndex field = findfield(tree->model(), name, range).siblingAtColumn(column);
    QVERIFY(field.isValid());
    for (QModelIndex up = field.parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->setCurrentIndex(field);
    tree->scrollTo(field);
    const QList<int> lit = litbytes(probe.rawview());
    QVERIFY(!lit.isEmpty());
    // A name is current without being selected; a value is both.
    const QModelIndexList selected = tree->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), column);

    QAction *action = decodingaction(probe);
    for (const edid::decoding mode : {edid::classic, edid::cta861h}) {
        action->trigger();
        QCOMPARE(edid::currentdecoding(), mode);
        const QModelIndex current = tree->currentIndex();
        QCOMPARE(current.siblingAtColumn(0).data().toString().trimmed(), name);
        QCOMPARE(current.siblingAtColumn(2).data().toString(), range);
        QCOMPARE(current.column(), column);
        QCOMPARE(tree->selectionModel()->selectedIndexes(), selected.isEmpty() ? QModelIndexList() : QModelIndexList{current});
        for (QModelIndex up = current.parent(); up.isValid(); up = up.parent())
            QVERIFY(tree->isExpanded(up));
        const QRect shown = tree->visualRect(current);
        QVERIFY(shown.isValid() && tree->viewport()->rect().contains(shown.topLeft()));
        QCOMPARE(litbytes(probe.rawview()), lit);
    }
}

void tst_decodingmode::switchopensnewblocks()
{
    // "Liste erweitern" on: the blocks the classic walk never reached (those
    // behind a tag-7 block) open when the other decoding shows them.
    languagefolder folder(QStringLiteral("C"), {});
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("cta.bin"));
    writefile(file, ctaedid());
    edid::setdecoding(edid::classic);
    velquin window(nullptr, {});
    windowprobe probe(window);
    QAction *action = decodingaction(probe);
    action->setChecked(false);
    QVERIFY(window.loadfile(file));
    QVERIFY(!probe.expandaction()->isChecked());
    probe.expandaction()->trigger(); // on: every branch opens
    QVERIFY(probe.expandaction()->isChecked());
    QVERIFY(allopen(probe.treeview()));
    const int classicrows = probe.entries().first()->decoder().reportlines().size();

    action->trigger();
    QCOMPARE(edid::currentdecoding(), edid::cta861h);
    QVERIFY(probe.entries().first()->decoder().reportlines().size() > classicrows);
    QVERIFY(allopen(probe.treeview()));

    // Off: the branches open before open again, and only those.
    probe.expandaction()->setChecked(false);
    action->trigger();
    QCOMPARE(edid::currentdecoding(), edid::classic);
    QVERIFY(allopen(probe.treeview())); // every branch of the classic tree was open
    action->trigger();
    QVERIFY(!allopen(probe.treeview()));
}

QTEST_MAIN(tst_decodingmode)
#include "tst_decodingmode.moc"

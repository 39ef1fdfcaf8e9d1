// Optionen -> "CTA-861-H Dekodierung": on by default, kept in config.ini, and
// a switch decodes the entries again at once, as a change of language does.
#include "languagefolder.h"
#include "windowfixture.h"
#include "windowprobe.h"

#include "edid.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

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
    QCOMPARE(probe.decoders().size(), 1);
    const QString videoline = QStringLiteral("   VIC 97\t3840x2160(p) 59.94/60Hz 16:9\t136,1");
    QVERIFY(hasline(probe.decoders().first(), videoline));

    QAction *action = decodingaction(probe);
    QVERIFY(action);
    action->trigger(); // off: the classic walk ends at the tag-7 block
    QCOMPARE(edid::currentdecoding(), edid::classic);
    QCOMPARE(probe.decoders().size(), 1);
    QVERIFY(!hasline(probe.decoders().first(), videoline));
    QVERIFY(!hasline(probe.decoders().first(), QStringLiteral("  Video Capability Data Block")));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("Klassische Dekodierung eingeschaltet."));

    action->trigger(); // on again
    QCOMPARE(edid::currentdecoding(), edid::cta861h);
    QVERIFY(hasline(probe.decoders().first(), videoline));
    QVERIFY(hasline(probe.decoders().first(), QStringLiteral("  Video Capability Data Block")));
    QCOMPARE(probe.statusbar()->currentMessage(), QStringLiteral("CTA-861-H Dekodierung eingeschaltet."));
}

QTEST_MAIN(tst_decodingmode)
#include "tst_decodingmode.moc"

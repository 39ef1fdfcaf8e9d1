// How long an EDID says it is (byte 126, or the HDMI Forum EEODB block of a
// CTA block 1), how the bytes at hand are made that long, and what the file
// loader keeps of a file that holds fewer or more blocks than it declares.
#include "edidfile.h"
#include "edidlength.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// VELQUIN_SOURCE_DIR must expand to a string literal, because it is joined to the path at compile
// time. A missing file ends the run, so that it can't pass for an empty EDID.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(VELQUIN_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test fixture %s missing", name);
    return file.readAll();
}

// 256 blocks of header, byte 126 = extensions, and a CTA block 1 whose first
// data block is `db` (the data blocks' end, byte 2, given as `collection`).
QByteArray edidwith(int extensions, const QByteArray &db, int collection = 7, int revision = 3)
{
    QByteArray bytes(256, '\0');
    const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    bytes.replace(0, 8, QByteArray(header, 8));
    bytes[126] = char(extensions);
    bytes[128] = 0x02;
    bytes[129] = char(revision);
    bytes[130] = char(collection);
    // As many bytes are replaced as inserted, so the array stays at 256 bytes.
    bytes.replace(132, db.size(), db);
    return bytes;
}

int blocksof(const QByteArray &bytes)
{
    return edidlength::declaredblocks(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

} // namespace

// The slots follow an EDID through loading: first the count of declared blocks, then the bytes cut
// or padded to that count, the message about it, and last the file loader that does it all from
// disk. QtTest fills each table from the slot with the same name and `_data`.
class tst_edidlength : public QObject
{
    Q_OBJECT

private slots:
    void declaredblocks_data();
    void declaredblocks();
    void realedids_data();
    void realedids();
    void fit_data();
    void fit();
    void notice_data();
    void notice();
    void readall_data();
    void readall();
};

void tst_edidlength::declaredblocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("blocks");

    // 0xE2 is binary 111 00010: the upper three bits are the tag, the lower five the payload
    // length. The count excludes block 0, so 5 extensions make 6 blocks.
    const QByteArray eeodb("\xE2\x78\x05", 3); // tag 7, 2 bytes: HF-EEODB, 5 extensions
    QTest::newRow("no extension") << edidwith(0, eeodb) << 1;
    QTest::newRow("one extension, no EEODB") << edidwith(1, QByteArray("\xE2\x05\x05", 3)) << 2;
    QTest::newRow("byte 126 = 3") << edidwith(3, QByteArray()) << 4;
    QTest::newRow("byte 126 = 255") << edidwith(255, QByteArray()) << 256;
    QTest::newRow("EEODB counts 5") << edidwith(1, eeodb) << 6;
    QTest::newRow("EEODB of 255") << edidwith(1, QByteArray("\xE2\x78\xFF", 3)) << 256;
    // The larger count wins: byte 126 gives 7 + 1 = 8, the EEODB only 5 + 1 = 6. The EEODB of 0 in
    // the next row loses to byte 126 in the same way.
    QTest::newRow("EEODB counts less than byte 126") << edidwith(7, eeodb) << 8;
    QTest::newRow("EEODB of 0") << edidwith(1, QByteArray("\xE2\x78\x00", 3)) << 2;
    QTest::newRow("no extension: EEODB not looked at") << edidwith(0, eeodb) << 1;
    QTest::newRow("block 1 no CTA block") << edidwith(1, eeodb).replace(128, 1, "\x70", 1) << 2;
    // The EEODB counts from CTA revision 3 on, which is the helper's default; with revision 2 or 1
    // byte 126 decides alone.
    QTest::newRow("CTA revision 2") << edidwith(1, eeodb, 7, 2) << 2;
    QTest::newRow("CTA revision 1") << edidwith(1, eeodb, 7, 1) << 2;
    // An end at 6 leaves room for two of the three bytes at offsets 4 to 6. The accepted ends run
    // from 7 to 127, the offset of the block's checksum; 128 would lie outside the block.
    QTest::newRow("data blocks end at 6") << edidwith(1, eeodb, 6) << 2;
    QTest::newRow("data blocks end at 128") << edidwith(1, eeodb, 128) << 2;
    QTest::newRow("data blocks end at 127") << edidwith(1, eeodb, 127) << 6;
    QTest::newRow("data blocks end at 7") << edidwith(1, eeodb, 7) << 6;
    QTest::newRow("tag 6, not extended") << edidwith(1, QByteArray("\xC2\x78\x05", 3)) << 2;
    QTest::newRow("one payload byte") << edidwith(1, QByteArray("\xE1\x78\x05", 3)) << 2;
    // A longer payload is accepted, and its second byte is still the count. This holds even though
    // the payload would end at offset 8, past the stated end at 7.
    QTest::newRow("three payload bytes") << edidwith(1, QByteArray("\xE3\x78\x05", 3)) << 6;
    QTest::newRow("extended tag 0x79") << edidwith(1, QByteArray("\xE2\x79\x05", 3)) << 2;
    // 0x41 is tag 2 with one payload byte, which moves the EEODB to offsets 6 to 8. It lies inside
    // the data blocks' end at 9 but is not the first one, so it does not count.
    QTest::newRow("EEODB as second block") << edidwith(1, QByteArray("\x41\x10\xE2\x78\x05", 5), 9) << 2;
    QTest::newRow("only block 0 at hand") << edidwith(1, eeodb).left(128) << 2;
    // Block 1 has to be there in full before its EEODB is read; one byte short, and byte 126
    // decides: 1 + 1 = 2.
    QTest::newRow("block 1 cut short") << edidwith(1, eeodb).left(255) << 2;
    QTest::newRow("126 bytes") << edidwith(5, QByteArray()).left(126) << 1;
    // 127 bytes are just enough to reach byte 126, so 5 + 1 = 6 blocks are declared. One byte
    // fewer, as in the row above, counts as a single block.
    QTest::newRow("127 bytes") << edidwith(5, QByteArray()).left(127) << 6;
}

void tst_edidlength::declaredblocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, blocks);
    QCOMPARE(blocksof(bytes), blocks);
    const int kept = edidlength::keptlength(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    // At least two blocks are kept, so 1 declared block still gives 256 bytes, while 6 give 768.
    // The length follows the declaration and not the bytes at hand.
    QCOMPARE(kept, qMax(256, 128 * blocks));
}

// Real EDIDs: the three longer ones that count by byte 126, and the one
// whose EEODB counts blocks that byte 126 (1) cannot.
void tst_edidlength::realedids_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("blocks");
    QTest::newRow("384 bytes") << "peers/acer-xv273k-dp.bin" << 3;
    QTest::newRow("512 bytes") << "long/digital-apple-appae22-7a77cd.bin" << 4;
    QTest::newRow("896 bytes") << "peers/di-apple-xdr-dp.bin" << 7;
    QTest::newRow("512 bytes by EEODB") << "long/digital-samsung-sam71ec-112120.bin" << 4;
    QTest::newRow("384 bytes, EEODB and byte 126 agree") << "long/digital-asus-aus48e0-7628df.bin" << 3;
    QTest::newRow("256 bytes") << "real/digital-aoc-aoc2401-653f46.bin" << 2;
    QTest::newRow("128 bytes") << "real/analog-aoc-aoc1970-2a4cad.bin" << 1;
}

void tst_edidlength::realedids()
{
    QFETCH(QString, name);
    QFETCH(int, blocks);
    const QByteArray bytes = fixture(name.toLatin1().constData());
    QCOMPARE(blocksof(bytes), blocks);
    QCOMPARE(bytes.size(), 128 * blocks);
    edidlength::fitting note;
    // A single block is filled up with zeros to 256 bytes, but this is not reported as padding,
    // since no declared block is missing.
    QCOMPARE(edidlength::fit(bytes, &note), blocks == 1 ? bytes + QByteArray(128, '\0') : bytes);
    QVERIFY(!note.padded());
    QCOMPARE(note.leftout, 0);
    QCOMPARE(note.declared, blocks);
}

// In these rows -1 means that no declared block is missing; otherwise the number is that of the
// first incomplete block, counted from 0.
void tst_edidlength::fit_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("fitted");
    QTest::addColumn<int>("firstmissing");
    QTest::addColumn<int>("leftout");

    const QByteArray four = fixture("long/digital-samsung-sam71ec-112120.bin"); // 4 blocks by EEODB
    const QByteArray base = fixture("real/analog-aoc-aoc1970-2a4cad.bin");      // 1 block
    const QByteArray two = fixture("real/digital-aoc-aoc2401-653f46.bin");      // 2 blocks
    QTest::newRow("whole") << four << four << -1 << 0;
    QTest::newRow("block 3 missing") << four.left(384) << four.left(384) + QByteArray(128, '\0') << 3 << 0;
    QTest::newRow("blocks 2 and 3 missing") << four.left(256) << four.left(256) + QByteArray(256, '\0') << 2 << 0;
    // Block 3 starts at byte 384, so 16 of its bytes are at hand. They are kept and 112 zeros
    // follow, yet the block is reported as missing.
    QTest::newRow("block 3 cut short") << four.left(400) << four.left(400) + QByteArray(112, '\0') << 3 << 0;
    QTest::newRow("one byte after") << four + "x" << four << -1 << 1;
    QTest::newRow("a block after") << four + two.left(128) << four << -1 << 128;
    QTest::newRow("one block, 128 bytes") << base << base + QByteArray(128, '\0') << -1 << 0;
    // The second 128 bytes are not declared, but they fit into the minimum of 256 and are kept as
    // they are. Only what lies past byte 256 counts as left out, as the next row shows.
    QTest::newRow("one block and 128 bytes of anything") << base + two.left(128) << base + two.left(128) << -1 << 0;
    QTest::newRow("one block and 129 bytes") << base + two.left(129) << base + two.left(128) << -1 << 1;
    // The result is also one block and 128 zeros, but here byte 126 promises block 1, so the same
    // filling is reported.
    QTest::newRow("extension announced, not given") << two.left(128) << two.left(128) + QByteArray(128, '\0') << 1
                                                   << 0;
    QTest::newRow("nothing") << QByteArray() << QByteArray(256, '\0') << 0 << 0;
}

void tst_edidlength::fit()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, fitted);
    QFETCH(int, firstmissing);
    QFETCH(int, leftout);
    edidlength::fitting note;
    QCOMPARE(edidlength::fit(given, &note), fitted);
    QCOMPARE(note.firstmissing, firstmissing);
    QCOMPARE(note.padded(), firstmissing >= 0);
    QCOMPARE(note.leftout, qsizetype(leftout));
    // The note is optional, and leaving it out must not change the bytes.
    QCOMPARE(edidlength::fit(given), fitted);
}

void tst_edidlength::notice_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<int>("firstmissing");
    QTest::addColumn<int>("leftout");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing to say") << 4 << -1 << 0 << QString();
    QTest::newRow("last block") << 4 << 3 << 0 << "Block 3 fehlt: mit Nullen aufgefüllt";
    QTest::newRow("block 1") << 2 << 1 << 0 << "Block 1 fehlt: mit Nullen aufgefüllt";
    // The last number is `declared` - 1: with 4 declared blocks and block 2 the first missing, the
    // range is 2 to 3. When both ends are equal, the singular form is used.
    QTest::newRow("two blocks") << 4 << 2 << 0 << "Blöcke 2 bis 3 fehlen: mit Nullen aufgefüllt";
    QTest::newRow("bytes after") << 4 << -1 << 100 << "100 Bytes hinter der EDID nicht übernommen";
}

void tst_edidlength::notice()
{
    QFETCH(int, declared);
    QFETCH(int, firstmissing);
    QFETCH(int, leftout);
    QFETCH(QString, text);
    // The note is filled by hand, so the wording is tested apart from the fitting.
    edidlength::fitting note;
    note.declared = declared;
    note.firstmissing = firstmissing;
    note.leftout = leftout;
    QCOMPARE(edidlength::fitnotice(note), text);
}

// The file loader keeps every declared block: a shorter file padded, a
// longer one cut after its last block, a file past 32 KiB counted whole.
void tst_edidlength::readall_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<int>("firstmissing");
    QTest::addColumn<qint64>("leftout");

    const QByteArray seven = fixture("peers/di-apple-xdr-dp.bin");
    QTest::newRow("896 bytes") << seven << seven << -1 << qint64(0);
    // 768 bytes are blocks 0 to 5 of the seven declared, so block 6 is the first one missing.
    QTest::newRow("block 6 missing") << seven.left(768) << seven.left(768) + QByteArray(128, '\0') << 6 << qint64(0);
    QTest::newRow("1000 bytes after") << seven + QByteArray(1000, 'x') << seven << -1 << qint64(1000);
    QTest::newRow("40000 bytes after") << seven + QByteArray(40000, 'x') << seven << -1 << qint64(40000);
    QByteArray largest = fixture("real/digital-aoc-aoc2401-653f46.bin");
    // 255 is the most that byte 126 can hold: 256 blocks, or 32768 bytes. The row's extra byte
    // shows that a file of the largest size is kept whole and cut right behind it.
    largest[126] = char(0xFF);
    largest.resize(256 * 128, 'y');
    QTest::newRow("256 blocks and one byte") << largest + "z" << largest << -1 << qint64(1);
}

void tst_edidlength::readall()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, kept);
    QFETCH(int, firstmissing);
    QFETCH(qint64, leftout);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.bin"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    // Closing writes out what is still buffered; without it the loader could find a shorter file
    // under this path.
    out.close();

    QByteArray bytes;
    edidlength::fitting note;
    QCOMPARE(edidfile::readall(path, bytes, &note), edidfile::loaded);
    QCOMPARE(bytes, kept);
    QCOMPARE(note.firstmissing, firstmissing);
    QCOMPARE(qint64(note.leftout), leftout);

    // The 256-byte read stays what it was.
    unsigned char first[256];
    // This read gives the first 256 bytes whatever the EDID declares. The shortest file in the
    // table has 768 bytes, so each row fills the array from the file alone.
    QCOMPARE(edidfile::read(path, first), edidfile::loaded);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(first), 256), file.left(256));
}

QTEST_GUILESS_MAIN(tst_edidlength)
#include "tst_edidlength.moc"

// Draws the program's images: the image set compiled into the program
// (resources/Images/Tesk/) and the application icon in its sizes
// (resources/icons/hicolor/). Run through scripts/drawimages.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// One flat palette for every picture.
const QColor ink(0x2B, 0x3A, 0x4A);
const QColor blue(0x2F, 0x6F, 0xB2);
const QColor lightblue(0x8F, 0xBC, 0xE6);
const QColor teal(0x22, 0xA3, 0x9F);
const QColor amber(0xE8, 0xA3, 0x3D);
const QColor darkamber(0xC7, 0x82, 0x22);
const QColor paper(0xFF, 0xFF, 0xFF);
const QColor line(0x9A, 0xA7, 0xB4);
const QColor splashback(0xF6, 0xF8, 0xFA);
const QColor splashdecor(0xE4, 0xEC, 0xF4);

QString outputroot;

QImage canvas(int width, int height, const QColor &fill = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void save(const QImage &image, const QString &path)
{
    const QString file = outputroot + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG", 0))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

QFont font(int pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The program's mark: a monitor whose screen shows rows of EDID bytes.
// Drawn in a square of the given size; small sizes keep whole pixels.
void drawmark(QPainter &p, const QRectF &box)
{
    const qreal s = box.width();
    const bool small = s <= 32;
    auto r = [&](qreal x, qreal y, qreal w, qreal h) {
        QRectF rect(box.x() + x * s, box.y() + y * s, w * s, h * s);
        if (small)
            rect = QRectF(QPointF(qRound(rect.left()), qRound(rect.top())),
                          QPointF(qRound(rect.right()), qRound(rect.bottom())));
        return rect;
    };
    p.save();
    p.setPen(Qt::NoPen);
    const qreal radius = small ? (s <= 16 ? 0 : 1.5) : s * 0.06;
    // stand and foot
    p.setBrush(ink);
    p.drawRect(r(0.42, 0.74, 0.16, 0.12));
    p.drawRoundedRect(r(0.25, 0.84, 0.50, 0.08), radius / 2, radius / 2);
    // bezel and screen
    p.drawRoundedRect(r(0.02, 0.12, 0.96, 0.66), radius, radius);
    p.setBrush(blue);
    const QRectF screen = r(0.08, 0.18, 0.84, 0.54);
    p.drawRect(screen);
    // byte rows: the first row starts with the header's 00 FF pattern in teal
    p.setBrush(paper);
    if (s <= 16) {
        p.drawRect(r(0.19, 0.31, 0.45, 0.07));
        p.drawRect(r(0.19, 0.50, 0.60, 0.07));
        p.setBrush(teal);
        p.drawRect(r(0.70, 0.31, 0.12, 0.07));
    } else {
        const qreal rowh = 0.075;
        const qreal ys[] = {0.27, 0.41, 0.55};
        const qreal lengths[] = {0.40, 0.62, 0.50};
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(r(0.16, ys[i], lengths[i], rowh), small ? 0 : rowh * s / 2, small ? 0 : rowh * s / 2);
        p.setBrush(teal);
        p.drawRoundedRect(r(0.62, 0.27, 0.16, rowh), small ? 0 : rowh * s / 2, small ? 0 : rowh * s / 2);
    }
    p.restore();
}

QImage markimage(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, size > 32);
    drawmark(p, QRectF(0, 0, size, size));
    return image;
}

// Mark and the name side by side: "Velquin" over "Writer", or "Velquin" alone
// where there is room for one line only. The name is sized to the room left.
QImage wordmark(int width, int height, int marksize, bool withwriter)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawmark(p, QRectF(1, (height - marksize) / 2, marksize, marksize));

    const int textleft = marksize + 1 + qMax(4, marksize / 7);
    const int room = width - textleft - 2;
    const QString first = QStringLiteral("Velquin");
    int pixels = withwriter ? height * 2 / 5 : height / 2;
    while (pixels > 8 && QFontMetrics(font(pixels, true)).horizontalAdvance(first) > room)
        --pixels;
    const QFont name = font(pixels, true);
    const QFontMetrics namemetrics(name);
    p.setFont(name);
    p.setPen(ink);
    if (!withwriter) {
        p.drawText(QRect(textleft, 0, room, height), Qt::AlignLeft | Qt::AlignVCenter, first);
        return image;
    }
    const QFont second = font(qRound(pixels * 0.6), false);
    const QFontMetrics secondmetrics(second);
    // Centre the two lines (cap tops to baseline of the second) on the mark.
    const int gap = pixels / 8;
    const int blockheight = namemetrics.capHeight() + gap + secondmetrics.ascent();
    const int firstbaseline = (height - blockheight) / 2 + namemetrics.capHeight();
    const int secondbaseline = firstbaseline + gap + secondmetrics.ascent();
    p.drawText(textleft, firstbaseline, first);
    p.setFont(second);
    p.setPen(blue);
    p.drawText(textleft + 1, secondbaseline, QStringLiteral("Writer"));
    // a short teal rule after "Writer" ties the two lines together
    const int ruleleft = textleft + secondmetrics.horizontalAdvance(QStringLiteral("Writer")) + 6;
    const int ruleright = textleft + namemetrics.horizontalAdvance(first);
    if (ruleright - ruleleft > 6) {
        p.setPen(Qt::NoPen);
        p.setBrush(teal);
        p.drawRect(ruleleft, secondbaseline - secondmetrics.xHeight() / 2 - 1, ruleright - ruleleft, 3);
    }
    return image;
}

QImage splashimage()
{
    QImage image = canvas(480, 300, splashback);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The logo is laid over the top left corner and the texts over the bottom
    // right; the ornaments keep to the other two corners and stay faint.
    const char *rows[] = {"00 FF FF FF FF FF FF 00", "4C 2D 7A 0C 01 00 00 00",
                          "1E 22 01 04 B5 3C 22 78", "3B 71 B5 AD 51 44 AA 25"};
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(14);
    p.setFont(mono);
    for (int i = 0; i < 4; ++i) {
        p.setPen(i == 0 ? QColor(0xB8, 0xE0, 0xDE) : splashdecor.darker(108));
        p.drawText(262, 38 + i * 22, QString::fromLatin1(rows[i]));
    }
    QImage decor = canvas(170, 170);
    {
        QPainter d(&decor);
        d.setRenderHint(QPainter::Antialiasing);
        drawmark(d, QRectF(0, 0, 170, 170));
    }
    p.setOpacity(0.12);
    p.drawImage(32, 112, decor);
    p.setOpacity(1.0);
    // bands along the bottom edge and a fine frame, as a splash has no border
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(0, 294, 480, 6);
    p.setBrush(teal);
    p.drawRect(0, 294, 120, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC9, 0xD3, 0xDD), 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, 479, 299);
    return image;
}

// 16 px action pictures: whole pixels, no smoothing of straight edges.
QImage openimage()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(darkamber);
    p.drawRect(1, 3, 6, 2);   // tab
    p.drawRect(1, 4, 14, 10); // back
    p.setBrush(amber);
    QPolygon front;
    front << QPoint(3, 7) << QPoint(16, 7) << QPoint(14, 14) << QPoint(1, 14);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPolygon(front);
    return image;
}

QImage saveimage()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(1, 1, 14, 14);
    p.setBrush(paper);
    p.drawRect(3, 1, 10, 6); // label
    p.setBrush(ink);
    p.drawRect(4, 10, 8, 5); // shutter
    p.setBrush(lightblue);
    p.drawRect(9, 11, 2, 3);
    p.setBrush(line);
    p.drawRect(4, 3, 8, 1);
    p.drawRect(4, 5, 6, 1);
    return image;
}

QImage reloadimage()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(teal, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    QPolygonF head;
    head << QPointF(7.0, 0.2) << QPointF(11.2, 3.6) << QPointF(7.0, 6.6);
    p.drawPolygon(head);
    return image;
}

QImage expandimage()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    // tree lines
    p.setBrush(line);
    p.drawRect(3, 6, 1, 8);
    p.drawRect(3, 9, 4, 1);
    p.drawRect(3, 13, 4, 1);
    // boxed plus
    p.setBrush(ink);
    p.drawRect(0, 0, 7, 7);
    p.setBrush(paper);
    p.drawRect(1, 1, 5, 5);
    p.setBrush(ink);
    p.drawRect(2, 3, 3, 1);
    p.drawRect(3, 2, 1, 3);
    // rows
    p.setBrush(blue);
    p.drawRect(9, 2, 7, 3);
    p.drawRect(8, 8, 8, 3);
    p.drawRect(8, 12, 6, 3);
    return image;
}

QImage edidimage()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    // page with a folded corner
    p.setBrush(line);
    QPolygon outline;
    outline << QPoint(2, 0) << QPoint(11, 0) << QPoint(15, 4) << QPoint(15, 16) << QPoint(2, 16);
    p.drawPolygon(outline);
    p.setBrush(paper);
    QPolygon inside;
    inside << QPoint(3, 1) << QPoint(10, 1) << QPoint(14, 5) << QPoint(14, 15) << QPoint(3, 15);
    p.drawPolygon(inside);
    p.setBrush(line);
    p.drawRect(10, 1, 1, 4);
    p.drawRect(10, 4, 4, 1);
    // byte rows, the header in teal
    p.setBrush(teal);
    p.drawRect(5, 4, 4, 2);
    p.setBrush(blue);
    p.drawRect(5, 7, 7, 2);
    p.drawRect(5, 10, 7, 2);
    p.drawRect(5, 13, 5, 1);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawimages RESOURCEFOLDER\n");
        return 2;
    }
    outputroot = QString::fromLocal8Bit(argv[1]);

    const QString set = QStringLiteral("Images/Tesk/");
    save(splashimage(), set + QStringLiteral("splash.png"));
    save(wordmark(220, 70, 56, true), set + QStringLiteral("splashlogo.png"));
    save(wordmark(250, 70, 60, true), set + QStringLiteral("aboutlogo.png"));
    save(wordmark(102, 35, 28, false), set + QStringLiteral("toolbarlogo.png"));
    save(markimage(32), set + QStringLiteral("icon.png"));
    save(openimage(), set + QStringLiteral("open.png"));
    save(saveimage(), set + QStringLiteral("save.png"));
    save(reloadimage(), set + QStringLiteral("reload.png"));
    save(expandimage(), set + QStringLiteral("expand.png"));
    save(markimage(16), set + QStringLiteral("monitor.png"));
    save(edidimage(), set + QStringLiteral("edid.png"));

    for (const int size : {256, 128, 64, 48, 32, 16})
        save(markimage(size), QStringLiteral("icons/hicolor/%1x%1/apps/velquin.png").arg(size));
    return 0;
}

/*
 * Looks up a timing method by name, asks it for the timing of the request and prints the result as
 * a table or as a modeline. Both lookups must succeed before anything goes to the output stream; a
 * failure leaves one message on stderr and status 2. The table is built as a list of lines first,
 * then joined and written at once.
 */
#include "timingreport.h"
#include "modeline.h"
#include "timingdescriptor.h"
#include "timingmethod.h"

#include <QStringList>

namespace {

QString row(const char *name, const QString &horizontal, const QString &vertical = QString())
{
    // Names fill 16 columns and the second value starts at column 28: "Total" with 2200 makes 20
    // characters, so 8 spaces follow. leftJustified doesn't cut longer text, it only stops
    // padding.
    QString line = QString::fromLatin1(name).leftJustified(16) + horizontal;
    // Tests for null, not empty: the default argument marks a row with one value.
    if (!vertical.isNull())
        line = line.leftJustified(28) + vertical;
    return line;
}

QString number(int value)
{
    return QString::number(value);
}

QString polarity(bool positive)
{
    return positive ? QStringLiteral("positive") : QStringLiteral("negative");
}

QStringList lines(timingmethod method, const QString &spec, const timingresult &result)
{
    const videotiming &t = result.timing;
    QString title = timingmethodtitle(method) + QLatin1Char(' ') + spec;
    // An id of 0 adds nothing to the title. The same id 16 reads "DMT 0x10" for dmt and "VIC 16"
    // for other methods.
    if (result.id != 0 && method == timingmethod::dmt)
        title += QStringLiteral(" (DMT 0x%1)").arg(result.id, 2, 16, QLatin1Char('0'));
    else if (result.id != 0)
        title += QStringLiteral(" (VIC %1)").arg(result.id);
    QStringList out;
    out << row("Timing", title);
    // Six decimals keep single hertz: 148500000 prints as 148.500000 MHz.
    out << row("Pixel clock", QString::number(double(t.pixelclock) / 1000000.0, 'f', 6) + QStringLiteral(" MHz"));
    out << row("", QStringLiteral("Horizontal"), t.interlaced ? QStringLiteral("Vertical (per field)")
                                                               : QStringLiteral("Vertical"));
    out << row("Addressable", number(t.hactive), number(t.vactive));
    out << row("Front porch", number(t.hfront), number(t.vfront));
    out << row("Sync", number(t.hsync), number(t.vsync));
    out << row("Back porch", number(t.hback), number(t.vback));
    out << row("Blanking", number(t.hblank()), number(t.vblank()));
    out << row("Total", number(t.htotal()), number(t.vtotal()));
    out << row("Sync polarity", polarity(t.hpositive), polarity(t.vpositive));
    out << row("Scan", t.interlaced ? QStringLiteral("interlaced") : QStringLiteral("progressive"));
    out << row("Line rate", QString::number(t.linerate() / 1000.0, 'f', 3) + QStringLiteral(" kHz"));
    out << row(t.interlaced ? "Field rate" : "Frame rate", QString::number(t.refreshrate(), 'f', 3) + QStringLiteral(" Hz"));
    unsigned char descriptor[timingdescriptor::size];
    QString why;
    // A timing that can't be encoded still gets its full table, with the reason in place of the
    // bytes, and the exit status is unaffected.
    if (timingdescriptor::encode(t, descriptor, &why)) {
        QStringList bytes;
        for (const unsigned char b : descriptor)
            bytes << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
        out << row("Descriptor", bytes.join(QLatin1Char(' ')));
    } else {
        out << row("Descriptor", why);
    }
    return out;
}

} // namespace

int timingreport(const QString &method, const QString &spec, bool modeline, std::FILE *out)
{
    const std::optional<timingmethod> named = timingmethodnamed(method);
    if (!named) {
        std::fprintf(stderr, "edidreport: unknown timing method %s (cvt, cvt-rb, cvt-rb2, cvt-rb3, gtf, dmt, vic)\n",
                     qPrintable(method));
        return 2;
    }
    QString why;
    const std::optional<timingresult> result = timingfor(*named, spec, &why);
    if (!result) {
        std::fprintf(stderr, "edidreport: %s\n", qPrintable(why));
        return 2;
    }
    // Name lookup before :: ignores variables, so the bool parameter modeline does not hide
    // modeline::text.
    const QString text = modeline ? modeline::text(result->timing) : lines(*named, spec, *result).join(QLatin1Char('\n'));
    std::fprintf(out, "%s\n", text.toUtf8().constData());
    // Buffered text may reach the stream only here, so a failed flush gives status 1.
    return std::fflush(out) == 0 ? 0 : 1;
}

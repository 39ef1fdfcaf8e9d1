/*
 * Rewords the helper's English lines through a table that pairs each pattern with a translatable
 * text. word goes through it from the top, takes the first form that matches and fills the
 * captured parts into its text. The patterns repeat the helper's messages to the letter, so a
 * message changed there is shown in English until its pattern is changed as well.
 */
#include "overridesteps.h"

#include <QRegularExpression>

#include <array>

namespace {

// A pattern may capture two parts at most, in the order of %1 and %2: word fills in no more, and a
// third placeholder would stay visible.
struct stepform
{
    const char *pattern; // the helper's line, its variable parts captured
    // Kept in its source form and looked up anew at each call, so a change of language needs no
    // new table. The context it is marked with must be the class name, under which tr searches.
    const char *text;    // the program's wording, %1... for the captured parts
};

// In the order tried: a longer form before a shorter one it would also fit.
const std::array<stepform, 14> forms{{
    {R"(^connector (\S+)$)", QT_TRANSLATE_NOOP("overridesteps", "Anschluss %1")},
    {R"(^EDID of (\d+) bytes: header and checksums valid$)",
     QT_TRANSLATE_NOOP("overridesteps", "EDID mit %1 Bytes: Kopf und Prüfsummen gültig")},
    {R"(^writing the EDID \((\d+) bytes\) to (\S+)$)",
     QT_TRANSLATE_NOOP("overridesteps", "Die EDID (%1 Bytes) wird in %2 geschrieben")},
    {R"(^writing (\S+): (.+)$)", QT_TRANSLATE_NOOP("overridesteps", "%1 wird geschrieben: %2")},
    {R"(^writing (.+) to (\S+)$)", QT_TRANSLATE_NOOP("overridesteps", "%1 wird in %2 geschrieben")},
    {R"(^writing (\S+)$)", QT_TRANSLATE_NOOP("overridesteps", "%1 wird geschrieben")},
    {R"(^running (.+)$)", QT_TRANSLATE_NOOP("overridesteps", "%1 wird ausgeführt")},
    {R"(^removed (\S+)$)", QT_TRANSLATE_NOOP("overridesteps", "%1 entfernt")},
    {R"(^no firmware file for (\S+)$)", QT_TRANSLATE_NOOP("overridesteps", "Keine Firmware-Datei für %1")},
    {R"(^initramfs-tools is not installed: no initramfs to update$)",
     QT_TRANSLATE_NOOP("overridesteps", "initramfs-tools ist nicht installiert: keine initramfs zu erneuern")},
    {R"(^GRUB is not installed: for the EDID to be used after a reboot, add this to the kernel's command line by hand:$)",
     QT_TRANSLATE_NOOP("overridesteps", "GRUB ist nicht installiert: damit die EDID auch nach einem Neustart gilt, "
                                        "dies von Hand in die Kernel-Befehlszeile aufnehmen:")},
    {R"(^done: (\S+) uses the EDID until the next reboot; "reset" undoes it at once$)",
     QT_TRANSLATE_NOOP("overridesteps", "Erledigt: %1 verwendet die EDID bis zum nächsten Neustart; "
                                        "„Zurücksetzen“ hebt das sofort auf.")},
    {R"(^done: (\S+) uses the EDID from (\S+), after a reboot too; "reset" undoes it$)",
     QT_TRANSLATE_NOOP("overridesteps", "Erledigt: %1 verwendet die EDID aus %2, auch nach einem Neustart; "
                                        "„Zurücksetzen“ hebt das auf.")},
    {R"(^done: (\S+) uses the display's own EDID$)",
     QT_TRANSLATE_NOOP("overridesteps", "Erledigt: %1 verwendet wieder die EDID der Anzeige.")},
}};

} // namespace

QString overridesteps::word(const QString &line)
{
    // The order decides for "writing the EDID (256 bytes) to /a": the general "writing ... to ..."
    // form fits it too, and would leave "the EDID (256 bytes)" in English inside the German
    // sentence.
    for (const stepform &form : forms) {
        const QRegularExpression pattern(QString::fromUtf8(form.pattern));
        const QRegularExpressionMatch found = pattern.match(line);
        if (!found.hasMatch())
            continue;
        // Filled in one pass: a path or a command holding "%1" stays as it is.
        QString text = tr(form.text);
        // The first captured text is the whole line, which mid(1) drops: the line above leaves
        // "256" and "/a".
        const QStringList parts = found.capturedTexts().mid(1);
        if (parts.size() == 1)
            return text.arg(parts.at(0));
        if (parts.size() == 2)
            return text.arg(parts.at(0), parts.at(1));
        // Forms without a variable part, such as the one about initramfs-tools, end here with
        // their text as it is.
        return text;
    }
    return line;
}

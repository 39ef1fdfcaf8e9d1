/*
 * Maps the reason for a failed handover to a German warning box, and shows nothing when there was
 * no failure.
 */
#include "handoverfailure.h"

#include "exception.h"

#include <QCoreApplication>

void showhandoverfailure(SingleApplication::handoverfailure why)
{
    if (why == SingleApplication::handoverfailure::none)
        return;
    const QString text = QCoreApplication::translate(
        "handoverfailure", "Velquin Writer läuft bereits, hat die Dateien dieses Aufrufs aber nicht übernommen.");
    // Reasons other than none and unusable get the timeout text; answertime is in milliseconds,
    // hence the division by 1000.
    const QString info =
        why == SingleApplication::handoverfailure::unusable
            ? QCoreApplication::translate("handoverfailure",
                                          "Die laufende Kopie ist nicht erreichbar. Bitte die Dateien dort über "
                                          "Datei → Öffnen laden.")
            : QCoreApplication::translate("handoverfailure",
                                          "Die laufende Kopie hat %1 Sekunden lang nichts angenommen. Bitte die "
                                          "Dateien noch einmal öffnen.")
                  .arg(SingleApplication::answertime / 1000);
    // Constructing the temporary shows the box and blocks until it is answered; nothing is thrown.
    exception(text, info, 1, nullptr);
}

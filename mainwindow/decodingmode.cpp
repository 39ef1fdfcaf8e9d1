#include "velquin.h"

#include "edid.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

QString velquin::decodingtip() const
{
    return tr("Dekodiert die CTA-861 Erweiterung nach CTA-861-H statt nach der klassischen Dekodierung");
}

void velquin::builddecodingaction()
{
    decodingaction = new QAction(this); // its texts come from settexts()
    decodingaction->setCheckable(true);
    decodingaction->setChecked(edid::currentdecoding() == edid::cta861h);
    connect(decodingaction, &QAction::toggled, this, &velquin::changedecoding);
    optionsmenu->addAction(decodingaction);
}

void velquin::changedecoding(bool cta861h)
{
    const edid::decoding mode = cta861h ? edid::cta861h : edid::classic;
    if (mode == edid::currentdecoding())
        return;
    edid::setdecoding(mode);
    // The report lines are made when a decoder is built: the entries are
    // decoded again, exactly as a change of language does it.
    retranslate();
    statusbar->showMessage(cta861h ? tr("CTA-861-H Dekodierung eingeschaltet.") : tr("Klassische Dekodierung eingeschaltet."),
                           3000);
}

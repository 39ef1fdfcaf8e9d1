#include "displayiddecoder.h"
#include "cta/ctadecoder.h"

void displayiddecoder::ctablock(const datablock &b)
{
    // CTA-861 data blocks as a CTA block holds them, decoded as there; none of
    // them is kept for the adaptation.
    title(QT_TRANSLATE_NOOP("edid", "  CTA-861 DisplayID Data Block"));
    if (b.end > b.payload)
        ctadecoder(d, b.payload, b.end, false).walk(b.end);
}

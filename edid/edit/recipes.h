#ifndef RECIPES_H
#define RECIPES_H

#include "editresult.h"

#include <QList>
#include <QString>

// The ready-made changes of "EDID anpassen" that fit a display to what sits
// between it and the source: each a change of the bytes in one step, built on
// the block editing, over the base block and every CTA-861 extension.
namespace recipes {

struct recipe
{
    const char *name; // the command line's name, e.g. "1080p-only"
    const char *title; // the menu's text, untranslated (context "recipes")
};

// Every recipe in the menu's order.
const QList<recipe> &all();

// The menu text, translated.
QString title(const recipe &r);

// Applies the recipe of this name. The bytes come back unchanged (and ok)
// when there is nothing to change; refused for an unknown name or when an
// extension's data blocks cannot be edited.
// - "1080p-only": video formats of more than 1080 lines out of the video data
//   blocks, the 4:2:0 video data block and the preference block; the HDMI
//   VICs out; a preferred detailed timing of more than 1080 lines replaced by
//   VIC 16 (1920x1080 at 60 Hz), keeping its image size.
// - "stereo-pcm": the audio data blocks become one descriptor, 2-channel LPCM
//   at 32/44.1/48 kHz (with the bit depths of the first LPCM descriptor, else
//   16 bits); the speaker allocation FL/FR (a new speaker block only where
//   it fits: two channels need none).
// - "no-hdr": the HDR static and dynamic metadata blocks out, and the vendor
//   video blocks of HDR10+ and Dolby Vision, which offer dynamic metadata too.
// - "rgb-only": the colour encodings of a digital EDID 1.4 base block set to
//   RGB 4:4:4 only, the extension's YCbCr 4:4:4 and 4:2:2 bits and the HDMI
//   blocks' YCbCr deep colour bits cleared, both 4:2:0 blocks out.
// - "dvi": the extension's basic audio bit cleared, every audio block out
//   (audio, speaker allocation, vendor audio, HDMI audio, room and speaker
//   location); the HDMI and HDMI Forum blocks out unless `keephdmi`, which
//   keeps the HDMI block without its Supports_AI bit.
editresult apply(QByteArrayView bytes, const QString &name, bool keephdmi = false);

} // namespace recipes

#endif

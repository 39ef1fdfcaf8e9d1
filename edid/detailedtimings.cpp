/*
 * Turns 18-byte timing descriptors into a timingrecord and, when text is wanted, into one text
 * line per field. decodetiming reads fixed offsets of raw, appends the record to one of three
 * lists chosen by the level and picks its line templates by the same level. decodeextensiontimings
 * steps through a range of slots and passes the used ones on to decodetiming. Both depend on
 * timingcount: it numbers the titles and rises by one for each decoded descriptor, with or without
 * text, so descriptors have to be decoded in the order in which they are numbered.
 */
#include "edid.h"
#include "numbertext.h"


namespace {

// Line templates of one descriptor, indexed by the level: the base block
// nests them one step deeper than the extension block. The whole line with
// its blanks is the translatable text.
enum timingline {
    pixelclockline,
    addressableline,
    blankingline,
    totalline,
    frequencyline,
    frontporchline,
    syncwidthline,
    imageline,
    hborderline,
    vborderline,
    interlaceline,
    stereoline,
    compositesyncline,
    serrationline,
    synctypeline,
    hsyncline,
    vsyncline,
    digitalsyncline,
    // Stays last: its value is the number of lines and sizes both rows of timingtemplates.
    timinglinecount
};

// Entries are picked by position, so both rows must keep the order of timingline; a swapped entry
// would print a value under the wrong label. The fixed number after the last comma is the length
// of the field in bytes, and the placeholder before it takes the offset of its first byte: a pixel
// clock at offset 54 ends in "54,2". The frequency line has no such pair because its values are
// calculated.
const char *const timingtemplates[2][timinglinecount] = {
    {
        QT_TRANSLATE_NOOP("edid", "    Pixel Clock\t%1\t%2,2"),
        QT_TRANSLATE_NOOP("edid", "    Addressable Pixel (H/V)\t%1 x %2\t%3,6"),
        QT_TRANSLATE_NOOP("edid", "    Blanking Pixel (H/V)\t%1 x %2\t%3,5"),
        QT_TRANSLATE_NOOP("edid", "    Total Pixel (H/V)\t%1 x %2\t%3,6"),
        QT_TRANSLATE_NOOP("edid", "    Frequency (H/V)\t%1 / %2"),
        QT_TRANSLATE_NOOP("edid", "    Front Porch (H/V)\t%1 x %2\t%3,4"),
        QT_TRANSLATE_NOOP("edid", "    Sync Pulse Width\t%1 x %2\t%3,3"),
        QT_TRANSLATE_NOOP("edid", "    Addressable Image\t%1 x %2\t%3,3"),
        QT_TRANSLATE_NOOP("edid", "    Right/Left Horizontal Border\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Top/Bottom Vertical Border\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Signal Interface Type\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Stereo Viewing Support (3D)\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Composite Sync Type\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Serration\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Sync Type\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Horizontal Sync\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Vertical Sync\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "    Digital Sync Type\t%1\t%2,1"),
    },
    {
        QT_TRANSLATE_NOOP("edid", "   Pixel Clock\t%1\t%2,2"),
        QT_TRANSLATE_NOOP("edid", "   Addressable Pixel (H/V)\t%1 x %2\t%3,6"),
        QT_TRANSLATE_NOOP("edid", "   Blanking Pixel (H/V)\t%1 x %2\t%3,5"),
        QT_TRANSLATE_NOOP("edid", "   Total Pixel (H/V)\t%1 x %2\t%3,6"),
        QT_TRANSLATE_NOOP("edid", "   Frequency (H/V)\t%1 / %2"),
        QT_TRANSLATE_NOOP("edid", "   Front Porch (H/V)\t%1 x %2\t%3,4"),
        QT_TRANSLATE_NOOP("edid", "   Sync Pulse Width\t%1 x %2\t%3,3"),
        QT_TRANSLATE_NOOP("edid", "   Addressable Image\t%1 x %2\t%3,3"),
        QT_TRANSLATE_NOOP("edid", "   Right/Left Horizontal Border\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Top/Bottom Vertical Border\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Signal Interface Type\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Stereo Viewing Support (3D)\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Composite Sync Type\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Serration\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Sync Type\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Horizontal Sync\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Vertical Sync\t%1\t%2,1"),
        QT_TRANSLATE_NOOP("edid", "   Digital Sync Type\t%1\t%2,1"),
    },
};

// Value texts of byte 17 of a descriptor, index = the bit's value. Held as
// literals so that filling a record copies them without allocating.
const QString &interlacetext(int bit) // bit 7
{
    // The array is built on the first call and lives until the program ends, so the returned
    // reference stays valid. The index is not checked: callers have to pass 0 or 1.
    static const QString texts[2] = {QStringLiteral("Non-Interlaced"), QStringLiteral("Interlaced")};
    return texts[bit];
}

const QString &analogsynctext(int bit) // bit 3
{
    static const QString texts[2] = {QStringLiteral("Analog Composite Sync"),
                                     QStringLiteral("Bipolar Analog Composite Sync")};
    return texts[bit];
}

// Serves analog sync and digital composite sync alike, where bit 2 has the same meaning. With
// digital separate sync that bit is the vertical polarity and goes to polaritytext instead.
const QString &serrationtext(int bit) // bit 2
{
    static const QString texts[2] = {QStringLiteral("Without Serrations"),
                                     QStringLiteral("With Serrations (H-Sync during V-Sync)")};
    return texts[bit];
}

const QString &syncsignaltext(int bit) // bit 1
{
    static const QString texts[2] = {QStringLiteral("Sync on Green Signal only"),
                                     QStringLiteral("Sync on all RGB Video Signals")};
    return texts[bit];
}

const QString &polaritytext(int bit) // bit 2 (vertical) or bit 1 (horizontal)
{
    static const QString texts[2] = {QStringLiteral("Negative"), QStringLiteral("Positive")};
    return texts[bit];
}

// Stereo modes, index = bit 6, bit 5, bit 0 of byte 17 read as a 3-bit number.
const QString &stereotext(int index)
{
    // The first two entries are equal on purpose: with bits 6 and 5 both 0 there is no stereo,
    // whatever bit 0 says. Eight entries cover every 3-bit index.
    static const QString texts[8] = {
        QStringLiteral("Normal Display - No Stereo Viewing Capability"),
        QStringLiteral("Normal Display - No Stereo Viewing Capability"),
        QStringLiteral("Field Sequential Stereo - Right Image when Stereo Sync = 1"),
        QStringLiteral("2-way Interleaved Stereo - Right Image on even Lines"),
        QStringLiteral("Field Sequential Stereo - Left Image when Stereo Sync = 1"),
        QStringLiteral("2-way Interleaved Stereo - Left Image on even Lines"),
        QStringLiteral("4-way Interleaved Stereo"),
        QStringLiteral("Side-by-Side Interleaved Stereo"),
    };
    return texts[index];
}

// Length of a descriptor in bytes, and so also the distance from one slot to the next.
constexpr int timingsize = 18;
constexpr int firstbaseslot = 54; // the only slot that can hold the preferred timing

} // namespace

// Reads raw from offset up to offset + 17 without a check of its own, so the caller has to make
// sure that the whole descriptor lies within the data. It does not test for an unused slot either:
// a call always adds a record and raises timingcount.
void edid::decodetiming(int offset, timinglevel level)
{
    const int o = offset;
    const unsigned char *d = raw + o;
    // Only the base level uses the deeper indentation; the other levels share the second row.
    const char *const *templates = timingtemplates[level == base ? 0 : 1];

    // bytes 0-1: pixel clock in units of 10 kHz
    const int clock = d[1] * 256 + d[0];
    // bytes 2-7: addressable and blanking pixels and lines, high nibbles in bytes 4 and 7
    const int hactive = (d[4] >> 4) * 256 + d[2];
    // Byte 4 serves both values: its high nibble extends the active pixels, its low nibble the
    // blanking. With bytes 2-4 = 0x80, 0x18, 0x71 the active width is 7 * 256 + 128 = 1920, the
    // blanking 1 * 256 + 24 = 280 and the total 2200. Byte 7 does the same for the lines.
    const int hblank = (d[4] & 0x0F) * 256 + d[3];
    const int vactive = (d[7] >> 4) * 256 + d[5];
    const int vblank = (d[7] & 0x0F) * 256 + d[6];
    const int htotal = hactive + hblank;
    const int vtotal = vactive + vblank;
    // bytes 8-11: porches and sync widths, the top bits gathered in byte 11
    const int hfrontporch = (d[11] >> 6) * 256 + d[8];
    const int hsyncwidth = ((d[11] >> 4) & 0x03) * 256 + d[9];
    // The vertical values have six bits, four in byte 10 and two in byte 11, hence the factor 16
    // where the horizontal ones use 256. Byte 10 = 0x45 with byte 11 = 0 gives a porch of 4 and a
    // sync width of 5; byte 11 = 0x04 raises the porch to 16 + 4 = 20.
    const int vfrontporch = ((d[11] >> 2) & 0x03) * 16 + (d[10] >> 4);
    const int vsyncwidth = (d[11] & 0x03) * 16 + (d[10] & 0x0F);
    // bytes 12-14: image size in mm, high nibbles in byte 14
    const int hsize = (d[14] >> 4) * 256 + d[12];
    const int vsize = (d[14] & 0x0F) * 256 + d[13];
    const unsigned char flags = d[17];

    // The pointer goes into its list before the fields are filled, so the early return below
    // leaves a listed record with just its offset and interlace text set.
    auto *record = new timingrecord;
    (level == base ? basetimings : level == extension ? extensiontimings : furthertimings).append(record);
    record->offset = o;
    // flags is an unsigned char, so the shift leaves only bit 7 and the index is 0 or 1.
    record->interlace = interlacetext(flags >> 7);
    // Without text the record keeps only what the adaptation reads.
    if (!maketext) {
        // The return skips the increment at the end of the function, so the count is raised here
        // to come out the same with and without text.
        ++timingcount;
        return;
    }
    // clock / 100 with three decimals: the third decimal of a value in 10 kHz units is always 0
    const char hundredths[] = {'.', char('0' + clock % 100 / 10), char('0' + clock % 10), '0', ' ', 'M', 'H', 'z', '\0'};
    // For clock = 14850 the whole part is 148 and the remainder 50 gives the digits 5 and 0, which
    // together make "148.500 MHz". Integer arithmetic keeps the digits exact.
    record->pixelclock = kept(shorttext().number(clock / 100).text(hundredths));
    record->hactive = kept(unitnumber(hactive, " Pixel"));
    record->hblank = kept(unitnumber(hblank, " Pixel"));
    record->htotal = kept(unitnumber(htotal, " Pixel"));
    record->vactive = kept(unitnumber(vactive, " Pixel"));
    record->vblank = kept(unitnumber(vblank, " Pixel"));
    record->vtotal = kept(unitnumber(vtotal, " Pixel"));
    record->hfrontporch = kept(unitnumber(hfrontporch, " Pixel"));
    record->vfrontporch = kept(unitnumber(vfrontporch, " Lines"));
    record->hsyncwidth = kept(unitnumber(hsyncwidth, " Pixel"));
    record->vsyncwidth = kept(unitnumber(vsyncwidth, " Lines"));
    record->hsize = kept(unitnumber(hsize, " mm"));
    record->vsize = kept(unitnumber(vsize, " mm"));
    // bytes 15-16: borders; 0 means the border is not defined
    record->hborder = d[15] == 0 ? word(QT_TR_NOOP("undefined")) : kept(unitnumber(d[15], " Pixel"));
    record->vborder = d[16] == 0 ? word(QT_TR_NOOP("undefined")) : kept(unitnumber(d[16], " Lines"));
    // Needs all three conditions: the same slot offset in another level, or a base block without
    // the preferredtiming flag, gets the plain title. The number in the title is timingcount
    // before this descriptor is added to it.
    if (level == base && o == firstbaseslot && preferredtiming)
        record->title = filled(QT_TR_NOOP("Timing Descriptor %1 (Preferred Timing)"), decimal(timingcount));
    else
        record->title = filled(QT_TR_NOOP("Timing Descriptor %1"), decimal(timingcount));
    // The shift moves bits 6 and 5 to positions 2 and 1, and bit 0 stays in place. For flags =
    // 0x41 that is 4 | 1 = 5, the 2-way interleaved mode with the left image on even lines.
    record->stereo = stereotext(((flags >> 4) & 0x06) | (flags & 0x01));

    // A zero total would divide by zero; the frequency it feeds is then undefined.
    shorttext hfrequency;
    shorttext vfrequency;
    // The vertical frequency is derived from the horizontal one, so a zero htotal leaves both
    // undefined, while a zero vtotal still allows the horizontal one.
    if (htotal == 0) {
        hfrequency.text(word(QT_TR_NOOP("undefined")));
        vfrequency = hfrequency;
    } else {
        // clock counts 10 kHz steps, so the factor 10 gives kHz and the factor 1000 below gives
        // Hz. 14850 with totals of 2200 x 1125 makes 67.5 kHz and 60 Hz. The cast is needed
        // because an integer division would cut 6.75 down to 6.
        const double khz = static_cast<double>(clock) / htotal * 10;
        hfrequency.fixed(khz, 2).text(" kHz");
        if (vtotal == 0)
            vfrequency.text(word(QT_TR_NOOP("undefined")));
        else
            vfrequency.fixed(khz / vtotal * 1000, 2).text(" Hz");
    }

    const decimal flagsoffset(o + 17);
    // Shared by the addressable and the total line: the total has no bytes of its own and is the
    // sum of what bytes 2-7 hold.
    const decimal o2(o + 2);
    // The title is indented one blank less than the field lines of its level: 3 against 4 in the
    // base block, 2 against 3 elsewhere.
    lines.join(QStringView(u"   ").left(level == base ? 3 : 2), record->title);
    line(templates[pixelclockline], record->pixelclock, decimal(o));
    line(templates[addressableline], record->hactive, record->vactive, o2);
    line(templates[blankingline], record->hblank, record->vblank, decimal(o + 3));
    line(templates[totalline], record->htotal, record->vtotal, o2);
    line(templates[frequencyline], hfrequency, vfrequency);
    line(templates[frontporchline], record->hfrontporch, record->vfrontporch, decimal(o + 8));
    line(templates[syncwidthline], record->hsyncwidth, record->vsyncwidth, decimal(o + 9));
    line(templates[imageline], record->hsize, record->vsize, decimal(o + 12));
    line(templates[hborderline], record->hborder, decimal(o + 15));
    line(templates[vborderline], record->vborder, decimal(o + 16));
    line(templates[interlaceline], record->interlace, flagsoffset);
    line(templates[stereoline], record->stereo, flagsoffset);

    // byte 17: bit 4 tells analog from digital sync; bits 3-1 mean different things for each
    if (!(flags & 0x10)) {
        record->analogsync = analogsynctext((flags >> 3) & 1);
        record->serration = serrationtext((flags >> 2) & 1);
        record->syncsignal = syncsignaltext((flags >> 1) & 1);
        line(templates[compositesyncline], record->analogsync, flagsoffset);
        line(templates[serrationline], record->serration, flagsoffset);
        line(templates[synctypeline], record->syncsignal, flagsoffset);
    } else {
        // Bit 1 is the horizontal polarity for both kinds of digital sync, so it is handled before
        // bit 3 tells them apart.
        record->hpolarity = polaritytext((flags >> 1) & 1);
        line(templates[hsyncline], record->hpolarity, flagsoffset);
        // Bit 3 decides how bit 2 is read: vertical polarity for separate sync, serration for
        // composite sync. For flags = 0x1E the result is separate sync with both polarities
        // positive. Fields that do not apply to the chosen kind are not assigned.
        if (flags & 0x08) {
            record->digitalsync = QStringLiteral("Separate Sync");
            record->vpolarity = polaritytext((flags >> 2) & 1);
            line(templates[vsyncline], record->vpolarity, flagsoffset);
        } else {
            record->digitalsync = QStringLiteral("Composite Sync");
            record->serration = serrationtext((flags >> 2) & 1);
            line(templates[serrationline], record->serration, flagsoffset);
        }
        line(templates[digitalsyncline], record->digitalsync, flagsoffset);
    }

    // Raised only now because the title above uses the old value.
    ++timingcount;
}

// Only whole descriptors are decoded. With start = 200 and end = 255 the slots are 200, 218 and
// 236; the next one at 254 would reach beyond end, and its bytes are not looked at.
void edid::decodeextensiontimings(int start, int end, timinglevel level)
{
    // Every slot must end at the latest on the extension's checksum byte.
    for (int slot = start; slot + timingsize <= end; slot += timingsize) {
        // These two bytes are the pixel clock, and zero there means that the slot holds no timing.
        // Skipping it here keeps an empty record out of the lists and a gap out of the numbering.
        if (raw[slot] == 0 && raw[slot + 1] == 0)
            continue; // an unused slot; later slots may still hold timings
        decodetiming(slot, level);
    }
}

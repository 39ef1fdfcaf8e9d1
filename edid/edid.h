#ifndef EDID_H
#define EDID_H

#include "extensionrecords.h"
#include "linebuffer.h"
#include "reporttexts.h"
#include "textstore.h"
#include "timingrecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// The decoder of one 256-byte EDID (base block and one extension block).
// Everything is decoded in the constructor; afterwards the object only reads,
// except for the adaptation (adaptextender), which works on it in place.
// Each section decoder lives in a source file of its own.
class edid : public QObject
{
    Q_OBJECT

public:
    static constexpr int size = 256; // blocks 0 and 1, what the sections decode today
    static constexpr int blocksize = 128;
    static constexpr int maxblocks = 256; // byte 126 counts up to 255 extensions
    static constexpr int maxsize = blocksize * maxblocks;
    static constexpr int extensionflag = 126; // number of extension blocks

    // What the decoder makes of the bytes. `report` is everything. `positions`
    // runs the same decoding but makes no text: the bytes (`raw`, `rawdata`),
    // the flags and the positions with their interlace marks are there, while
    // every text stays empty (report lines, hex texts, names, the texts of the
    // records). It serves callers that adapt or save bytes without showing them.
    enum content { report, positions };

    // How the CTA-861 extension is read. `classic` is the decoding of the
    // 2006 data block collection (four block kinds, the walk ends at tags
    // 5-7, video formats up to 34); `cta861h` reads the whole collection as
    // CTA-861-H defines it (edid/cta/). The base block reads the same in both.
    // A decoder takes the mode in use at its construction.
    enum decoding { classic, cta861h };
    static void setdecoding(decoding mode);
    static decoding currentdecoding();

    // 256 bytes: block 0 and one extension block.
    explicit edid(const unsigned char *data, content what = report);
    // `length` bytes: a multiple of 128 from 256 to maxsize, every block the
    // EDID declares (a length outside that is cut or padded with zeros to it).
    edid(const unsigned char *data, int length, content what = report);
    ~edid() override;

    edid(const edid &) = delete;
    edid &operator=(const edid &) = delete;

    // Copies length() bytes.
    void rawdata(char *out) const;
    int length() const { return bytecount; }
    const unsigned char *bytes() const { return raw; }
    bool hasextension() const;
    QStringList hextexts() const;
    QStringList reportlines() const;
    void displayname(QString &out) const;
    void textreport(QStringList &out) const;

    static QString padzeros(const QString &text, int width);

    // How textreport lays out one report line: the name (the text before the
    // first TAB, or the whole line when there is none), `dots` dots, then the
    // value part from `valuestart` (its TAB included); the byte range is dropped.
    static constexpr qsizetype namewidth = 60; // name and dots together
    struct textline
    {
        qsizetype namelength = 0;
        qsizetype dots = 0;
        qsizetype valuestart = 0;
        qsizetype valuelength = 0;
    };
    static textline textlayout(QStringView line);

    // Bit helpers of the sections; an offset outside the 256 bytes reads as 0.
    // The byte as 8 base-2 characters, character 0 = bit 7.
    QString bits(int offset) const;
    // Field of n bits of byte `offset`, starting at bit character k (0 = bit 7).
    int bitfield(int offset, int k, int n) const;
    // Whether bit b (7 = most significant) of byte `offset` is set.
    bool bit(int offset, int b) const;

    enum timinglevel { base, extension };

    // frame: `raw` holds length() bytes, in `local` for 256 bytes and on the
    // heap for a longer EDID.
    unsigned char *raw = nullptr;
    QStringList hexlist;
    linebuffer lines;

    // identification and basic display parameters (identification.cpp, basicparameters.cpp)
    QString versiontext;
    QString manufacturer;
    QString productcode;
    QString serialnumber;
    int yearvalue = 0;
    QString signalinterface;
    QStringList supporttexts;
    QStringList activetexts;
    QStringList featuretexts;
    bool preferredtiming = false;

    // established and standard timings (establishedtimings.cpp, standardtimings.cpp)
    bool interlacedmode = false;
    int stdtimingcount = 0;
    QStringList aspecttexts;

    // detailed timing descriptors (detailedtimings.cpp)
    int timingcount = 1; // number of the next decoded descriptor
    QList<timingrecord *> basetimings;
    QList<timingrecord *> extensiontimings;

    // display descriptors and range limits (descriptors.cpp, rangelimits.cpp)
private:
    // Numbers the additional colour points over all 0xFB descriptors of one walk.
    int colourpointcount = 0;

    QString supportword(bool set) const;
    void decodetextdescriptor(int offset, unsigned char tag);
    void decodecolourpoints(int offset);
    void decodeadditionalstandard(int offset);
    void decodecvtcodes(int offset);
    void decodeestablished3(int offset);
    void decodesecondarygtf(int offset);
    void decodecvtsupport(int offset);

public:

    // extension block (extension.cpp)
    QString cearevision;
    QList<videodescriptor *> videodescriptors;
    QList<audiodescriptor *> audiodescriptors;
    int speakerposition = 0;

    // adaptation (adaptextender.cpp): the bytes at data must be those this
    // decoder was built from; each operation changes them in place.
    bool adapted = false; // the last adaptextender changed a byte
    bool adaptextender(unsigned char *data);
    // The data-block removals of a revision 3 extension; pos is where the
    // block lies now, each returns the number of bytes it took out. A video
    // data block is named by `block`, where its header lay in the decoded bytes.
    int removevideomodes(unsigned char *data, int pos, int block);
    int removeaudioblocks(unsigned char *data, int pos);
    int removespeakerblock(unsigned char *data, int pos);

private:
    bool audiotitle = false; // the audio blocks' title line is written once per extension

    // helpers of the extension block (extension.cpp, ceadatablocks.cpp)
    QString supporttext(bool set) const;
    void decodecapabilities();
    void decodedatablocks(int end);
    void decodeaudioblock(int p, int length);
    void decodevideoblock(int p, int length);
    void decodevendorblock(int p, int length);
    void decodespeakerblock(int p);

private:
    friend class ctadecoder; // the CTA-861-H data block collection (edid/cta/)

    unsigned char local[size] = {};
    std::unique_ptr<unsigned char[]> heap;
    int bytecount = size;

    const bool maketext;
    const decoding mode;
    // The translated texts of this decoder's language (reporttexts.h), and
    // where its lines and texts are kept (textstore.h).
    reporttexts *texts = nullptr;
    textstore *store = nullptr;

    // Appends the report line of `source` (a QT_TR_NOOP text), translated and
    // filled with the arguments as QString::arg fills it, in one pass.
    void line(const char *source);
    template <typename... A>
    void line(const char *source, const A &...args)
    {
        const textarg list[] = {textarg(args)...};
        texts->line(source).fill(list, int(sizeof...(A)), lines);
    }
    // The same text without appending it.
    template <typename... A>
    QString filled(const char *source, const A &...args) const
    {
        const textarg list[] = {textarg(args)...};
        return texts->line(source).fill(list, int(sizeof...(A)), *store);
    }
    // A copy of a short text among the decoder's texts, for the records.
    QString kept(const shorttext &text) const { return text.view().isEmpty() ? QString() : store->copy(text.view()); }
    // A translated value word (a QT_TR_NOOP text), such as "undefined".
    const QString &word(const char *source) const { return texts->text(source); }

    // section decoders, run by the constructor in this order
    void decodeversion();
    void decodevendor();
    void decodevideoinput();
    void decodescreen();
    void decodegamma();
    void decodefeatures();
    void decodecolour();
    void decodeestablished();
    void decodestandard();
    void decodedescriptors();
    void decodeextension();

    // helpers of the section decoders
    void decodetiming(int offset, timinglevel level);
    void decodeextensiontimings(int start);
    void decoderangelimits(int offset);
};

#endif

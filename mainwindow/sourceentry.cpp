/*
 * Keeps three copies of an entry's bytes beside their decoder: the present ones, those it started
 * with and those last saved. Construction and restart() set all three, setbytes() only the present
 * ones, and saved() moves only the saved ones, so marks against the start outlive a save.
 */
#include "sourceentry.h"

#include "edid.h"

#include <QUndoStack>

namespace {

// Empty input becomes 256 zeros, 128 bytes gain 128 zeros, 300 stay 300, and what lies beyond
// 32768 is cut off.
QByteArray sized(const QByteArray &given)
{
    QByteArray bytes = given.left(sourceentry::maxsize);
    if (bytes.size() < sourceentry::size)
        bytes.append(QByteArray(sourceentry::size - bytes.size(), '\0'));
    return bytes;
}

} // namespace

sourceentry::sourceentry(origin from, const QByteArray &given)
    : current(sized(given)), source(from), steps(std::make_unique<QUndoStack>())
{
    adopt();
    // Copied only after adopt(), which may replace current with the decoder's bytes; a copy taken
    // before could mark an untouched display as changed.
    first = current;
    cleanbytes = current;
}

void sourceentry::adopt()
{
    decode();
    if (source == origin::display || source == origin::system) {
        current = QByteArray(decoded->length(), '\0');
        decoded->rawdata(current.data());
    }
}

sourceentry::~sourceentry() = default;

void sourceentry::decode()
{
    decoded = std::make_unique<edid>(reinterpret_cast<const unsigned char *>(current.constData()),
                                     int(current.size()));
    ++generation;
}

void sourceentry::setbytes(const QByteArray &bytes)
{
    current = sized(bytes);
    decode();
    modified = current != cleanbytes;
}

void sourceentry::restart(const QByteArray &bytes)
{
    steps->clear();
    current = sized(bytes);
    adopt();
    first = current;
    cleanbytes = current;
    modified = false;
}

void sourceentry::saved()
{
    cleanbytes = current;
    modified = false;
}

QBitArray sourceentry::changed() const
{
    QBitArray marks(current.size());
    // The length test comes first, so at() is not asked for a byte beyond the end of a shorter
    // original.
    for (qsizetype i = 0; i < current.size(); ++i)
        marks.setBit(i, i >= first.size() || current.at(i) != first.at(i));
    return marks;
}

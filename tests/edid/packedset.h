#ifndef PACKEDSET_H
#define PACKEDSET_H

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

// The packed data set of ../shared/bench, unpacked once into the build folder
// and reused by every sweep afterwards; empty when xz could not unpack it.
// Each sweep names its own partial file, so two sweeps running at once never
// write into the same one; the rename makes the finished set appear whole.
inline QString packedset(const QString &shareddir, const QString &partialsuffix)
{
    const QString packed = QStringLiteral(VELQUIN_BINARY_DIR "/linuxhw-edid-256.bin");
    const QString source = shareddir + QStringLiteral("/bench/linuxhw-edid-256.bin.xz");
    const QFileInfo unpacked(packed);
    if (unpacked.exists() && unpacked.lastModified() >= QFileInfo(source).lastModified())
        return packed;
    const QString partial = packed + partialsuffix;
    QProcess xz;
    xz.setStandardOutputFile(partial);
    xz.start(QStringLiteral("xz"), {QStringLiteral("-dc"), source});
    if (!xz.waitForFinished(-1) || xz.exitStatus() != QProcess::NormalExit || xz.exitCode() != 0) {
        QFile::remove(partial);
        return QString();
    }
    QFile::remove(packed);
    if (!QFile::rename(partial, packed))
        return QString();
    return packed;
}

#endif

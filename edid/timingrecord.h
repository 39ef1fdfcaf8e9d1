#ifndef TIMINGRECORD_H
#define TIMINGRECORD_H

#include <QString>

// One decoded detailed timing descriptor, kept as the texts the report shows.
struct timingrecord
{
    int offset = 0; // absolute offset of the descriptor's first byte
    QString pixelclock;
    QString hactive;
    QString hblank;
    QString htotal;
    QString vactive;
    QString vblank;
    QString vtotal;
    QString hfrontporch;
    QString vfrontporch;
    QString hsyncwidth;
    QString vsyncwidth;
    QString hsize;
    QString vsize;
    QString hborder;
    QString vborder;
    QString title;
    QString interlace;
    QString stereo;
    QString analogsync;
    QString serration;
    QString syncsignal;
    QString digitalsync;
    QString vpolarity;
    QString hpolarity;
};

#endif

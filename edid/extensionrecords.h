#ifndef EXTENSIONRECORDS_H
#define EXTENSIONRECORDS_H

#include <QString>

// One short video descriptor of a CEA-861 video data block.
struct videodescriptor
{
    int offset = 0;
    QString native; // " (native)" when bit 7 is set, else empty
    QString format;
    bool interlaced = false;
    int block = 0; // offset of the header of the video data block it belongs to
};

// One short audio descriptor of a CEA-861 audio data block; fields that do
// not apply to the format stay empty.
struct audiodescriptor
{
    int offset = 0;
    QString format;
    int channels = 0;
    QString qualities;
    QString sampling;
    QString bitrate;
};

#endif

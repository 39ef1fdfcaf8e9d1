#ifndef CUSTOMIZEENTRY_H
#define CUSTOMIZEENTRY_H

class edid;

// The byte changes of "EDID anpassen" on the 256 bytes of one source-list
// entry, shared by the main window and the report tool. `decoder` must have
// been built from these bytes; it is adapted in place and describes the old
// bytes afterwards, so after a change the caller builds a new one.
// - removeextension: when an extension follows, byte 126 becomes 0 (byte 127
//   takes its value, which keeps block 0's sum); bytes 128-255 stay as they are.
// - extenderfit: edid::adaptextender, always on the extension as decoded.
// When anything changed, bytes 127 and 255 get the checksums of both blocks.
// Returns whether anything changed.
bool customizeentry(edid &decoder, unsigned char *data, bool removeextension, bool extenderfit);

#endif

# The program's send on the real bus: 32 pages of 8 bytes with WriteI2CBuf,
# 50 ms apart, then ReadEDID256. Every call answers 0; QEMU's chip drops
# writes, so the read-back still holds its own bytes and differs from what was
# sent, which the program reports as not successful. The host checks in QEMU's
# trace that exactly the 32 intended pages went to 0x50.
. /lab/lab.sh
modprobe i2c-dev
bus=/dev/i2c-$(busnumber $connector)
copy=$(kernelcopy $connector)
chip="$(byteat $copy 0 128)$(byteat $copy 0 128)"
edid=$(hexof /lab/data/send.bin)
check "the EDID to send has 256 bytes" 512 "${#edid}"

labtool mark $bus 0xb1
probe init first send 1 $edid 50
labtool mark $bus 0xb2
check "all 32 pages answered 0" "send 0x00000000 32" "$(line 3)"
check "the read-back answers 0" 0x00000000 "$(field 4 2)"
check "the read-back gives the chip's own bytes (QEMU drops writes)" "$chip" "$(field 4 3)"
holds "the read-back differs from what was sent: the program reports no success" [ "$(field 4 3)" != "$edid" ]

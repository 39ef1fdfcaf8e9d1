# A display unplugged after the enumeration: the write finds its connector's
# status "disconnected" and answers 0x70000018 without sending anything (the
# host checks QEMU's trace); once it is connected again the write goes out.
. /lab/lab.sh
modprobe i2c-dev
bus=/dev/i2c-$(busnumber $connector)
page=10a1a2a3a4a5a6a7a8

labtool mark $bus 0xc1
probe init first run "echo off > $connector/status" write 1 $page run "echo detect > $connector/status" write 1 $page
labtool mark $bus 0xc2
check "the display was enumerated" "first 0x00000000 1" "$(line 2)"
check "a write after it was disconnected answers 0x70000018" "write 0x70000018" "$(line 4)"
check "connected again, a write answers 0" "write 0x00000000" "$(line 6)"
check "DVI-I-1 is connected again" connected "$(cat $connector/status)"

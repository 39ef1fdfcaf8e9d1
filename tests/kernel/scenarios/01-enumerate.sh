# Enumeration: only connectors whose status reads "connected", by card, then
# connector name; a connector forced on with nothing at 0x50 is listed too
# and reads as documented. The radeon card has DVI-I-1 (QEMU's EDID chip on
# its DDC bus), SVIDEO-1 (no DDC bus) and VGA-1 (a DDC bus with nothing on it).
. /lab/lab.sh
svideo=/sys/class/drm/card0-SVIDEO-1
modprobe i2c-dev

check "DVI-I-1 is connected (QEMU's EDID chip answers)" connected "$(cat $connector/status)"
check "SVIDEO-1 is disconnected" disconnected "$(cat $svideo/status)"
check "VGA-1 is disconnected" disconnected "$(cat $second/status)"

probe init list
check "InitLumbra with i2c-dev loaded answers 0" "init 0x00000000" "$(line 1)"
check "display 1 reads without error" 0x00000000 "$(field 2 3)"
check "only the connected connector is listed" "end 0x70000016 1" "$(line 3)"
chip=$(field 2 4)

echo on > $svideo/status
echo on > $second/status
check "SVIDEO-1 forced on reads connected" connected "$(cat $svideo/status)"
probe init list
check "with SVIDEO-1 and VGA-1 forced on: three displays" "end 0x70000016 3" "$(line 5)"
check "handle 1 is DVI-I-1, the card's first connector by name" "display 1 0x00000000 $chip" "$(line 2)"
check "handle 2 is SVIDEO-1: no DDC bus, no kernel copy: 0x70000013 and zeros" "display 2 0x70000013 $zeros" "$(line 3)"
check "handle 3 is VGA-1: its bus does not answer, no kernel copy: 0x70000011 and zeros" \
  "display 3 0x70000011 $zeros" "$(line 4)"

rmmod i2c_dev
probe init list
check "without i2c-dev: InitLumbra answers 0x60000001" "init 0x60000001" "$(line 1)"
check "without i2c-dev: DVI-I-1 reads the kernel's copy" "display 1 0x00000000 $(kernelcopy $connector)" "$(line 2)"
check "without i2c-dev: VGA-1 has no bus to ask and no copy: 0x70000013 and zeros" \
  "display 3 0x70000013 $zeros" "$(line 4)"

echo detect > $svideo/status
echo detect > $second/status
check "VGA-1 reads disconnected again after detect" disconnected "$(cat $second/status)"
probe init list
check "after detect only DVI-I-1 is listed again" "end 0x70000016 1" "$(line 3)"

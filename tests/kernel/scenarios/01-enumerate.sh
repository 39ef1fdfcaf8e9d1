# Enumeration: only connectors whose status reads "connected", by card, then
# connector name; a connector forced on with nothing at 0x50 is listed too
# and reads as documented. Each radeon card has DVI-I-N (QEMU's EDID chip on
# its DDC bus), SVIDEO-N (no DDC bus) and VGA-N (a DDC bus with nothing on
# it); the kernel numbers the connectors of card 1 on (DVI-I-2, ...).
. /lab/lab.sh
svideo=/sys/class/drm/card0-SVIDEO-1
other=/sys/class/drm/card1-DVI-I-2
modprobe i2c-dev

check "card0-DVI-I-1 is connected (QEMU's EDID chip answers)" connected "$(cat $connector/status)"
check "card0-SVIDEO-1 is disconnected" disconnected "$(cat $svideo/status)"
check "card0-VGA-1 is disconnected" disconnected "$(cat $second/status)"
check "card1-DVI-I-2 is connected" connected "$(cat $other/status)"
check "card1-VGA-2 is disconnected" disconnected "$(cat /sys/class/drm/card1-VGA-2/status)"

probe init list
check "InitLumbra with i2c-dev loaded answers 0" "init 0x00000000" "$(line 1)"
check "display 1 reads without error" 0x00000000 "$(field 2 3)"
chip=$(field 2 4)
check "display 2 reads the same chip" "display 2 0x00000000 $chip" "$(line 3)"
check "only the two connected connectors are listed" "end 0x70000016 2" "$(line 4)"

echo on > $svideo/status
echo on > $second/status
check "SVIDEO-1 forced on reads connected" connected "$(cat $svideo/status)"
probe init list
check "with SVIDEO-1 and VGA-1 forced on: four displays" "end 0x70000016 4" "$(line 6)"
check "handle 1 is card0-DVI-I-1, card 0's first connector by name" "display 1 0x00000000 $chip" "$(line 2)"
check "handle 2 is card0-SVIDEO-1: no DDC bus, no kernel copy: 0x70000013 and zeros" \
  "display 2 0x70000013 $zeros" "$(line 3)"
check "handle 3 is card0-VGA-1: its bus does not answer, no kernel copy: 0x70000011 and zeros" \
  "display 3 0x70000011 $zeros" "$(line 4)"
check "handle 4 is card1-DVI-I-2: card 1 after all of card 0" "display 4 0x00000000 $chip" "$(line 5)"

rmmod i2c_dev
probe init list
check "without i2c-dev: InitLumbra answers 0x60000001" "init 0x60000001" "$(line 1)"
check "without i2c-dev: DVI-I-1 reads the kernel's copy" "display 1 0x00000000 $(kernelcopy $connector)" "$(line 2)"
check "without i2c-dev: VGA-1 has no bus to ask and no copy: 0x70000013 and zeros" \
  "display 3 0x70000013 $zeros" "$(line 4)"
check "without i2c-dev: DVI-I-2 reads the kernel's copy" "display 4 0x00000000 $(kernelcopy $other)" "$(line 5)"

echo detect > $svideo/status
echo detect > $second/status
check "VGA-1 reads disconnected again after detect" disconnected "$(cat $second/status)"
probe init list
check "after detect only the two DVI connectors are listed again" "end 0x70000016 2" "$(line 4)"

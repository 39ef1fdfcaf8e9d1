# The immediate override: velquin-override writes the EDID to the connector's
# edid_override in debugfs, and the kernel's copy (sysfs edid) holds the sent
# bytes while the chip keeps its own, so the library reads the chip over the
# bus and the kernel's copy through ReadSystemEDID; edidreport --displays
# --system reports the override, --displays the chip. reset brings the
# chip's EDID back.
. /lab/lab.sh
name=$(basename $connector)
other=/sys/class/drm/card1-DVI-I-2
modprobe i2c-dev
chip=$(hexof $connector/edid)
cp $connector/edid /tmp/chip.bin
sent=$(hexof /lab/data/send.bin)

velquin-override immediate $name < /lab/data/send.bin > /tmp/immediate.out 2> /tmp/immediate.err
check "velquin-override immediate exits with 0" 0 "$?"
cat /tmp/immediate.out /tmp/immediate.err
check "velquin-override immediate writes nothing on stderr" "" "$(cat /tmp/immediate.err)"
check "velquin-override immediate ends with its last step" \
  "done: $name uses the EDID until the next reboot; \"reset\" undoes it at once" "$(tail -n 1 /tmp/immediate.out)"
check "the connector's edid holds the sent bytes" "$sent" "$(hexof $connector/edid)"
check "the other card's connector keeps the chip's EDID" "$chip" "$(hexof $other/edid)"

probe init first name 1 64 name 1 14 name 1 13 system 1 512 system 1 256 system 1 100 read 1 \
  next name 2 64 system 2 512
check "GetConnectorName names the connector" "name 0x00000000 $name" "$(line 3)"
check "GetConnectorName fits the name and its NUL into 14 bytes" "name 0x00000000 $name" "$(line 4)"
check "GetConnectorName answers 0x70000019 and \"\" in 13 bytes" "name 0x70000019 " "$(line 5)"
check "ReadSystemEDID gives the override's 256 bytes, nothing after them" "system 0x00000000 256 $sent+ee" "$(line 6)"
check "ReadSystemEDID fills a 256-byte buffer" "system 0x00000000 256 $sent+ee" "$(line 7)"
check "ReadSystemEDID cuts at the buffer's size" "system 0x00000000 100 $(byteat $sent 0 100)+ee" "$(line 8)"
check "ReadEDID256 still gives the chip's bytes over the bus" "read 0x00000000 $chip$chip" "$(line 9)"
check "the second display is card 1's connector" "name 0x00000000 $(basename $other)" "$(line 11)"
check "its ReadSystemEDID gives the chip's 128 bytes" "system 0x00000000 128 $chip+ee" "$(line 12)"

# Each display's report under its header, as edidreport gives for a file.
reportof() {
  echo "==> display $1: $2 <=="
  edidreport "$3"
}
edidreport --displays --system > /tmp/system.txt 2> /tmp/system.err
check "edidreport --displays --system exits with 0" 0 "$?"
check "edidreport --displays --system writes nothing on stderr" "" "$(cat /tmp/system.err)"
{
  reportof "1 (system)" "AOC (2401)" /lab/data/send.bin
  echo
  reportof "2 (system)" "RHT (1234)" /tmp/chip.bin
} > /tmp/expected.txt
holds "edidreport --displays --system reports the override for display 1, the chip's EDID for display 2" \
  cmp -s /tmp/expected.txt /tmp/system.txt
diff /tmp/expected.txt /tmp/system.txt
edidreport --displays > /tmp/displays.txt 2> /tmp/displays.err
check "edidreport --displays exits with 0" 0 "$?"
{
  reportof 1 "RHT (1234)" /tmp/chip.bin
  echo
  reportof 2 "RHT (1234)" /tmp/chip.bin
} > /tmp/expected.txt
holds "edidreport --displays still reports the chip's EDID for both displays" cmp -s /tmp/expected.txt /tmp/displays.txt
diff /tmp/expected.txt /tmp/displays.txt

velquin-override reset $name > /tmp/reset.out 2> /tmp/reset.err
check "velquin-override reset exits with 0" 0 "$?"
cat /tmp/reset.out /tmp/reset.err
check "velquin-override reset writes nothing on stderr" "" "$(cat /tmp/reset.err)"
check "velquin-override reset ends with its last step" "done: $name uses the display's own EDID" \
  "$(tail -n 1 /tmp/reset.out)"
check "after reset the connector's edid is the chip's again" "$chip" "$(hexof $connector/edid)"
probe init first system 1 512
check "after reset ReadSystemEDID gives the chip's 128 bytes" "system 0x00000000 128 $chip+ee" "$(line 3)"
rmmod i2c_dev

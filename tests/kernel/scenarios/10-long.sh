# EDIDs longer than 256 bytes. QEMU's DDC chip holds 128 bytes and has no
# segment pointer at 0x30, so a read of more than two blocks meets a display
# that does not acknowledge the pointer: ReadEDIDBlocks falls back to the
# kernel's copy. A 384-byte EDID reaches the kernel as an immediate override
# and as a firmware file, and comes back whole through ReadSystemEDID,
# ReadEDIDBlocks (the kernel's copy) and edidreport.
. /lab/lab.sh
name=$(basename $connector)
file=/usr/lib/firmware/edid/velquin-$name.bin
modprobe i2c-dev
chip=$(hexof $connector/edid)
long=$(hexof /lab/data/long.bin)

probe init first blocks 1 2 blocks 1 3
check "ReadEDIDBlocks of 2 blocks reads the chip over the bus" "blocks 0x00000000 $chip$chip+ee" "$(line 3)"
check "ReadEDIDBlocks of 3 blocks: the segment pointer is not acknowledged, the kernel's copy is taken" \
  "blocks 0x00000000 $chip$zeros+ee" "$(line 4)"

velquin-override immediate $name < /lab/data/long.bin > /tmp/long.out 2>&1
check "velquin-override immediate takes 384 bytes" 0 "$?"
cat /tmp/long.out
check "the connector's edid holds all 384 bytes" "$long" "$(hexof $connector/edid)"
probe init first system 1 512
check "ReadSystemEDID gives all 384 bytes" "system 0x00000000 384 $long+ee" "$(line 3)"
# Whether or not the bus node is gone yet after rmmod (here it can outlive
# the module for a while), three blocks come from the kernel's copy: the chip
# has no segment pointer.
rmmod i2c_dev
probe init first blocks 1 3 read 1
check "ReadEDIDBlocks of 3 blocks is the kernel's copy" "blocks 0x00000000 $long+ee" "$(line 3)"
check "ReadEDID256 still gives its first 256 bytes" "read 0x00000000 $(byteat $long 0 256)" "$(line 4)"
edidreport --displays --system > /tmp/system.txt 2> /tmp/system.err
check "edidreport --displays --system writes nothing on stderr" "" "$(cat /tmp/system.err)"
{
  echo "==> display 1 (system): ACR (06B1) <=="
  edidreport /lab/data/long.bin
} > /tmp/expected.txt
holds "edidreport --displays --system reports all three blocks" \
  sh -c "head -n $(wc -l < /tmp/expected.txt) /tmp/system.txt | cmp -s /tmp/expected.txt -"
edidreport --hex --displays --system > /tmp/system.hex 2>&1
holds "edidreport --hex --displays --system writes the 384 bytes" \
  sh -c "head -n 24 /tmp/system.hex | tr -d ' \n' | grep -qx '$long'"
velquin-override reset $name > /dev/null 2>&1
check "reset brings the chip's EDID back" "$chip" "$(hexof $connector/edid)"
modprobe i2c-dev

velquin-override permanent $name < /lab/data/long.bin > /tmp/permanent.out 2>&1
# The lab has no GRUB: the file and the parameter are written, the boot
# argument is left to the user (status 3).
check "velquin-override permanent takes 384 bytes" 3 "$?"
cat /tmp/permanent.out
check "the firmware file is (1 + 2) x 128 bytes" 384 "$(stat -c %s $file)"
check "the kernel's firmware loader takes it: the connector's edid holds all 384 bytes" "$long" \
  "$(hexof $connector/edid)"
velquin-override reset $name > /dev/null 2>&1
check "reset removes the firmware file" "" "$(ls $file 2>/dev/null)"
check "after reset the chip's EDID is used again" "$chip" "$(hexof $connector/edid)"
rmmod i2c_dev

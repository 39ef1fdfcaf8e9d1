# Reading over the bus: one combined I2C_RDWR transaction (checked on the host
# in QEMU's trace) that gives the chip's bytes. QEMU's chip holds 128 bytes and
# repeats them on a 256-byte read, so byte 0x81 is 0xff from the bus, where the
# kernel's zero-padded copy has 0x00. edidreport --displays decodes both
# displays (the two cards hold the same chip) and leaves i2c-dev unloaded.
. /lab/lab.sh
modprobe i2c-dev
bus=/dev/i2c-$(busnumber $connector)
copy=$(kernelcopy $connector)
check "the kernel's copy holds 128 bytes" 128 "$(wc -c < $connector/edid)"
chip="$(byteat $copy 0 128)$(byteat $copy 0 128)"

labtool mark $bus 0xa1
probe init first read 1
labtool mark $bus 0xa2
check "ReadEDID256 over the bus answers 0" 0x00000000 "$(field 3 2)"
check "ReadEDID256 gives the chip's bytes (its 128 bytes twice)" "$chip" "$(field 3 3)"
check "byte 0x81 comes from the bus (0xff), not from the kernel's copy" ff "$(byteat "$(field 3 3)" 0x81)"

rmmod i2c_dev
cat $connector/edid > /tmp/copy.bin
edidreport --displays > /tmp/displays.txt 2> /tmp/displays.err
check "edidreport --displays exits with 0" 0 "$?"
check "edidreport --displays writes nothing on stderr" "" "$(cat /tmp/displays.err)"
# A single file is reported without a header line.
edidreport /tmp/copy.bin > /tmp/file.txt
holds "the report of the kernel's copy is more than a few lines" [ "$(wc -l < /tmp/file.txt)" -gt 20 ]
{
  echo "==> display 1: RHT (1234) <=="
  cat /tmp/file.txt
  echo
  echo "==> display 2: RHT (1234) <=="
  cat /tmp/file.txt
} > /tmp/expected.txt
holds "edidreport --displays gives each display the report of its EDID file, under its header" \
  cmp -s /tmp/expected.txt /tmp/displays.txt
diff /tmp/expected.txt /tmp/displays.txt
holds "edidreport --displays did not load i2c-dev" sh -c '! grep -q "^i2c_dev " /proc/modules'

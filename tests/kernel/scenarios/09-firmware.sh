# The permanent override at run time: velquin-override writes the EDID to
# /usr/lib/firmware/edid/, names it in drm's edid_firmware parameter and
# clears an immediate override, which would win over the file. The VM has
# neither GRUB nor initramfs-tools: the helper says so, prints the kernel
# argument to add by hand, and the rest still works. reset removes the file
# and the entry, and the chip's EDID is used again.
. /lab/lab.sh
name=$(basename $connector)
other=/sys/class/drm/card1-DVI-I-2
parameter=/sys/module/drm/parameters/edid_firmware
file=/usr/lib/firmware/edid/velquin-$name.bin
entry=DVI-I-1:edid/velquin-$name.bin
chip=$(hexof $connector/edid)
sent=$(hexof /lab/data/send.bin)

velquin-override immediate $name < /lab/data/other.bin > /tmp/immediate.out 2>&1
check "velquin-override immediate exits with 0" 0 "$?"
check "the immediate override is in place" "$(hexof /lab/data/other.bin)" "$(hexof $connector/edid)"

velquin-override permanent $name < /lab/data/send.bin > /tmp/permanent.out 2> /tmp/permanent.err
check "velquin-override permanent exits with 0" 0 "$?"
cat /tmp/permanent.out /tmp/permanent.err
check "velquin-override permanent writes nothing on stderr" "" "$(cat /tmp/permanent.err)"
check "the firmware file holds the sent bytes" "$sent" "$(hexof $file)"
check "the firmware file has mode 644, owned by root" "644 0 0" "$(stat -c '%a %u %g' $file)"
check "the run-time parameter names the connector's file" "$entry" "$(cat $parameter)"
check "the connector's edid holds the sent bytes, not the immediate override's" "$sent" "$(hexof $connector/edid)"
holds "without GRUB it says so" grep -q "^GRUB is not installed: " /tmp/permanent.out
check "and prints the kernel argument to add by hand" "    drm.edid_firmware=$entry" \
  "$(grep -A1 '^GRUB is not installed: ' /tmp/permanent.out | tail -n 1)"
holds "without initramfs-tools it says so" \
  grep -qx "initramfs-tools is not installed: no initramfs to update" /tmp/permanent.out
holds "it wrote no GRUB drop-in and no initramfs hook" \
  sh -c '[ ! -e /etc/default/grub.d ] && [ ! -e /etc/initramfs-tools ]'
check "velquin-override permanent ends with its last step" \
  "done: $name uses the EDID from $file, after a reboot too; \"reset\" undoes it" "$(tail -n 1 /tmp/permanent.out)"
probe init first system 1 512
check "ReadSystemEDID gives the firmware file's bytes" "system 0x00000000 256 $sent+ee" "$(line 3)"
# The entry names the connector without its card; the kernel numbers the
# connectors of a type across all cards, so card 1's is DVI-I-2 and keeps its
# chip's EDID, detected again too.
echo detect > $other/status
check "card 1's connector, detected again, keeps the chip's EDID" "$chip" "$(hexof $other/edid)"

velquin-override reset $name > /tmp/reset.out 2> /tmp/reset.err
check "velquin-override reset exits with 0" 0 "$?"
cat /tmp/reset.out /tmp/reset.err
check "velquin-override reset writes nothing on stderr" "" "$(cat /tmp/reset.err)"
holds "the firmware file is gone" [ ! -e $file ]
holds "the run-time parameter no longer names the file" sh -c "! grep -q velquin $parameter"
holds "without GRUB it reminds of an argument added by hand" \
  grep -q "^GRUB is not installed: if you added drm.edid_firmware=... to the kernel's command line" /tmp/reset.out
check "velquin-override reset ends with its last step" "done: $name uses the display's own EDID" \
  "$(tail -n 1 /tmp/reset.out)"
check "after reset the connector's edid is the chip's again" "$chip" "$(hexof $connector/edid)"

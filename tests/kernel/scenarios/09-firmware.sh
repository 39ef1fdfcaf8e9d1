# The permanent override at run time: velquin-override writes the EDID to
# /usr/lib/firmware/edid/, names it in drm's edid_firmware parameter and
# clears an immediate override, which would win over the file. The VM has
# neither GRUB nor initramfs-tools: the helper says so, prints the kernel
# argument to add by hand and exits with 3, not reporting it done; the rest
# still works. The VM boots with a drm.edid_firmware= of the user's own
# (HDMI-A-9, a connector it lacks): the parameter and the argument keep that
# entry beside ours, and the kernel still picks ours for the connector.
# reset removes the file and the entry, and the chip's EDID is used again;
# so does reset-all, which removing the package runs.
. /lab/lab.sh
name=$(basename $connector)
other=/sys/class/drm/card1-DVI-I-2
parameter=/sys/module/drm/parameters/edid_firmware
file=/usr/lib/firmware/edid/velquin-$name.bin
entry=DVI-I-1:edid/velquin-$name.bin
user=HDMI-A-9:edid/user.bin
chip=$(hexof $connector/edid)
check "the user's own entry reached drm from the command line" "$user" "$(cat $parameter)"
sent=$(hexof /lab/data/send.bin)

velquin-override immediate $name < /lab/data/other.bin > /tmp/immediate.out 2>&1
check "velquin-override immediate exits with 0" 0 "$?"
check "the immediate override is in place" "$(hexof /lab/data/other.bin)" "$(hexof $connector/edid)"

velquin-override permanent $name < /lab/data/send.bin > /tmp/permanent.out 2> /tmp/permanent.err
check "velquin-override permanent without GRUB exits with 3" 3 "$?"
cat /tmp/permanent.out /tmp/permanent.err
check "velquin-override permanent writes nothing on stderr" "" "$(cat /tmp/permanent.err)"
check "the firmware file holds the sent bytes" "$sent" "$(hexof $file)"
check "the firmware file has mode 644, owned by root" "644 0 0" "$(stat -c '%a %u %g' $file)"
check "the run-time parameter names the connector's file beside the user's entry" "$user,$entry" "$(cat $parameter)"
check "the connector's edid holds the sent bytes, not the immediate override's" "$sent" "$(hexof $connector/edid)"
holds "without GRUB it says so" grep -q "^GRUB is not installed: " /tmp/permanent.out
check "and prints the kernel argument to add by hand, the user's entry in it" "    drm.edid_firmware=$user,$entry" \
  "$(grep -A1 '^GRUB is not installed: ' /tmp/permanent.out | tail -n 1)"
holds "without initramfs-tools it says so" \
  grep -qx "initramfs-tools is not installed: no initramfs to update" /tmp/permanent.out
holds "it wrote no GRUB drop-in and no initramfs hook" \
  sh -c '[ ! -e /etc/default/grub.d ] && [ ! -e /etc/initramfs-tools ]'
check "velquin-override permanent ends saying the boot part is not done" \
  "not done for the boot: $name uses the EDID from $file until the next reboot; after it only with the argument above added by hand; \"reset\" undoes it" \
  "$(tail -n 1 /tmp/permanent.out)"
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
check "the run-time parameter holds the user's entry alone again" "$user" "$(cat $parameter)"
holds "without GRUB it reminds of an argument added by hand" \
  grep -q "^GRUB is not installed: if you added drm.edid_firmware=... to the kernel's command line" /tmp/reset.out
check "and names the user's own argument to put back" "    drm.edid_firmware=$user" \
  "$(grep -A1 '^GRUB is not installed: ' /tmp/reset.out | tail -n 1)"
check "velquin-override reset ends with its last step" "done: $name uses the display's own EDID" \
  "$(tail -n 1 /tmp/reset.out)"
check "after reset the connector's edid is the chip's again" "$chip" "$(hexof $connector/edid)"

# reset-all, as removing the package runs it: every permanent override goes.
velquin-override permanent $name < /lab/data/send.bin > /tmp/permanent.out 2>&1
check "velquin-override permanent again exits with 3" 3 "$?"
check "the connector uses the file again" "$sent" "$(hexof $connector/edid)"
velquin-override reset-all > /tmp/resetall.out 2> /tmp/resetall.err
check "velquin-override reset-all exits with 0" 0 "$?"
cat /tmp/resetall.out /tmp/resetall.err
check "velquin-override reset-all writes nothing on stderr" "" "$(cat /tmp/resetall.err)"
holds "reset-all removed the firmware file" [ ! -e $file ]
check "after reset-all the run-time parameter holds the user's entry alone" "$user" "$(cat $parameter)"
check "after reset-all the connector's edid is the chip's again" "$chip" "$(hexof $connector/edid)"
check "velquin-override reset-all ends with its last step" \
  "done: no permanent EDID override of velquin-override is left" "$(tail -n 1 /tmp/resetall.out)"

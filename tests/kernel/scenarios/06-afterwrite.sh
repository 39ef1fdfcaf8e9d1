# After a write a read on that handle never falls back to the kernel's copy:
# with the node gone it answers 0x70000011 and zeros. After a new
# EnumGetFirst it may take the copy again.
. /lab/lab.sh
modprobe i2c-dev
bus=/dev/i2c-$(busnumber $connector)
copy=$(kernelcopy $connector)
page=10a1a2a3a4a5a6a7a8

probe init first run "mv $bus /tmp/busnode" read 1 run "mv /tmp/busnode $bus"
check "before any write, with the node gone: the kernel's copy" "read 0x00000000 $copy" "$(line 4)"

probe init first write 1 $page run "mv $bus /tmp/busnode" read 1 first read 1 run "mv /tmp/busnode $bus"
check "the write answers 0" "write 0x00000000" "$(line 3)"
check "after the write, with the node gone: 0x70000011 and zeros" "read 0x70000011 $zeros" "$(line 5)"
check "a new EnumGetFirst answers 0" "first 0x00000000 1" "$(line 6)"
check "after a new EnumGetFirst: the kernel's copy again" "read 0x00000000 $copy" "$(line 7)"
holds "the node is back" [ -c $bus ]

# The node rules: nothing is sent to the node under the bus's name unless,
# once open, it is the i2c-dev node (major 89) whose numbers sysfs gives for
# the connector's own adapter. Anything else answers 0x70000006 (a missing
# node 0x70000005) and a read takes the kernel's copy. Each case writes one
# page and then reads in a new process.
. /lab/lab.sh
modprobe i2c-dev
n=$(busnumber $connector)
bus=/dev/i2c-$n
copy=$(kernelcopy $connector)
chip="$(byteat $copy 0 128)$(byteat $copy 0 128)"
page=10a1a2a3a4a5a6a7a8
numbers=$(readlink -f $connector/ddc)/i2c-dev/i2c-$n/dev

# case WHAT WRITECODE READ: one page written, then read, as the probe runner.
case_() {
  probe init first write 1 $page
  check "$1: WriteI2CBuf answers $2" "write $2" "$(line 3)"
  probe init first read 1
  if [ "$3" = bus ]; then
    check "$1: ReadEDID256 reads the bus" "read 0x00000000 $chip" "$(line 3)"
  else
    check "$1: ReadEDID256 takes the kernel's copy" "read 0x00000000 $copy" "$(line 3)"
  fi
}

check "sysfs gives the bus node's numbers" "89:$n" "$(cat $numbers)"
case_ "the bus's own node" 0x00000000 bus

labtool hold $bus 60 > /tmp/held &
holder=$!
i=0
while [ "$(cat /tmp/held)" != held ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
check "another process holds the bus under flock" held "$(cat /tmp/held)"
case_ "bus held by another process" 0x70000006 copy
kill $holder
wait $holder 2>/dev/null

runner="labtool as 1000"
case_ "as uid 1000 without rights on the node" 0x70000006 copy
chmod 666 $bus
case_ "as uid 1000 with rights on the node" 0x00000000 bus
chmod 600 $bus
runner=

mv $bus /tmp/busnode
mknod $bus c 89 $((n + 1))
case_ "another adapter's node under the bus's name" 0x70000006 copy
rm $bus
mknod $bus c 1 3
case_ "/dev/null's numbers under the bus's name" 0x70000006 copy
# sysfs itself names /dev/null's numbers: only the major number tells.
echo 1:3 > /tmp/numbers
mount --bind /tmp/numbers $numbers
check "sysfs now gives /dev/null's numbers for the bus" 1:3 "$(cat $numbers)"
case_ "/dev/null's numbers, as sysfs gives them" 0x70000006 copy
umount $numbers
rm $bus
: > $bus
case_ "a regular file under the bus's name" 0x70000006 copy
check "the regular file stays empty" 0 "$(wc -c < $bus)"
rm $bus
case_ "no node under the bus's name" 0x70000005 copy
ln -s /tmp/busnode $bus
case_ "a symbolic link to the bus's node" 0x00000000 bus
rm $bus
mv /tmp/busnode $bus
case_ "the bus's own node again" 0x00000000 bus

# Sourced by every scenario inside the VM. A scenario prints its checks on
# fd 3, one line each: "ok NAME: WHAT" or "FAIL NAME: WHAT: ...". Its other
# output lands on the kernel's console, which the host shows on failure.

# The display QEMU's ati-vga shows: its connector, DDC bus and the node for it.
connector=/sys/class/drm/card0-DVI-I-1
second=/sys/class/drm/card0-VGA-1
busnumber() { basename "$(readlink "$1/ddc")" | sed 's/^i2c-//'; }

pass() { echo "ok $SCENARIO: $1" >&3; }
fail() { echo "FAIL $SCENARIO: $1" >&3; }

# check WHAT EXPECTED ACTUAL
check() {
  if [ "$2" = "$3" ]; then
    pass "$1"
  else
    fail "$1: expected '$2', got '$3'"
  fi
}

# holds WHAT COMMAND...: the command succeeds.
holds() {
  what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# probe STEP...: runs labprobe (through $runner when set), keeps its output
# in $out (also on the console).
probe() {
  out=$(timeout 120 $runner labprobe "$@" 2>&1)
  echo "labprobe $*"
  echo "$out" | cut -c1-120
}

# line N: the Nth line of the last probe; field N M: its Mth word.
line() { echo "$out" | sed -n "$1p"; }
field() { line "$1" | awk -v m="$2" '{ print $m }'; }

# hexof FILE: the file's bytes as lower-case hex digits without blanks.
hexof() { od -An -v -tx1 "$1" | tr -d ' \n'; }

# padded HEX: HEX filled up with zeros to 256 bytes.
padded() {
  h=$1
  while [ ${#h} -lt 512 ]; do h="${h}00"; done
  echo "$h"
}

# byteat HEX OFFSET [COUNT]: COUNT (1) bytes from OFFSET as hex digits.
byteat() { echo "$1" | cut -c$(($2 * 2 + 1))-$((($2 + ${3:-1}) * 2)); }

zeros=$(padded "")

# The kernel's copy of the display's EDID, as ReadEDID256 gives it.
kernelcopy() { padded "$(hexof "$1/edid")"; }

i2cdevloaded() { grep -q '^i2c_dev ' /proc/modules; }

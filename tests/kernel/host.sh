# Sourced on the host before a scenario's host-side checks (SCENARIO.host).
# They print "ok NAME: WHAT" or "FAIL NAME: WHAT: ..." lines as the guest's
# checks do. $transfers holds QEMU's I2C trace as one transfer per line
# (i2ctrace.awk), $results the guest's result lines, $data tests/fixtures.

pass() { echo "ok $SCENARIO: $1"; }
fail() { echo "FAIL $SCENARIO: $1"; }

check() {
  if [ "$2" = "$3" ]; then
    pass "$1"
  else
    fail "$1: expected '$2', got '$3'"
  fi
}

# between FIRST LAST: the transfers after the marker transfer "0x50 FIRST"
# and before "0x50 LAST" (labtool mark), one per line.
between() {
  awk -v first="0x50 $1" -v last="0x50 $2" '$0 == last { inside = 0 } inside { print } $0 == first { inside = 1 }' "$transfers"
}

hexof() { od -An -v -tx1 "$1" | tr -d ' \n'; }

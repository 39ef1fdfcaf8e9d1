# Turns QEMU's "-trace i2c_event -trace i2c_send" log into one line per
# transfer (from a START to its STOP): "ADDRESS SENT" with SENT the bytes the
# master sent, as hex digits ("-" when none), and " +read" when it also read
# after a repeated START (or only read). QEMU names a receiving start
# "start_async".
function flush() {
  if (address != "")
    print address " " (sent == "" ? "-" : sent) (reading ? " +read" : "")
  address = ""; sent = ""; reading = 0
}
function begin() {
  if (address == "") {
    match($0, /addr:0x[0-9a-f]+/)
    address = substr($0, RSTART + 5, RLENGTH - 5)
  }
}
/i2c_event start\(/ { begin(); next }
/i2c_event start_async\(/ { begin(); reading = 1; next }
/i2c_event finish\(/ { flush(); next }
/i2c_send send\(/ {
  match($0, /data:0x[0-9a-f]+/)
  byte = substr($0, RSTART + 7, RLENGTH - 7)
  sent = sent (length(byte) == 1 ? "0" byte : byte)
  next
}
END { flush() }

# Without i2c-dev: InitLumbra warns, reads take the kernel's copy, a write
# finds no node. InstallDriver and UninstallDriver load and unload i2c_dev
# through libkmod; with libkmod hidden they fail with their codes.
. /lab/lab.sh
rmmod i2c_dev 2>/dev/null
libkmod=/usr/lib/x86_64-linux-gnu/libkmod.so.2
page=10a1a2a3a4a5a6a7a8

check "no /dev/i2c-N without i2c-dev" "" "$(ls /dev | grep '^i2c-')"
probe init first read 1 write 1 $page
check "InitLumbra without i2c-dev answers 0x60000001" "init 0x60000001" "$(line 1)"
check "ReadEDID256 takes the kernel's copy, padded with zeros" "read 0x00000000 $(kernelcopy $connector)" "$(line 3)"
check "WriteI2CBuf without a bus node answers 0x70000005" "write 0x70000005" "$(line 4)"

probe install
check "InstallDriver answers 0" "install 0x00000000" "$(line 1)"
holds "InstallDriver loaded i2c_dev" i2cdevloaded
holds "the bus node of DVI-I-1 exists" [ -c /dev/i2c-$(busnumber $connector) ]
probe init
check "InitLumbra after InstallDriver answers 0" "init 0x00000000" "$(line 1)"
probe install
check "InstallDriver with i2c_dev loaded answers 0" "install 0x00000000" "$(line 1)"
probe uninstall
check "UninstallDriver answers 0" "uninstall 0x00000000" "$(line 1)"
holds "UninstallDriver removed i2c_dev" sh -c '! grep -q "^i2c_dev " /proc/modules'

mv $libkmod /tmp/libkmod.so.2
probe install uninstall
check "InstallDriver without libkmod answers 0x70000001" "install 0x70000001" "$(line 1)"
check "UninstallDriver without libkmod answers 0x70000002" "uninstall 0x70000002" "$(line 2)"
holds "without libkmod i2c_dev stays unloaded" sh -c '! grep -q "^i2c_dev " /proc/modules'
mv /tmp/libkmod.so.2 $libkmod

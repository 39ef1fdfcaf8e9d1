# Sourced by tests/kernel/run. Builds the VM's initramfs: busybox-static, the
# kernel modules the lab loads (with everything they depend on, indexed by the
# unpacked kmod's depmod), the build's edidreport, velquin-override,
# liblumbra.so and lab programs with the shared libraries they need, libkmod
# for InstallDriver, two real EDIDs to send, /init and the scenarios.
#
# build_initramfs ROOT OUTPUT SCENARIO_FILE...
#   uses $kernel, $kversion, $busybox, $kmod (unpacked package folders) and $build.

# Modules the scenarios load; radeon drives QEMU's ati-vga and brings i2c-algo-bit.
lab_modules=(radeon i2c-dev i2c-algo-bit)

kmod_run() {
  local tool=$1
  shift
  (exec -a "$tool" "$kmod/bin/kmod" "$@")
}

copy_modules() {
  local root=$1 moddir="$kernel/lib/modules/$kversion"
  declare -A path=() taken=()
  local file key
  while IFS= read -r file; do
    key=$(basename "$file" .ko)
    path[${key//-/_}]=$file
  done < <(find "$moddir/kernel" -name '*.ko')
  local pending=("${lab_modules[@]}") name deps
  while [ ${#pending[@]} -gt 0 ]; do
    name=${pending[0]//-/_}
    pending=("${pending[@]:1}")
    [ -n "${taken[$name]:-}" ] && continue
    file=${path[$name]:-}
    if [ -z "$file" ]; then
      echo "kernel lab: no module $name in $moddir" >&2
      return 1
    fi
    taken[$name]=1
    mkdir -p "$root/usr/lib/modules/$kversion/$(dirname "${file#"$moddir/"}")"
    cp "$file" "$root/usr/lib/modules/$kversion/${file#"$moddir/"}"
    deps=$(kmod_run modinfo -F depends "$file")
    [ -n "$deps" ] && pending+=(${deps//,/ })
  done
  cp "$moddir"/modules.order "$moddir"/modules.builtin "$moddir"/modules.builtin.modinfo \
    "$root/usr/lib/modules/$kversion/"
  kmod_run depmod -b "$root/usr" "$kversion"
}

# The shared libraries (as ldd finds them on the host) of the given files.
shared_libraries() {
  local file found=
  for file in "$@"; do
    if ! found+=$(LD_LIBRARY_PATH=$build ldd "$file"); then
      echo "kernel lab: ldd cannot list the libraries of $file" >&2
      return 1
    fi
    found+=$'\n'
  done
  awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\/.*ld-linux/ { print $1 }' <<< "$found" | sort -u
}

build_initramfs() {
  local root=$1 output=$2
  shift 2
  mkdir -p "$root"/{usr/bin,usr/sbin,usr/lib/x86_64-linux-gnu,usr/lib64,proc,sys,dev,tmp,run,etc,root,opt/velquin,lab/scenarios,lab/data}
  ln -s usr/bin "$root/bin"
  ln -s usr/sbin "$root/sbin"
  ln -s usr/lib "$root/lib"
  ln -s usr/lib64 "$root/lib64"
  cp "$busybox/bin/busybox" "$root/usr/bin/busybox"
  echo "root:x:0:0:root:/root:/bin/sh" > "$root/etc/passwd"
  echo "root:x:0:" > "$root/etc/group"

  copy_modules "$root"

  local programs=("$build/edidreport" "$build/velquin-override" "$build/kernel-lab/labprobe" "$build/kernel-lab/labtool")
  cp "${programs[@]}" "$build/liblumbra.so" "$root/opt/velquin/"
  # libkmod is opened by the library only for InstallDriver / UninstallDriver.
  # awk reads ldconfig's list to its end: quitting at the first match let
  # ldconfig die of SIGPIPE now and then, and pipefail end the lab unheard.
  local libkmod libraries
  libkmod=$(ldconfig -p | awk '$1 == "libkmod.so.2" && /x86-64/ && !seen { seen = 1; print $NF }')
  if [ -z "$libkmod" ]; then
    echo "kernel lab: libkmod.so.2 not found on this machine" >&2
    return 1
  fi
  libraries=$(shared_libraries "${programs[@]}" "$build/liblumbra.so" "$libkmod")
  local library
  for library in $libraries "$libkmod"; do
    case $library in
      "$build"/*) ;;
      */ld-linux*) cp -L "$library" "$root/usr/lib64/$(basename "$library")" ;;
      *) cp -L "$library" "$root/usr/lib/x86_64-linux-gnu/$(basename "$library")" ;;
    esac
  done

  cp "$here/guest/init" "$root/init"
  chmod 755 "$root/init"
  cp "$here/guest/lab.sh" "$root/lab/"
  cp "$@" "$root/lab/scenarios/"
  cp "$here/../fixtures/real/digital-aoc-aoc2401-653f46.bin" "$root/lab/data/send.bin"
  # A second EDID, of one block, for an override to replace another with.
  cp "$here/../fixtures/real/digital-au-optronics-auo435c-a233a4.bin" "$root/lab/data/other.bin"
  # An EDID of three blocks (byte 126 = 2), longer than the emulated chip can hold.
  cp "$here/../fixtures/peers/acer-xv273k-dp.bin" "$root/lab/data/long.bin"

  (cd "$root" && find . | cpio -o -H newc --quiet | gzip -1) > "$output"
}

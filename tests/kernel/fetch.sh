# Sourced by tests/kernel/run. Fetches Debian's kernel, busybox-static and kmod
# with apt-get download and unpacks them (dpkg-deb -x, never installed) into a
# cache outside the repository, one folder per package and version, so that a
# later run on the same machine reuses them; older versions are removed.
#
# The caller holds the cache's lock (lock_cache). A package is unpacked into a
# temporary folder and renamed into place only once it is whole, marked by
# .complete, so an interrupted run leaves nothing a later run takes as done.
# Every function here checks each step itself and says what failed: they run
# where errexit does not reach (in "if" and in command substitutions).
#
# fetch_all: sets $kernelpackage, $kversion, $kernel, $busybox and $kmod, the
# unpacked package folders; when a download fails and the package lists have
# not been fetched in this run, fetches them (as root) and tries once more.

lab_cache() {
  if [ -n "${VELQUIN_LAB_CACHE:-}" ]; then
    echo "$VELQUIN_LAB_CACHE"
  elif [ "$(id -u)" -eq 0 ]; then
    echo /var/cache/velquin-kernel-lab
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/velquin-kernel-lab"
  fi
}

# lock_cache FD SECONDS: opens the cache's lock on FD and waits for runs that
# hold it; says so when it has to wait, and fails with the reason after SECONDS.
lock_cache() {
  local fd=$1 seconds=$2 cache
  cache=$(lab_cache)
  if ! mkdir -p "$cache"; then
    echo "kernel lab: cannot create the cache folder $cache" >&2
    return 1
  fi
  if ! eval "exec $fd>>\"\$cache/.lock\""; then
    echo "kernel lab: cannot open the lock $cache/.lock" >&2
    return 1
  fi
  flock -n "$fd" && return 0
  echo "kernel lab: another run holds $cache/.lock; waiting up to $seconds s" >&2
  if ! flock -w "$seconds" "$fd"; then
    echo "kernel lab: the lock $cache/.lock was not free within $seconds s" >&2
    return 1
  fi
}

# The version apt would install, or nothing when the package lists do not know it.
# awk reads to the end: a reader that quits early makes apt-cache die of
# SIGPIPE, which pipefail turns into a failure.
candidate() {
  apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ && !seen { seen = 1; if ($2 != "(none)") print $2 }'
}

# The kernel image package that linux-image-amd64 stands for (linux-image-6.1.0-N-amd64).
kernel_package() {
  apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/ && !seen { seen = 1; print $2 }'
}

lists_updated=

update_lists() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "kernel lab: cannot fetch the package lists (run apt-get update as root)" >&2
    return 1
  fi
  echo "kernel lab: fetching the package lists (apt-get update)" >&2
  lists_updated=1
  if ! apt-get update -qq >&2; then
    echo "kernel lab: apt-get update failed" >&2
    return 1
  fi
}

# Package lists are fetched only when they do not know a package yet.
ensure_lists() {
  [ -n "$(candidate linux-image-amd64)" ] && [ -n "$(candidate busybox-static)" ] && return 0
  echo "kernel lab: the package lists do not know linux-image-amd64 or busybox-static" >&2
  update_lists
}

# Work folders that an interrupted run left behind; the lock says that no
# other run is fetching.
remove_stale() {
  local stale
  for stale in "$(lab_cache)"/.fetch.*; do
    [ -e "$stale" ] || continue
    rm -rf "$stale" || { echo "kernel lab: cannot remove the stale $stale" >&2; return 1; }
  done
}

# fetch_package NAME FAMILY FILE: sets $fetched to the folder holding the
# unpacked package, which must hold FILE; every other folder of the family
# (a pattern) is removed.
fetch_package() {
  local name=$1 family=$2 file=$3 version cache folder work
  fetched=
  version=$(candidate "$name")
  if [ -z "$version" ]; then
    echo "kernel lab: no version of $name in the package lists" >&2
    return 1
  fi
  cache=$(lab_cache)
  folder="$cache/${name}_${version//:/%3a}"
  if [ -f "$folder/.complete" ] && [ -e "$folder/$file" ]; then
    fetched=$folder
    return 0
  fi
  echo "kernel lab: fetching $name $version into $cache" >&2
  if ! work=$(mktemp -d "$cache/.fetch.XXXXXX"); then
    echo "kernel lab: cannot create a work folder in $cache" >&2
    return 1
  fi
  # apt's download user must be able to write the folder it downloads into;
  # as root apt downloads as _apt, which cannot enter the cache folder.
  if ! chmod 755 "$work"; then
    rm -rf "$work"
    return 1
  fi
  local sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
  if ! (cd "$work" && apt-get download -qq "${sandbox[@]}" "$name=$version" >&2); then
    echo "kernel lab: apt-get download $name=$version failed" >&2
    rm -rf "$work"
    return 1
  fi
  local debs=("$work"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "kernel lab: apt-get download $name=$version left no single .deb" >&2
    rm -rf "$work"
    return 1
  fi
  if ! dpkg-deb -x "${debs[0]}" "$work/tree"; then
    echo "kernel lab: cannot unpack $(basename "${debs[0]}")" >&2
    rm -rf "$work"
    return 1
  fi
  if [ ! -e "$work/tree/$file" ]; then
    echo "kernel lab: $name $version holds no $file" >&2
    rm -rf "$work"
    return 1
  fi
  if ! touch "$work/tree/.complete" || ! rm -rf "$folder" || ! mv "$work/tree" "$folder"; then
    echo "kernel lab: cannot move $name $version into place as $folder" >&2
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
  # Only the version in use stays.
  local old
  for old in "$cache"/${family}_*; do
    [ "$old" = "$folder" ] || rm -rf "$old" || echo "kernel lab: cannot remove the old $old" >&2
  done
  fetched=$folder
}

fetch_packages() {
  kernelpackage=$(kernel_package)
  if [ -z "$kernelpackage" ]; then
    echo "kernel lab: linux-image-amd64 names no kernel package" >&2
    return 1
  fi
  kversion=${kernelpackage#linux-image-}
  fetch_package "$kernelpackage" "linux-image-*" "boot/vmlinuz-$kversion" || return 1
  kernel=$fetched
  fetch_package busybox-static busybox-static bin/busybox || return 1
  busybox=$fetched
  fetch_package kmod kmod bin/kmod || return 1
  kmod=$fetched
}

fetch_all() {
  remove_stale || return 1
  ensure_lists || return 1
  fetch_packages && return 0
  # Lists older than the mirror name versions it no longer holds.
  [ -z "$lists_updated" ] || return 1
  echo "kernel lab: trying once more with fresh package lists" >&2
  update_lists && fetch_packages
}

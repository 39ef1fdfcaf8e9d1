# Sourced by tests/kernel/run. Fetches Debian's kernel, busybox-static and kmod
# with apt-get download and unpacks them (dpkg-deb -x, never installed) into a
# cache outside the repository, one folder per package and version, so that a
# later run on the same machine reuses them; older versions are removed.
#
# fetch_package NAME [FAMILY]: prints the folder holding the unpacked package;
# every other folder of the family (default: NAME) is removed.

lab_cache() {
  if [ -n "${VELQUIN_LAB_CACHE:-}" ]; then
    echo "$VELQUIN_LAB_CACHE"
  elif [ "$(id -u)" -eq 0 ]; then
    echo /var/cache/velquin-kernel-lab
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/velquin-kernel-lab"
  fi
}

# The version apt would install, or nothing when the package lists do not know it.
candidate() {
  apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ { if ($2 != "(none)") print $2 }'
}

# The kernel image package that linux-image-amd64 stands for (linux-image-6.1.0-N-amd64).
kernel_package() {
  apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/ { print $2; exit }'
}

# Package lists are fetched only when they do not know a package yet.
ensure_lists() {
  [ -n "$(candidate linux-image-amd64)" ] && [ -n "$(candidate busybox-static)" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "kernel lab: the package lists do not know linux-image-amd64 (run apt-get update as root)" >&2
    return 1
  fi
  apt-get update -qq >&2
}

fetch_package() {
  local name=$1 family=${2:-$1} version cache folder work
  version=$(candidate "$name")
  if [ -z "$version" ]; then
    echo "kernel lab: no version of $name in the package lists" >&2
    return 1
  fi
  cache=$(lab_cache)
  folder="$cache/${name}_${version//:/%3a}"
  if [ ! -f "$folder/.complete" ]; then
    mkdir -p "$cache"
    work=$(mktemp -d "$cache/.fetch.XXXXXX")
    # apt's download user must be able to write the folder it downloads into.
    chmod 755 "$work"
    local sandbox=()
    # As root apt downloads as _apt, which cannot enter the cache folder.
    [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
    if ! (cd "$work" && apt-get download -qq "${sandbox[@]}" "$name=$version" >&2 2>&1) \
        || ! dpkg-deb -x "$work"/*.deb "$work/tree"; then
      rm -rf "$work"
      echo "kernel lab: cannot fetch $name $version" >&2
      return 1
    fi
    rm -f "$work"/*.deb
    touch "$work/tree/.complete"
    rm -rf "$folder"
    mv "$work/tree" "$folder"
    rmdir "$work"
    # Only the version in use stays.
    local old
    for old in "$cache/${family}_"*; do
      [ "$old" = "$folder" ] || rm -rf "$old"
    done
  fi
  echo "$folder"
}

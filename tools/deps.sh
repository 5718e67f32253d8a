#!/usr/bin/env bash
# Checks that the tools and libraries the build needs are on this machine, and installs the missing ones
# from Debian's packages when run as root; otherwise says what root should run. Silent when nothing that
# is required is missing (and, as root, nothing optional either).
set -euo pipefail

# Debian package, then the command that shows it is there ("-" when only the package database can tell).
required=(
  "cmake cmake"
  "g++ g++"
  "make make"
  "ninja-build ninja"
  "git git"
  "clang-format clang-format"
  "clang clang++"
  "clang-tidy run-clang-tidy"
  "python3 python3"
  "libgtest-dev -"
  "libgmock-dev -"
  "libbenchmark-dev -"
  "libboost-dev -"
  "libsigc++-3.0-dev -"
  "valgrind valgrind"
  "pkg-config pkg-config"
  "tzdata -"
)
optional=(
  "ccache ccache"
)

installed() {  # package command
  if [[ $2 != - ]]; then
    command -v "$2" >/dev/null 2>&1
  else
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
  fi
}

missing=()
for entry in "${required[@]}"; do
  read -r package command <<<"$entry"
  installed "$package" "$command" || missing+=("$package")
done
missing_optional=()
for entry in "${optional[@]}"; do
  read -r package command <<<"$entry"
  installed "$package" "$command" || missing_optional+=("$package")
done

if ((${#missing[@]} == 0)) && { ((${#missing_optional[@]} == 0)) || ((EUID != 0)); }; then
  exit 0
fi

# What is missing, in the same words whether or not this machine can install it.
tell() {
  if ((${#missing[@]})); then echo "deps: missing: ${missing[*]}" >&2; fi
  if ((${#missing_optional[@]})); then echo "deps: optional, for faster rebuilds: ${missing_optional[*]}" >&2; fi
}

if ! command -v apt-get >/dev/null 2>&1; then
  tell
  echo "deps: there is no apt-get here (set-up installs from Debian or Ubuntu packages); install these by hand" >&2
  if ((${#missing[@]})); then exit 1; fi
  exit 0
fi

if ((EUID != 0)); then
  tell
  echo "deps: as root (through su or sudo), run tools/deps.sh, or:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  if ((${#missing_optional[@]})); then
    echo "  apt-get install -y --no-install-recommends ${missing_optional[*]}   # optional" >&2
  fi
  exit 1
fi

packages=("${missing[@]}" "${missing_optional[@]}")
echo "deps: installing ${packages[*]}"
export DEBIAN_FRONTEND=noninteractive
# Several builds may run at once; wait for another one's apt instead of failing on its lock.
apt_options=(-q -o DPkg::Lock::Timeout=600)
apt-get "${apt_options[@]}" update >/dev/null
if ((${#missing[@]})) && ! apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null; then
  echo "deps: could not install ${missing[*]}" >&2
  exit 1
fi
if ((${#missing_optional[@]})); then
  apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing_optional[@]}" </dev/null ||
    echo "deps: optional ${missing_optional[*]} not installed; building without it" >&2
fi

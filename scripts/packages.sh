# Installs the Debian packages the suite needs that are missing. Sourced by play.sh and test.sh.
suite_packages=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev fonts-liberation fonts-urw-base35 poppler-utils)
# What the fuzz targets of test.sh need besides: clang and its libFuzzer and sanitizer runtimes.
suite_fuzz_packages=(clang libclang-rt-14-dev)

suite_install_packages() {
  local missing=()
  for p in "${suite_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

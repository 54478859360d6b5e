# Shared by ./run and ./test: installs what is missing and builds.
# Sourced, not run.

QV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# ./test builds Debug (assertions on) into build/; ./run builds an optimised
# Release without the tests into build-release/. Each keeps its own folder.
QV_BUILD_TYPE="${QV_BUILD_TYPE:-Debug}"
if [ "$QV_BUILD_TYPE" = "Release" ]; then
  QV_BUILD="${QV_BUILD:-$QV_ROOT/build-release}"
else
  QV_BUILD="${QV_BUILD:-$QV_ROOT/build}"
fi

qv_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libgl-dev
  libx11-dev libssl-dev fonts-liberation xvfb x11-utils xauth qt6-translations-l10n
  # A replaced settings or workgroup file keeps its ACL and user attributes.
  libacl1-dev libattr1-dev
  poppler-utils
  # A window manager for the tests of windows as the user sees them: framed,
  # with a taskbar that takes its part of the screen.
  icewm
)

qv_install() {
  local missing=()
  for p in "${qv_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

qv_build() {
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  if [ ! -f "$QV_BUILD/build.ninja" ]; then
    local testing=ON
    [ "$QV_BUILD_TYPE" = "Release" ] && testing=OFF
    cmake -S "$QV_ROOT" -B "$QV_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$QV_BUILD_TYPE" \
      -DBUILD_TESTING="$testing"
  fi
  cmake --build "$QV_BUILD" -j "$jobs"
}

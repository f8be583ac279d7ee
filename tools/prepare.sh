# Shared by ./run, ./test and bench/run: installs what is missing, then builds.

# install_missing_packages [GROUP]
install_missing_packages() {
  local missing=() package as_root=()
  for package in $(sed "s/^${1:-}: //" packages.txt | grep -v '[#:]'); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build "$folder" --target "${@:-all}"
}

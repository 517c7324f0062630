#!/usr/bin/env bash
# Fetches the source trees of the game's libraries from Debian's source packages, at the versions
# the desktop build links (Debian 12), checks every downloaded file against the sha256 pinned
# below, and unpacks each tree, with Debian's patches applied, under one folder with a fixed name:
#
#   third_party/src/{SDL2,SDL2_image,SDL2_mixer,SDL2_ttf,freetype,harfbuzz,libpng,zlib,tinyxml2}
#
# (or the folder given as the first argument). cmake/deps/SourceTrees.cmake builds them
# (COOKING_SOURCE_TREES); the Android app and the web build are made on them, and the `trees`
# preset builds the desktop game on them. Nothing of them is committed. Running it again does
# nothing when the trees are there and were unpacked from these very files.
#
# It needs a deb-src entry for Debian 12's main archive; as root it adds one when none is there.
set -euo pipefail
cd "$(dirname "$0")/.."

DEST="${1:-third_party/src}"
DOWNLOADS="$DEST/.downloads"

# tree | source package=version | sha256 and name of each file of the source package
PINS='
SDL2|libsdl2=2.26.5+dfsg-1
95b9a18130d98164e7856eca8ac1a2eb65d822ac4872ef8862ceed2cb1662136  libsdl2_2.26.5+dfsg-1.dsc
b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3  libsdl2_2.26.5+dfsg.orig.tar.gz
45a0454e18b1bea85960d090e691c39216442610e600a6aec7cc99de525f4158  libsdl2_2.26.5+dfsg-1.debian.tar.xz
SDL2_image|libsdl2-image=2.6.3+dfsg-1
185eaaba97a90b71f2c951a60c61b7ea400129b0fefe5b9272cabd709ec0c7ed  libsdl2-image_2.6.3+dfsg-1.dsc
6ab05c624f6c7a5d2701e36d6b16079be8c6445fca29f6f0a85eb8e746b4b3d6  libsdl2-image_2.6.3+dfsg.orig.tar.gz
bb78718c374366c4997698203b8d8658eafe7a7e5097562c2fb56ca74194ef07  libsdl2-image_2.6.3+dfsg-1.debian.tar.xz
SDL2_mixer|libsdl2-mixer=2.6.2+dfsg-2
ef16e515917151751644bc9413383864527bbb58707803deb683e0c91b0aacc0  libsdl2-mixer_2.6.2+dfsg-2.dsc
648d9545a92a4839b5edecc775d54608516bc8963d609a8d2193df94518ca072  libsdl2-mixer_2.6.2+dfsg.orig.tar.xz
46b574b7567c8cc682a387f7199cca229d59e6dcfca2a2d8e608b74d4f478b3a  libsdl2-mixer_2.6.2+dfsg-2.debian.tar.xz
SDL2_ttf|libsdl2-ttf=2.20.1+dfsg-2
46a54b380c3a81ddda5a62d31204621411276cafdebd97011b4ad2c0f085e64b  libsdl2-ttf_2.20.1+dfsg-2.dsc
89a5712f569ef3444b3388561eaa3cfa2ddfe2551c3146efac774a88c2e2e8af  libsdl2-ttf_2.20.1+dfsg.orig.tar.xz
864ae48a3b65f08bd14544ad50718037555c49f775d2622035723dcc629ee546  libsdl2-ttf_2.20.1+dfsg-2.debian.tar.xz
freetype|freetype=2.12.1+dfsg-5+deb12u4
eead829b4bc79107e8e79c4da006110dffe264f9d48b3ba02f76cf7e84b64389  freetype_2.12.1+dfsg-5+deb12u4.dsc
7dedb6b9adf331559daea614a83b8de42a753e685ec8e1c4bdb4529eb880b0d1  freetype_2.12.1+dfsg.orig.tar.xz
ce729d97f166a919a6a3037c949af01d5d6e1783614024d72683153f0bc5ef05  freetype_2.12.1+dfsg.orig-ft2demos.tar.xz
6664a32e4eedaa89f45422c1150e32da46fd301c972cbfd19d2dcc6dd96f07d1  freetype_2.12.1+dfsg.orig-ft2docs.tar.xz
c625a97a78e4c74acd32e5b63b3973c9ea8a5c3d7b7f8f7c02def4421589c61b  freetype_2.12.1+dfsg-5+deb12u4.debian.tar.xz
harfbuzz|harfbuzz=6.0.0+dfsg-3
a03b89402656feb6e9b1439f69b55f3cfbd7b1c70a71e18819f0396d1a6fd607  harfbuzz_6.0.0+dfsg-3.dsc
89266cb363e49b6aa999eda04ca25b0d234a69ad9304679631371f4697652368  harfbuzz_6.0.0+dfsg.orig.tar.xz
0cabb3f1910d66d84967d65e4eaef9aa5b056e4d279ba46444d3f9c3e25a96ac  harfbuzz_6.0.0+dfsg-3.debian.tar.xz
libpng|libpng1.6=1.6.39-2+deb12u5
7b86211030a34deb6b0a2cd7e1d9db0fe92443fd30cab537fb89b1e7f7c9f188  libpng1.6_1.6.39-2+deb12u5.dsc
a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441  libpng1.6_1.6.39.orig.tar.gz
ab14906eda9fddf14cbb1e589b9ba7439c22e233dc3c5e3cf9356c9625565a82  libpng1.6_1.6.39-2+deb12u5.debian.tar.xz
zlib|zlib=1:1.2.13.dfsg-1
3fa1e6b2fc525062aa88207dda52fed8e045373c809d362fe8a2bfbf7cf515a8  zlib_1.2.13.dfsg-1.dsc
71feb7947e3c00ef125f83b79a4e529bde31171e5babe48b391f06758d1ab0a1  zlib_1.2.13.dfsg.orig.tar.bz2
f66cf3d4f2d7defcd4d1fd1fb0a11ee39f1e01b42ec7d059c9dc5c1695133c44  zlib_1.2.13.dfsg-1.debian.tar.xz
tinyxml2|tinyxml2=9.0.0+dfsg-3.1
1c60a1d1691419ea45de6a36abc96b6fe12cc519105c617a2a6d891e4455e6e3  tinyxml2_9.0.0+dfsg-3.1.dsc
96510f47a5db537f70dff3e83dd71fd2180cbba4aa76c589a549467e7f34bc9b  tinyxml2_9.0.0+dfsg.orig.tar.xz
1b9a530419da20087e802b2cec913e477ccedd20d73f5e8afe4c095877e1e076  tinyxml2_9.0.0+dfsg-3.1.debian.tar.xz
'

# The pins as "tree|package=version|sums" records, one a line.
records() {
  awk 'NF == 0 { next }
       index($0, "|") { if (rec != "") print rec; rec = $0 "|"; next }
       { rec = rec $1 ":" $2 " " }
       END { if (rec != "") print rec }' <<<"$PINS"
}

tree_ok() { # tree stamp: the tree was unpacked from exactly these pinned files
  [ -f "$DEST/$1/.cooking-source" ] && [ "$(cat "$DEST/$1/.cooking-source")" = "$2" ]
}

all_ok=1
while IFS='|' read -r tree pkg sums; do
  tree_ok "$tree" "$pkg $sums" || all_ok=0
done < <(records)
[ "$all_ok" = 1 ] && exit 0

have_deb_src() {
  apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources
}
if ! have_deb_src; then
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO="sudo -n"
  else
    echo "fetch_sources: apt has no deb-src entry. As root, add /etc/apt/sources.list.d/debian-src.sources:" >&2
    echo "  Types: deb-src / URIs: http://deb.debian.org/debian / Suites: bookworm bookworm-updates / Components: main" >&2
    echo "then run apt-get update and this script again." >&2
    exit 1
  fi
  echo "fetch_sources: adding a deb-src entry for Debian 12's main archive"
  $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $SUDO apt-get update -qq
fi
# As root, apt would hand the download to its own unprivileged user, which cannot write here.
SANDBOX=()
[ "$(id -u)" -eq 0 ] && SANDBOX=(-o APT::Sandbox::User=root)
for tool in dpkg-source sha256sum; do
  command -v "$tool" >/dev/null || { echo "fetch_sources: needs $tool (Debian: dpkg-dev)" >&2; exit 1; }
done

mkdir -p "$DOWNLOADS"
while IFS='|' read -r tree pkg sums; do
  tree_ok "$tree" "$pkg $sums" && continue
  files=()
  for entry in $sums; do files+=("${entry#*:}"); done
  missing=0
  for f in "${files[@]}"; do [ -f "$DOWNLOADS/$f" ] || missing=1; done
  if [ "$missing" = 1 ]; then
    echo "fetch_sources: downloading $pkg"
    ( cd "$DOWNLOADS" && apt-get source --download-only -qq "${SANDBOX[@]}" "$pkg" >/dev/null ) || {
      echo "fetch_sources: apt-get source $pkg failed (is that version still in the archive? then pin the one that is)" >&2
      exit 1
    }
  fi
  for entry in $sums; do
    sum="${entry%%:*}" f="${entry#*:}"
    if ! echo "$sum  $DOWNLOADS/$f" | sha256sum --check --status; then
      echo "fetch_sources: $f does not match its pinned sha256; removed" >&2
      rm -f "$DOWNLOADS/$f"
      exit 1
    fi
  done
  rm -rf "$DEST/$tree" "$DEST/$tree.unpacking"
  # The pinned .dsc names every other file with its checksum; dpkg-source checks them again
  # and applies Debian's patches, so the tree is the one the desktop's package was built from.
  # (Its signature is not what is trusted here: the .dsc's own pinned sha256 is.)
  dpkg-source --no-copy -x "$DOWNLOADS/${files[0]}" "$DEST/$tree.unpacking" 2>&1 >/dev/null |
    grep -v -e '^gpgv:' -e 'cannot verify inline signature' >&2 || true
  [ -d "$DEST/$tree.unpacking" ] || { echo "fetch_sources: unpacking $pkg failed" >&2; exit 1; }
  echo "$pkg $sums" > "$DEST/$tree.unpacking/.cooking-source"
  mv "$DEST/$tree.unpacking" "$DEST/$tree"
  echo "fetch_sources: $tree from $pkg"
done < <(records)

#!/bin/sh
# Tests the Debian package as a user meets it: builds it (tools/package.sh), installs it with
# apt-get into a fresh Debian 12 tree made by debootstrap from the archive this machine's apt uses,
# runs the installed programs there (a dump through cartovex-cli from the virtual reader mounted by
# cartovex-vreader, nothing pointing at the build), removes it, and checks that nothing of it is
# left but what dpkg keeps. Runs as root (through sudo), in a mount namespace of its own; the log goes to
# build-package/test-package.log. The untouched tree is kept in .cache/bookworm-root and copied
# for every run.
set -eu
cd "$(dirname "$0")/.."
project=$(pwd)
log=$project/build-package/test-package.log

# debootstrap, chroot and the mounts need root.
if [ "$(id -u)" -ne 0 ]; then
    exec sudo sh "$0" "$@"
fi
# Once: the mounts made below go when this process does, however it ends.
if [ -z "${CARTOVEX_PACKAGE_NAMESPACE:-}" ]; then
    mkdir -p build-package
    CARTOVEX_PACKAGE_NAMESPACE=1 unshare --mount --propagation private sh "$0" "$@" 2>&1 | tee "$log"
    status=$(tail -n 1 "$log" | sed -n 's/^test-package: exit //p')
    exit "${status:-1}"
fi

say() { printf 'test-package: %s\n' "$*"; }
root=""
finish() {
    status=$?
    if [ -n "$root" ]; then
        # The virtual reader, if a check left it running, before its tree goes.
        vreader_pid=$(cat "$root/tmp/vreader.pid" 2>/dev/null || true)
        [ -z "$vreader_pid" ] || kill "$vreader_pid" 2>/dev/null || true
        umount -R -l "$root/proc" "$root/sys" "$root/dev" 2>/dev/null || true
        rm -rf --one-file-system "$root"
    fi
    say "exit $status"
}
trap finish EXIT
started=$(date +%s)

sh tools/setup.sh --package
sh tools/package.sh
deb=$(ls build-package/cartovex_*.deb)
say "package: $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

archive=$(sh tools/debian-archive.sh)
base=$project/.cache/bookworm-root
if [ ! -f "$base/.complete" ]; then
    say "making the Debian 12 tree from $archive (once)"
    rm -rf --one-file-system "$base"
    debootstrap --variant=minbase bookworm "$base" "$archive"
    touch "$base/.complete"
fi
root=$(mktemp -d /var/tmp/cartovex-package.XXXXXX)
cp -a "$base/." "$root/"
rm -f "$root/.complete"
say "fresh tree in $root"

# Squirrel 3.1 as tools/setup.sh takes it: the previous release's suite, pinned low.
printf 'deb %s bookworm main\ndeb %s bullseye main\n' "$archive" "$archive" >"$root/etc/apt/sources.list"
printf 'Package: *\nPin: release n=bullseye\nPin-Priority: 100\n' >"$root/etc/apt/preferences.d/bullseye"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
cp "$deb" "$root/tmp/"
cp .cache/roms/efp.nes "$root/tmp/efp.nes"
in_tree() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 sh -euc "$1"; }

in_tree 'apt-get update -qq'
in_tree 'find / -xdev -not -path "/tmp/*" | sort' >"$root/tmp/files-before"
in_tree "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ./$(basename "$deb")"

say "the installed programs"
in_tree '
for program in cartovex cartovex-cli cartovex-vreader; do
    command -v $program
    if ldd "$(command -v $program)" | grep "not found"; then exit 1; fi
done
cartovex-cli --version
cartovex-vreader --version
cartovex-cli --help >/dev/null
for page in cartovex cartovex-cli cartovex-vreader; do test -s /usr/share/man/man1/$page.1.gz; done
test -s /usr/share/bash-completion/completions/cartovex-cli
test -s /usr/share/metainfo/org.cartovex.Cartovex.metainfo.xml
test -s /usr/share/applications/org.cartovex.Cartovex.desktop
test -s /usr/share/doc/cartovex/copyright
'

say "a dump through the installed cartovex-cli from the mounted virtual reader"
in_tree '
mkdir -p /media/vr
cartovex-vreader /media/vr --image /tmp/efp.nes >/tmp/vreader.out 2>&1 &
echo $! >/tmp/vreader.pid
for i in $(seq 100); do
    grep -q " /media/vr " /proc/self/mountinfo && break
    sleep 0.1
done
cat /tmp/vreader.out
cartovex-cli drives
cd /tmp && cartovex-cli dump /tmp/efp-copy.nes
cmp /tmp/efp-copy.nes /tmp/efp.nes
echo "the dump is the image"
kill $(cat /tmp/vreader.pid)
for i in $(seq 100); do
    grep -q " /media/vr " /proc/self/mountinfo || break
    sleep 0.1
done
if grep " /media/vr " /proc/self/mountinfo; then echo "still mounted"; exit 1; fi
rm /tmp/vreader.pid
rmdir /media/vr
'

say "removal"
in_tree 'dpkg -L cartovex' >"$root/tmp/package-files"
in_tree 'DEBIAN_FRONTEND=noninteractive apt-get remove -y cartovex'
in_tree '
status=$(dpkg-query -W -f="\${Status}" cartovex 2>/dev/null || true)
case "$status" in
    "" | *not-installed) ;;
    *) echo "dpkg still has cartovex: $status"; exit 1 ;;
esac
left=0
while read -r path; do
    [ -e "$path" ] || continue
    # A folder the package shared with others stays; one of its own must go.
    if [ -d "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then continue; fi
    [ -d "$path" ] && [ -n "$(ls -A "$path")" ] && continue
    echo "left behind: $path"
    left=1
done </tmp/package-files
exit $left
'
# Nothing new beside what the dependencies brought: every path added since before the install is
# one that an installed package owns, or a folder, cache or state file of apt and dpkg.
in_tree 'find / -xdev -not -path "/tmp/*" | sort' >"$root/tmp/files-after"
in_tree '
comm -13 /tmp/files-before /tmp/files-after | while read -r path; do
    case "$path" in
        /var/lib/dpkg/* | /var/lib/apt/* | /var/cache/* | /var/log/* | /etc/ld.so.cache | /root/.local/share/cartovex*) continue ;;
    esac
    dpkg -S "$path" >/dev/null 2>&1 && continue
    [ -d "$path" ] && continue
    echo "$path"
done >/tmp/unowned
if grep -i cartovex /tmp/unowned; then echo "left behind by cartovex"; exit 1; fi
echo "new paths owned by no package (the dependencies'"'"' generated files): $(wc -l </tmp/unowned)"
'
say "passed in $(($(date +%s) - started)) s"

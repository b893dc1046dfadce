#!/usr/bin/env bash
# Every system file the build reads (the headers each object includes, the libraries each
# program links) belongs to a Debian package that scripts/setup.sh installs, or to one that such
# a package pulls in. What the game itself uses must come from the list for playing; what only
# the tests and benchmarks use may come from the test list too. On a developer's machine every
# package is there already, so a package missing from the lists would only show on a fresh one.
#   tests/scripts/package_check.sh SETUP_SCRIPT BUILD_DIR SOURCE_DIR
# Prints one line per file whose package is not covered, naming the package, and fails.
set -euo pipefail
setup="$1"
build="$(cd "$2" && pwd)"
source_dir="$(cd "$3" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The packages of one of the script's arrays ("name=(" up to the closing ")").
packages_of() {
  sed -n "/^$1=(/,/^)/p" "$setup" | sed '1d;$d' | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d'
}
packages_of run_packages >"$work/run.list"
packages_of test_packages >"$work/test.list"
if [ ! -s "$work/run.list" ]; then
  echo "package check: no run_packages list found in $setup" >&2
  exit 1
fi

# What the build used: "run|test <tab> file". An object or program is the tests' when it is built
# under tests/, bench/ or fuzz/ (a program by its first object).
{
  ninja -C "$build" -t deps | awk -v root="$source_dir/" -v out="$build/" '
    /^[^ \t]/ { test = ($1 ~ /^(tests|bench|fuzz)\//); next }
    /^[ \t]+\// {
      f = $1
      if (index(f, root) == 1 || index(f, out) == 1) next
      print (test ? "test" : "run") "\t" f
    }'
  awk '
    /^build / { test = ($2 ~ /^(tests|bench|fuzz)\// || $4 ~ /^(tests|bench|fuzz)\//); next }
    /^  LINK_LIBRARIES = / {
      for (i = 3; i <= NF; ++i) print (test ? "test" : "run") "\t" $i
    }' "$build/build.ninja" | while IFS=$'\t' read -r kind item; do
    case "$item" in
      -l*)
        name="${item#-l}"
        for file in "lib$name.so" "lib$name.a"; do
          found="$(${CXX:-c++} -print-file-name="$file")"
          if [ "$found" != "$file" ]; then printf '%s\t%s\n' "$kind" "$found"; break; fi
        done
        ;;
      /*) case "$item" in "$source_dir"/* | "$build"/*) ;; *) printf '%s\t%s\n' "$kind" "$item" ;; esac ;;
    esac
  done
} | sort -u >"$work/used"

# The package of each file ("package <tab> file"); usr-merged systems list some files under /lib
# or by their link target.
cut -f2 "$work/used" | sort -u >"$work/files"
owner() {
  local file="$1" candidate
  for candidate in "$file" "$(realpath -m "$file")" "${file#/usr}" "$(realpath -m "$file" | sed 's#^/usr##')"; do
    dpkg -S "$candidate" 2>/dev/null | awk -v f="$file" -F': ' 'NR == 1 {
      n = split($1, names, ", ")
      for (i = 1; i <= n; ++i) { sub(/:.*/, "", names[i]); print names[i] "\t" f }
    }' && return 0
  done
  return 1
}
# One dpkg call for the files it finds as they are named; the others one by one.
xargs -a "$work/files" -d '\n' dpkg -S 2>/dev/null | awk -F': ' '{
  n = split($1, names, ", ")
  for (i = 1; i <= n; ++i) { sub(/:.*/, "", names[i]); print names[i] "\t" $2 }
}' | sort -u >"$work/owners"
cut -f2 "$work/owners" | sort -u >"$work/owned"
comm -23 "$work/files" "$work/owned" | while read -r file; do
  owner "$file" || echo "?	$file"
done >>"$work/owners"

# Every installed package with what it provides and needs, for the closure of a list.
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
  awk -F'\t' '$1 ~ /^ii/' | cut -f2- >"$work/installed"
closure() {
  awk -F'\t' '
    FNR == NR {
      installed[$1] = 1
      needs[$1] = $3
      n = split($2, provided, ", ")
      for (i = 1; i <= n; ++i) {
        name = provided[i]; sub(/ .*/, "", name)
        providers[name] = providers[name] " " $1
      }
      next
    }
    { queue[++tail] = $1 }
    END {
      while (head < tail) {
        p = queue[++head]
        if (p in seen) continue
        seen[p] = 1
        print p
        groups = needs[p]
        gsub(/\([^)]*\)/, "", groups)
        n = split(groups, alternatives, /[,|]/)
        for (i = 1; i <= n; ++i) {
          name = alternatives[i]; gsub(/[ \t]/, "", name); sub(/:.*/, "", name)
          if (name == "") continue
          if (name in installed) queue[++tail] = name
          if (name in providers) {
            m = split(providers[name], names, " ")
            for (j = 1; j <= m; ++j) queue[++tail] = names[j]
          }
        }
      }
    }' "$work/installed" "$@"
}
closure "$work/run.list" | sort -u >"$work/run.allowed"
cat "$work/run.list" "$work/test.list" | closure /dev/stdin | sort -u >"$work/test.allowed"

# Each use checked against its list; a file reported once per kind, with all its packages.
awk -F'\t' -v files="$(wc -l <"$work/files")" '
  FILENAME ~ /owners$/ { owners[$2] = owners[$2] (owners[$2] == "" ? "" : "/") $1; next }
  FILENAME ~ /run.allowed$/ { allowed["run", $1] = 1; next }
  FILENAME ~ /test.allowed$/ { allowed["test", $1] = 1; next }
  {
    kind = $1; file = $2
    packages = (file in owners) ? owners[file] : "?"
    n = split(packages, names, "/")
    covered = 0
    for (i = 1; i <= n; ++i) if ((kind, names[i]) in allowed) covered = 1
    if (covered) next
    bad = 1
    if (packages == "?") { print file " (" kind "): no Debian package holds it"; next }
    list = (kind == "test") ? "run_packages or test_packages" : "run_packages"
    print file " (" kind "): its package " packages " is not in scripts/setup.sh'"'"'s " list ", nor pulled in by one of them"
  }
  END {
    if (bad) exit 1
    print "package check: " files " system files, all from listed packages"
  }' "$work/owners" "$work/run.allowed" "$work/test.allowed" "$work/used"

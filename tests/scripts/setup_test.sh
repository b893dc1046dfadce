#!/usr/bin/env bash
# scripts/setup.sh against stand-in system tools: dpkg-query answers from a list of installed
# packages, id reports the user, apt-get and sudo only write down how they were called. PATH holds
# the stand-ins and the few real tools the script uses, so a missing sudo is really missing.
#   tests/scripts/setup_test.sh SETUP_SCRIPT
set -uo pipefail
setup="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

bin="$work/bin"
mkdir -p "$bin"
script_tool="$(command -v script)"  # util-linux: a terminal for the terminal case
for tool in bash env grep cat; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
cat >"$bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT NAME
name="${!#}"
if grep -qx "$name" "$FAKE_INSTALLED"; then echo "install ok installed"; else exit 1; fi
EOF
cat >"$bin/id" <<'EOF'
#!/usr/bin/env bash
echo "$FAKE_UID"
EOF
cat >"$bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_LOG"
EOF
# A sudo that asks for a password: with -n (no prompt) it fails as the real one does.
cat >"$work/sudo-with-password" <<'EOF'
#!/usr/bin/env bash
[ "$1" = "-n" ] && { echo "sudo: a password is required" >&2; exit 1; }
echo "sudo $*" >>"$FAKE_LOG"
EOF
cat >"$work/sudo-without-password" <<'EOF'
#!/usr/bin/env bash
[ "$1" = "-n" ] && shift
echo "sudo $*" >>"$FAKE_LOG"
"$@"
EOF
# A sudo that asks on the terminal and is refused: three wrong passwords, or no rights.
cat >"$work/sudo-refusing" <<'EOF'
#!/usr/bin/env bash
[ "$1" = "-n" ] && { echo "sudo: a password is required" >&2; exit 1; }
echo "sudo $*" >>"$FAKE_LOG"
echo "sudo: 3 incorrect password attempts" >&2
exit 1
EOF
chmod +x "$bin"/* "$work"/sudo-*

# Every package the script knows, read from its lists (one a line between "NAME=(" and ")",
# comments allowed).
all_packages="$(sed -n '/^[a-z_]*packages=($/,/^)$/{/=($/d;/^)$/d;s/#.*//;s/^ *//;s/ *$//;/^$/d;p}' "$setup")"
test_only="libgtest-dev"

# run NAME UID SUDO INSTALLED... -- ARGS...: runs the script with stdin not a terminal (with
# TERMINAL=1: on a terminal of its own, through script(1)); leaves its exit code in $status,
# its output in $out and what apt-get and sudo saw in $log.
run() {
  local name="$1" uid="$2" sudo_kind="$3"
  shift 3
  local installed=()
  while [ "$1" != "--" ]; do installed+=("$1"); shift; done
  shift
  case_name="$name"
  rm -f "$bin/sudo" "$work/log"
  touch "$work/log"
  [ "$sudo_kind" != none ] && ln -s "$work/sudo-$sudo_kind" "$bin/sudo"
  printf '%s\n' "${installed[@]}" >"$work/installed"
  if [ "${TERMINAL:-0}" = 1 ]; then
    out="$(FAKE_INSTALLED="$work/installed" FAKE_UID="$uid" FAKE_LOG="$work/log" PATH="$bin" \
      SHELL="$bin/bash" "$script_tool" -qec "bash $setup $*" /dev/null </dev/null 2>&1)"
    status=$?
    out="${out//$'\r'/}"
  else
    out="$(FAKE_INSTALLED="$work/installed" FAKE_UID="$uid" FAKE_LOG="$work/log" PATH="$bin" \
      bash "$setup" "$@" </dev/null 2>&1)"
    status=$?
  fi
  log="$(cat "$work/log")"
}
fail() {
  echo "FAIL [$case_name]: $*"
  echo "  exit $status; output:"; echo "$out" | sed 's/^/    /'
  echo "  calls:"; echo "$log" | sed 's/^/    /'
  failures=$((failures + 1))
}
expect_status() { [ "$status" -eq "$1" ] || fail "exit $status, expected $1"; }
expect_out() { grep -qF -- "$1" <<<"$out" || fail "output lacks: $1"; }
expect_log() { grep -qF -- "$1" <<<"$log" || fail "calls lack: $1"; }
expect_no_log() { [ -z "$log" ] || fail "expected no apt-get or sudo call"; }

everything_but() { grep -vx "$1" <<<"$all_packages"; }

# Nothing missing: silent success, nothing installed, whoever runs it.
run "nothing missing" 1000 none $all_packages --
expect_status 0; [ -z "$out" ] || fail "expected no output"; expect_no_log

# A user without sudo: the missing package and the one line to run as root, and a failure.
run "no sudo" 1000 none $(everything_but cmake) --
expect_status 1
expect_out "Missing packages: cmake"
expect_out "apt-get update && apt-get install -y --no-install-recommends cmake"
expect_no_log

# A sudo that would ask for a password, with no terminal to ask on: the same answer, and why.
run "sudo needs a password" 1000 with-password $(everything_but cmake) --
expect_status 1
expect_out "apt-get install -y --no-install-recommends cmake"
expect_out "sudo cannot be used here without a password"
expect_no_log

# On a terminal sudo asks; refused, the script still says what is missing and what to run.
TERMINAL=1 run "terminal, sudo refused" 1000 refusing $(everything_but cmake) --
expect_status 1
expect_out "sudo: 3 incorrect password attempts"
expect_out "Missing packages: cmake"
expect_out "The install through sudo failed"
expect_out "apt-get update && apt-get install -y --no-install-recommends cmake"
expect_log "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q"
[ "$(grep -c '^sudo' <<<"$log")" -eq 1 ] || fail "sudo was asked more than once"

# A password-free sudo installs through sudo; root installs directly. Only the missing one.
run "password-free sudo" 1000 without-password $(everything_but cmake) --
expect_status 0
expect_log "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends cmake -q"
run "root" 0 none $(everything_but cmake) --
expect_status 0
expect_log "apt-get install -y --no-install-recommends cmake -q"
grep -q "^sudo" <<<"$log" && fail "root used sudo"

# The play set leaves the test toolchain out; --test asks for it.
run "play set" 0 none $(everything_but "$test_only") --
expect_status 0; expect_no_log
run "test set" 1000 none $(everything_but "$test_only") -- --test --check
expect_status 1; expect_out "Missing packages: $test_only"; expect_no_log

run "unknown option" 0 none -- --tests
expect_status 2; expect_out "unknown option --tests"; expect_no_log

[ "$failures" -eq 0 ] && echo "setup.sh: all cases passed"
exit $((failures > 0))

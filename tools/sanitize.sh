#!/usr/bin/env bash
# usage: tools/sanitize.sh asan|tsan
# Builds and runs every test under AddressSanitizer and UBSan, or the suites with threads under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# GCC 12's sanitizers cannot start where the kernel randomises addresses by more than 28 bits. That goes for the
# tools that the build runs, too. A container may forbid switching it off.
launcher=()
if setarch -R true 2>/dev/null; then launcher=(setarch -R); fi

case ${1:-} in
asan) targets=(tests) selection=() ;;
tsan)
    targets=(services_tests foundation_tests automation_tests)
    selection=(--label-regex '^(services|foundation|automation)$' --exclude-regex '^GameRequestsTest\.')
    ;;
*)
    echo "usage: $0 asan|tsan" >&2
    exit 2
    ;;
esac

"${launcher[@]}" tools/build.sh "$1" "${targets[@]}"
"${launcher[@]}" ctest --test-dir "build-$1" --output-on-failure --no-tests=error --parallel "$(nproc)" "${selection[@]}"

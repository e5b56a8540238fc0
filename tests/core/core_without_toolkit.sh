#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Builds the core alone (SELF_RATING_CORE_ONLY) with the plain compiler and no Qt in the tree,
# runs its suite, and fails if any source of the core reached a header of Qt's or of
# emscripten's, even one the compiler would find on its own paths.
# Usage: core_without_toolkit.sh SOURCE_DIR BUILD_DIR [C++ COMPILER]
set -euo pipefail
source=$1 build=$2 compiler=${3:-c++}
rm -rf "$build"
cmake -S "$source" -B "$build" -DSELF_RATING_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
cmake --build "$build" --target selfrating-core tst_core -j2
# The headers each object was built from, as the compiler wrote them down.
headers=$(find "$build" -name '*.o.d' -path '*selfrating-core.dir*' | xargs cat)
if [ -z "$headers" ]; then
    echo "no dependency lists of the core's objects under $build" >&2
    exit 1
fi
if grep -E -i '(/qt[0-9]*/|/Qt[A-Za-z]+/|emscripten)' <<<"$headers"; then
    echo "the core includes the headers above: it must build without a toolkit" >&2
    exit 1
fi
"$build/tests/core/tst_core"
echo "ok: the core builds and passes its suite without Qt or emscripten"

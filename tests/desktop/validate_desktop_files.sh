#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop integration files there with
# the freedesktop.org validators: the desktop entry, the AppStream metainfo, and that the entry,
# the metainfo and the icon all carry the same id.
# Usage: validate_desktop_files.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail

cmake_command="$1" build_dir="$2" app_id="$3"
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "error: $tool not found (packages desktop-file-utils and appstream)" >&2
        exit 1
    fi
done

prefix="$(mktemp -d "${TMPDIR:-/tmp}/zumpel-install.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
"$cmake_command" --install "$build_dir" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
icon="$prefix/share/icons/hicolor/32x32/apps/$app_id.png"
status=0
for file in "$prefix/bin/zumpel" "$entry" "$metainfo" "$icon"; do
    if [[ ! -f "$file" ]]; then
        echo "FAIL: not installed: ${file#"$prefix"/}" >&2
        status=1
    fi
done
((status == 0)) || exit 1

# Hints too: a clean entry makes desktop-file-validate print nothing.
echo "desktop-file-validate ${entry#"$prefix"/}"
if ! report="$(desktop-file-validate "$entry" 2>&1)" || [[ -n "$report" ]]; then
    echo "$report" >&2
    status=1
fi
echo "appstreamcli validate --no-net ${metainfo#"$prefix"/}"
appstreamcli validate --no-net "$metainfo" || status=1

# The entry starts the installed program and shows the installed icon; the metainfo launches the
# entry.
expect_line()
{
    if ! grep -qxF "$2" "$1"; then
        echo "FAIL: ${1#"$prefix"/} lacks the line: $2" >&2
        status=1
    fi
}
expect_line "$entry" "Icon=$app_id"
expect_line "$entry" "Exec=zumpel"
expect_line "$metainfo" "  <id>$app_id</id>"
expect_line "$metainfo" "  <launchable type=\"desktop-id\">$app_id.desktop</launchable>"
exit "$status"

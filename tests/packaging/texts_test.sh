#!/usr/bin/env bash
# The texts that go out with the program say what it installs, writes and leaves behind: the README
# (both halves), the manual page and the desktop entry. Prints each gap; fails when there is one.
set -uo pipefail
root="$1"
readme="$root/README.md"
gaps=0
gap() {
    echo "$1" >&2
    gaps=$((gaps + 1))
}

chinese=$(sed -n '/^## 中文/,/^## English/p' "$readme")
english=$(sed -n '/^## English/,$p' "$readme")
packages=$(sed -n '/^PKGS=(/,/)/p' "$root/scripts/bootstrap" | tr -d '()"' | sed 's/PKGS=//; s/\$@//' | tr -s ' \n' '\n')
always=(Tocka dll TockaTime.desktop Dll.desktop 显示主窗口 学习统计 隐藏时也打铃 退出 iCalendar StudyLog.db
        apt-get\ remove fonts-noto-cjk)
for word in $packages "${always[@]}"; do
    grep -qF -- "$word" <<<"$chinese" || gap "README (中文) does not name $word"
    grep -qF -- "$word" <<<"$english" || gap "README (English) does not name $word"
done

files=$(sed -n '/^\.SH FILES/,/^\.SH /p' "$root/packaging/qingchuang.1")
for word in StudyLog.db TockaTime.desktop Dll.desktop; do
    grep -qF "$word" <<<"$files" || gap "the manual page's FILES does not name $word"
done

entry="$root/assets/qingchuang.desktop"
grep -q '^Keywords=' "$entry" || gap "the desktop entry has no Keywords"
grep -q '^Keywords\[zh_CN\]=' "$entry" || gap "the desktop entry has no Chinese Keywords"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || gap "the desktop entry does not validate"
fi
exit $((gaps > 0))
